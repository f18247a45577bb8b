/*
 * Fades a balloon in and out around an emoticon chosen at random. The three play and stop methods
 * share one alpha tweener, so each call replaces whatever fade was running. The owner attaches the
 * balloon once and then drives it directly; nothing here switches the object itself off, so a
 * hidden balloon is one with alpha 0.
 */
#include "ingame_view/board/walker/QXUITileMoveObjectBalloon.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "engine/util/Random.h"
#include "ingame_view/block/QXUITweenRestart.h"
#include "meta/property/QXGamePropertyData.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/helpers/QXUIUtils.h"

namespace {

// Bound for the random index that is turned into an emoticon sprite name.
constexpr int ms_BalloonSpriteCount = 10;

} // namespace

QXUITileMoveObjectBalloon* QXUITileMoveObjectBalloon::Create() {
    return QXPrefabComponent::InstantiateResource<QXUITileMoveObjectBalloon>(TemplatePath);
}

void QXUITileMoveObjectBalloon::Describe(eng::Fields& fields) {
    fields("m_twAlpha", m_twAlpha);
    fields("m_EmoticonSprite", m_EmoticonSprite);
}

void QXUITileMoveObjectBalloon::SetParent(eng::Transform* parent) {
    Module::Utils::QXTransform::AttachChildWithLayer(parent, &GetTransform());
}

void QXUITileMoveObjectBalloon::PlayDirect() {
    const QXGamePropertyValues& properties = QXGamePropertyData::GetOrDefault();
    if (m_twAlpha) {
        tk::TweenAlpha& tweener = *m_twAlpha;
        tweener.m_From = 0.0f;
        tweener.m_To = 1.0f;
        tweener.SetDuration(properties.m_TileMoveObjectBalloonDuration);
        tweener.AnimationCurve() = properties.m_TileMoveObjectBalloonAnimCurve;
        QXUITweenRestart(tweener);
    }
    // Chosen on every play, and independent of the tweener, so a balloon without a fade still
    // changes its picture.
    if (m_EmoticonSprite) {
        m_EmoticonSprite->SetSpriteName(
            QXUIUtils::GetBalloonSpriteName(eng::Random::Range(0, ms_BalloonSpriteCount)));
    }
}

void QXUITileMoveObjectBalloon::StopDirect() {
    if (m_twAlpha) {
        m_twAlpha->SetValue(0.0f);
        // The tweener is disabled as well, or a fade still running would raise the alpha again.
        m_twAlpha->SetEnabled(false);
    }
}

void QXUITileMoveObjectBalloon::PlayHideDirect(float duration, const tk::Curve& curve) {
    if (!m_twAlpha) {
        return;
    }
    tk::TweenAlpha& tweener = *m_twAlpha;
    // Starting from the current alpha avoids a jump: a balloon caught at 0.4 fades from 0.4 to 0,
    // and a stopped one goes from 0 to 0 and stays unseen.
    tweener.m_From = tweener.Value();
    tweener.m_To = 0.0f;
    tweener.SetDuration(duration);
    tweener.AnimationCurve() = curve;
    QXUITweenRestart(tweener);
}
