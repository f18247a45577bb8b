/*
 * Keeps one engine object alive across scenes and starts a polling task on its component for each
 * request that has an operation.
 */
#include "app/resources/QXResourceLoadProcessObject.h"

#include "app/resources/QXResourceLoadTaskRunner.h"
#include "engine/core/Object.h"

void QXResourceLoadProcessObject::Initialize() {
    if (m_Runner) {
        return;
    }
    eng::Object* object = eng::Object::Create(ObjectName);
    object->SetKeepAcrossScenes(true);
    m_Runner = eng::Ref<QXResourceLoadTaskRunner>(object->AddComponent<QXResourceLoadTaskRunner>());
}

void QXResourceLoadProcessObject::StartRequest(QXAssetRequest request,
                                               std::function<void(const QXAsset&)> callback) {
    // Poll uses the operation unchecked, so a request without one stops here.
    if (m_Runner && request.Operation) {
        m_Runner->StartTask(m_Runner->Poll(std::move(request), std::move(callback)));
    }
}
