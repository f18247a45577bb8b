/*
 * Starts the alpha tween over in OnEnable, so showing a mark is enough to replay its fade and
 * callers start nothing themselves. A mark without a tweener comes on with no fade.
 */
#include "ingame_view/block/marker/QXUIIngameBlockMarker.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUITweenRestart.h"

void QXUIIngameBlockMarker::Describe(eng::Fields& fields) {
    fields("m_twAlpha", m_twAlpha);
}

void QXUIIngameBlockMarker::OnEnable() {
    if (tk::Tweener* tween = m_twAlpha.Get()) {
        QXUITweenRestart(*tween);
    }
}

void QXUIIngameBlockMarker::SetParent(eng::Object* parent) {
    if (parent != nullptr) {
        Module::Utils::QXTransform::AttachChild(&parent->GetTransform(), &GetTransform());
    }
}
