/*
 * Runs one walker through its life: Set picks the look and remembers the path, StartMove draws a
 * random time, speed and heading and fades it in, and Update carries it along until it must fade
 * out and switch off. Set has to come before StartMove, which places the figure at the stored
 * start point. The walk and the fade-out are two phases told apart by m_IsMoving, and the figure
 * keeps drifting during the second. An optional balloon is created once in Awake and reused for
 * each walk.
 */
#include "ingame_view/board/walker/QXUITileMoveObject.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "ingame_view/block/QXUITweenRestart.h"
#include "ingame_view/board/walker/QXUITileMoveObjectBalloon.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/math/QXMath.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Sprite.h"
#include "toolkit/widgets/SpriteAnimation.h"
#include "ui/helpers/QXUIUtils.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace {

// Cell size in pixels at which the figure has scale 1.
constexpr float ms_ScaleCellSize = 100.0f;

} // namespace

QXUITileMoveObject* QXUITileMoveObject::Create() {
    return QXPrefabComponent::InstantiateResource<QXUITileMoveObject>(TemplatePath);
}

void QXUITileMoveObject::Describe(eng::Fields& fields) {
    fields("m_BoardScaleTransform", m_BoardScaleTransform);
    fields("m_SpriteAnimation", m_SpriteAnimation);
    fields("m_SpriteAnimationShadow", m_SpriteAnimationShadow);
    fields("m_SpriteAnimationShadow2", m_SpriteAnimationShadow2);
    fields("m_ShadowSpriteRoad", m_ShadowSpriteRoad);
    fields("m_ShadowSpriteWater", m_ShadowSpriteWater);
    fields("m_twAlpha", m_twAlpha);
    fields("m_OffsetTransform", m_OffsetTransform);
    fields("m_RotateTransform", m_RotateTransform);
    fields("m_BalloonParent", m_BalloonParent);
}

// Leaves the figure opaque with its tweener at rest, so nothing fades until StartMove. The balloon
// is attached once and stopped at once, which keeps it invisible until a walk chooses to show it.
// Without a balloon parent or template, m_Balloon stays empty and the later steps skip it.
void QXUITileMoveObject::Awake() {
    if (m_twAlpha) {
        m_twAlpha->SetValue(1.0f);
        m_twAlpha->SetEnabled(false);
    }
    if (m_BalloonParent) {
        if (QXUITileMoveObjectBalloon* balloon = QXUITileMoveObjectBalloon::Create()) {
            balloon->SetParent(&m_BalloonParent->GetTransform());
            balloon->StopDirect();
            m_Balloon = balloon;
        }
    }
}

void QXUITileMoveObject::Set(const QXTilePathPropInfo* pathInfo, const QXTilePathProp& start) {
    m_PathInfo = pathInfo;
    m_StartProp = start;
    // The name is drawn once, before the loop, so that the figure and both shadows show the same
    // character; restarting all three together keeps their frames in step.
    const std::string prefix(QXUIUtils::GetRandomWalkerSpriteName(start.GetPropType()));
    for (const eng::Ref<tk::SpriteAnimation>& animation :
         {m_SpriteAnimation, m_SpriteAnimationShadow, m_SpriteAnimationShadow2}) {
        if (animation) {
            animation->SetNamePrefix(prefix);
            animation->ResetToBeginning();
            animation->Play();
        }
    }
    const bool swims = start.GetPropType() == QXTilePathPropType::Water;
    if (m_OffsetTransform) {
        // The offset is written for both kinds, because a figure that swam earlier and now walks
        // must return to zero.
        m_OffsetTransform->GetTransform().SetLocalPosition(
            swims ? QXGamePropertyData::GetOrDefault().m_SwimHumanLocalPosOffset : glm::vec3(0.0f));
    }
    if (m_ShadowSpriteRoad) {
        m_ShadowSpriteRoad->SetEnabled(!swims);
    }
    if (m_ShadowSpriteWater) {
        m_ShadowSpriteWater->SetEnabled(swims);
    }
}

// After this the walker has no path: StartMove would put it at the local origin and the next
// Update would begin to hide it.
void QXUITileMoveObject::Clear() {
    m_StartProp = {};
    m_PathInfo = nullptr;
}

void QXUITileMoveObject::SetParent(eng::Transform* parent) {
    Module::Utils::QXTransform::AttachChildWithLayer(parent, &GetTransform());
}

void QXUITileMoveObject::SetActive(bool active) {
    GetObject().SetActive(active);
}

void QXUITileMoveObject::SetScale(int cellSize) {
    if (m_BoardScaleTransform) {
        // A cell of 80 gives 80 / 100, a scale of 0.8. The cast keeps the division from dropping
        // the fraction.
        m_BoardScaleTransform->GetTransform().SetLocalScale(
            glm::vec3(static_cast<float>(cellSize) / ms_ScaleCellSize));
    }
}

int QXUITileMoveObject::GetFrameRate() const {
    const QXGamePropertyValues& properties = QXGamePropertyData::GetOrDefault();
    // The rate is given for the slowest walker; with no slowest speed to scale
    // from, every walker steps at that rate.
    if (properties.m_MinMoveObjectMoveSpeed == 0.0f) {
        return properties.m_MinMoveObjectMoveSpeedAnimFrameRate;
    }
    // The frame rate grows in proportion to the speed, so the steps match the ground covered. With
    // a rate of 12 at a slowest speed of 20, a walker at speed 30 gets 12 / 20 * 30 = 18 frames
    // per second.
    return QXMath::RoundToInt(static_cast<float>(properties.m_MinMoveObjectMoveSpeedAnimFrameRate) /
                              properties.m_MinMoveObjectMoveSpeed * m_Speed);
}

