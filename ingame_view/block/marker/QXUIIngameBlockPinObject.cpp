/*
 * Clones a pin, hangs it under a parent, and gives it a picture and a turn. Call SetParent before
 * SetRotate, because attaching resets the local pose and with it the angle.
 */
#include "ingame_view/block/marker/QXUIIngameBlockPinObject.h"

#include "app/resources/QXPrefabUtil.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

QXUIIngameBlockPinObject* QXUIIngameBlockPinObject::Create() {
    return QXPrefabUtil::Instantiate<QXUIIngameBlockPinObject>(TemplatePath);
}

void QXUIIngameBlockPinObject::Describe(eng::Fields& fields) {
    fields("m_Sprite", m_Sprite);
}

void QXUIIngameBlockPinObject::SetParent(eng::Object* parent) {
    if (parent != nullptr) {
        Module::Utils::QXTransform::AttachChild(&parent->GetTransform(), &GetTransform());
    }
}

void QXUIIngameBlockPinObject::SetSpriteName(std::string_view name) {
    if (tk::Sprite* sprite = m_Sprite.Get()) {
        sprite->SetSpriteName(name);
    }
}

// Sets the whole local rotation and does not add to it: 90 followed by 180 leaves the pin at 180.
void QXUIIngameBlockPinObject::SetRotate(float angle) {
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
}
