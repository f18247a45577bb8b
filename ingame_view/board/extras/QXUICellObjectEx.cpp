/*
 * Manages the extra objects of one cell, looked up by kind in a short list. Showing a kind reuses
 * its object or has the factory make one, and hiding keeps it in the list for the next show. Only
 * Clear can destroy them, depending on the cache setting.
 */
#include "ingame_view/board/extras/QXUICellObjectEx.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/single/SGT.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ingame_view/board/extras/QXUICellTypeObjectExFactory.h"
#include "puzzle/stage/QXBlockPropertyData.h"

QXUICellObjectEx::QXUICellObjectEx() {
    m_CellTypeObjectList.reserve(ms_InitialCapacity);
}

QXUICellObjectEx* QXUICellObjectEx::Create() {
    return QXPrefabComponent::InstantiateResource<QXUICellObjectEx>(TemplatePath);
}

void QXUICellObjectEx::Describe(eng::Fields& fields) {
    fields("m_CellTypeObjectParent", m_CellTypeObjectParent);
}

// The same as Clear, so a reused cell starts with nothing shown.
bool QXUICellObjectEx::Initialize() {
    Clear();
    return true;
}

void QXUICellObjectEx::Clear() {
    const QXBlockPropertyData* blockProperties = Module::SGT<QXBlockPropertyData>::Instance();
    // Without the property data nothing is kept, and the objects are destroyed.
    const bool keep = blockProperties && blockProperties->GetUIBlockObjectCache();
    for (const eng::Ref<QXUICellTypeObjectEx>& typeObject : m_CellTypeObjectList) {
        if (QXUICellTypeObjectEx* object = typeObject.Get()) {
            // Sent home and hidden in both cases, so a kept object does not linger in a higher
            // layer.
            object->ReturnParent();
            object->SetActive(false);
            if (!keep) {
                eng::Destroy(&object->GetObject());
            }
        }
    }
    // A kept list is what lets GetCellTypeObject find the hidden objects again; after destruction
    // the entries are dropped too.
    if (!keep) {
        m_CellTypeObjectList.clear();
    }
}

// Finds hidden objects as well, so a result does not mean that the kind is showing;
// IsShowCellTypeObjectType tells that.
QXUICellTypeObjectEx* QXUICellObjectEx::GetCellTypeObject(QXUICellTypeObjectExType type) const {
    for (const eng::Ref<QXUICellTypeObjectEx>& typeObject : m_CellTypeObjectList) {
        if (QXUICellTypeObjectEx* object = typeObject.Get();
            object && object->CellTypeObjectExType() == type) {
            return object;
        }
    }
    return nullptr;
}

void QXUICellObjectEx::ShowCellTypeObjectType(QXUICellTypeObjectExType type) {
    QXUICellTypeObjectEx* object = GetCellTypeObject(type);
    if (!object) {
        object = QXUICellTypeObjectExFactory::Create(type);
        // When the factory makes nothing the list stays as it was, and the next call tries again.
        if (!object) {
            return;
        }
        // Falls back to the cell itself when the prefab names no parent.
        object->SetParent(m_CellTypeObjectParent ? &m_CellTypeObjectParent->GetTransform() : &GetTransform());
        m_CellTypeObjectList.emplace_back(object);
    }
    // New and reused objects share these steps, so one that was hidden, sent home or changed
    // earlier is set up again. Calling this for a kind already showing resets it too.
    object->SetActive(true);
    object->SetActiveHighDepth(true);
    object->ResetInfo();
}

void QXUICellObjectEx::HideCellTypeObjectType(QXUICellTypeObjectExType type) {
    if (QXUICellTypeObjectEx* object = GetCellTypeObject(type)) {
        // Undoes the lift made on showing before the object is hidden.
        object->ReturnParent();
        object->SetActive(false);
    }
}

bool QXUICellObjectEx::IsShowCellTypeObjectType(QXUICellTypeObjectExType type) const {
    const QXUICellTypeObjectEx* object = GetCellTypeObject(type);
    return object && object->GetActive();
}

void QXUICellObjectEx::SetActiveHighDepth(bool active) {
    for (const eng::Ref<QXUICellTypeObjectEx>& typeObject : m_CellTypeObjectList) {
        // Hidden objects are left alone, as showing them lifts them anyway.
        if (QXUICellTypeObjectEx* object = typeObject.Get(); object && object->GetActive()) {
            object->SetActiveHighDepth(active);
        }
    }
}

// Unlike SetActiveHighDepth this includes hidden objects, and it leaves their active state
// unchanged.
void QXUICellObjectEx::ReturnParentAll() {
    for (const eng::Ref<QXUICellTypeObjectEx>& typeObject : m_CellTypeObjectList) {
        if (typeObject) {
            typeObject->ReturnParent();
        }
    }
}

void QXUICellObjectEx::SetParent(eng::Transform* parent) {
    Module::Utils::QXTransform::AttachChildWithLayer(parent, &GetTransform());
}

void QXUICellObjectEx::SetActive(bool active) {
    GetObject().SetActive(active);
}

void QXUICellObjectEx::SetName(std::string name) {
    GetObject().SetName(std::move(name));
}

void QXUICellObjectEx::SetLocalPosition(float x, float y) {
    GetTransform().SetLocalPosition({x, y, 0.0f});
}