void QXUITileMoveObject::StartMove() {
    const QXGamePropertyValues& properties = QXGamePropertyData::GetOrDefault();
    m_IsMoving = true;
    const glm::vec3 start = m_PathInfo
                                ? m_PathInfo->PathPosToLocalPos(static_cast<float>(m_StartProp.GetX()),
                                                                static_cast<float>(m_StartProp.GetY()), 0.0f)
                                : glm::vec3(0.0f);
    // The position is local, in the same space that Update later hands to the path lookup, so the
    // parent must share the path's coordinates.
    GetTransform().SetLocalPosition(start);
    m_RemainTime = eng::Random::Range(properties.m_MinMoveObjectMoveTime, properties.m_MaxMoveObjectMoveTime);
    // The speed must be drawn before GetFrameRate is called, as that reads m_Speed; otherwise the
    // animation would run at the rate of the previous walk.
    m_Speed = eng::Random::Range(properties.m_MinMoveObjectMoveSpeed, properties.m_MaxMoveObjectMoveSpeed);
    const int frameRate = GetFrameRate();
    for (const eng::Ref<tk::SpriteAnimation>& animation :
         {m_SpriteAnimation, m_SpriteAnimationShadow, m_SpriteAnimationShadow2}) {
        if (animation) {
            animation->m_FramesPerSecond = frameRate;
        }
    }
    // One rotation serves both the direction and the picture, so the figure faces where it goes. A
    // heading of 0 points down the screen (0, -1); a heading of 90 turns that to (1, 0), to the
    // right.
    const float heading = eng::Random::Range(0.0f, 360.0f);
    const glm::quat rotation = glm::angleAxis(glm::radians(heading), glm::vec3(0.0f, 0.0f, 1.0f));
    m_Direction = glm::normalize(rotation * glm::vec3(0.0f, -1.0f, 0.0f));
    if (m_RotateTransform) {
        m_RotateTransform->GetTransform().SetLocalRotation(rotation);
    }
    if (m_Balloon) {
        // Decided anew for each walk. The other branch must stop the balloon explicitly, since one
        // from an earlier walk could still be showing.
        if (eng::Random::Value() <= properties.m_TileMoveObjectBalloonShowRate) {
            m_Balloon->PlayDirect();
        } else {
            m_Balloon->StopDirect();
        }
    }
    PlayShow();
}

void QXUITileMoveObject::PlayShow() {
    if (!m_twAlpha) {
        return;
    }
    const QXGamePropertyValues& properties = QXGamePropertyData::GetOrDefault();
    tk::TweenAlpha& tweener = *m_twAlpha;
    // Alpha drops to 0 at once, so the figure isn't seen at full strength before the tweener takes
    // its first step.
    tweener.SetValue(0.0f);
    tweener.m_From = 0.0f;
    tweener.m_To = 1.0f;
    tweener.SetDuration(properties.m_ShowMoveObjectAlphaDuration);
    tweener.AnimationCurve() = properties.m_ShowMoveObjectAlphaCurve;
    QXUITweenRestart(tweener);
}

void QXUITileMoveObject::PlayHide() {
    // The figure and its balloon use the same duration and curve, so they fade together. The
    // balloon is handled outside the tweener check and fades even when the figure has no tweener.
    const QXGamePropertyValues& properties = QXGamePropertyData::GetOrDefault();
    if (m_twAlpha) {
        tk::TweenAlpha& tweener = *m_twAlpha;
        tweener.SetValue(1.0f);
        tweener.m_From = 1.0f;
        tweener.m_To = 0.0f;
        tweener.SetDuration(properties.m_HideMoveObjectAlphaDuration);
        tweener.AnimationCurve() = properties.m_HideMoveObjectAlphaCurve;
        QXUITweenRestart(tweener);
    }
    if (m_Balloon) {
        m_Balloon->PlayHideDirect(properties.m_HideMoveObjectAlphaDuration,
                                  properties.m_HideMoveObjectAlphaCurve);
    }
}

void QXUITileMoveObject::Update() {
    const float dt = static_cast<float>(eng::Time::SmoothDeltaTime());
    eng::Transform& transform = GetTransform();
    // Movement comes before the phase check, so the figure goes on walking while it fades out.
    const glm::vec3 position = transform.LocalPosition() + m_Direction * (m_Speed * dt);
    transform.SetLocalPosition(position);
    if (m_IsMoving) {
        m_RemainTime -= dt;
        // Time is tested first, which spares the path lookup once the walk is over. A missing path
        // ends the walk on the first update.
        if (m_RemainTime > 0.0f && m_PathInfo) {
            const std::optional<QXTilePathProp> under =
                m_PathInfo->GetPathPropAtLocalPos(position.x, position.y);
            // The type is compared, not the cell: a walker may cross any number of cells of its
            // starting kind. A point with no path under it ends the walk too.
            if (under && under->GetPropType() == m_StartProp.GetPropType()) {
                return;
            }
        }
        // Cleared before the fade so that PlayHide runs once per walk; a second call would set
        // alpha back to 1 and start the fade again.
        m_IsMoving = false;
        PlayHide();
        return;
    }
    // The fade counts as over when the tweener is no longer enabled. Without a tweener the object
    // goes off on the update after the walk ends.
    if (!m_twAlpha || !m_twAlpha->Enabled()) {
        GetObject().SetActive(false);
    }
}
