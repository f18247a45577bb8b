/*
 * Draws one tile from optional parts, each checked before use: picture, shadows, border, pin,
 * water, corners and warnings. Awake caches the alpha tweens that resets and fades work on.
 * Initialzie and ResetInfo of the base class lead to OnResetInfo, which makes the look neutral,
 * and SetBlockInfo then puts a concrete tile on it. That order matters, because a reset hides the
 * pin, the new marker and the corners again. Tints, fade timing and water settings are read from
 * QXGamePropertyData when they are applied.
 */
#include "ingame_view/block/QXUIBlockObject_T_Base.h"

#include "engine/core/Object.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUIRotateTween.h"
#include "ingame_view/block/QXUITweenRestart.h"
#include "ingame_view/block/marker/QXUIIngameBlockHintObject.h"
#include "ingame_view/block/marker/QXUIIngameBlockNewObject.h"
#include "ingame_view/block/marker/QXUIIngameBlockPinObject.h"
#include "ingame_view/block/warning/QXIngameBlockWarningObject.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/match/QXInGameUtil.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/helpers/QXUIUtils.h"
#include "ui/tween/TweenWaterMover.h"
#include "ui/widgets/UISprite.h"

namespace {

void SetShown(const eng::Ref<tk::Sprite>& sprite, bool on) {
    if (sprite) {
        sprite->GetObject().SetActive(on);
    }
}

eng::Material* MaterialOf(const eng::Ref<TweenWaterMover>& mover) {
    eng::SpriteRenderer* renderer = mover ? mover->mRenderer.Get() : nullptr;
    return renderer != nullptr ? renderer->OwnMaterial() : nullptr;
}

// The scalar sets the length and w stays 0: direction (0, 1, 0) with scalar 0.5 becomes (0, 0.5,
// 0, 0).
glm::vec4 Direction(const glm::vec3& direction, float scalar) {
    return glm::vec4(direction * scalar, 0.0f);
}

} // namespace

// The warning, hint and new objects and the two alpha tweens are not listed, because they are
// created or looked up at run time.
void QXUIBlockObject_T_Base::Describe(eng::Fields& fields) {
    QXUIBlockObject::Describe(fields);
    fields("m_ScaleTransform", m_ScaleTransform);
    fields("m_BlockSprite", m_BlockSprite);
    fields("m_ShadowSprite", m_ShadowSprite);
    fields("m_ShadowSpriteSpace", m_ShadowSpriteSpace);
    fields("m_BorderSprite", m_BorderSprite);
    fields("m_PinSprite", m_PinSprite);
    fields("m_WaterTransform", m_WaterTransform);
    fields("m_WaterMove01", m_WaterMove01);
    fields("m_WaterMove02", m_WaterMove02);
    fields("m_twRotate", m_twRotate);
    fields("m_twScale", m_twScale);
    fields("m_WarningGroup", m_WarningGroup);
    fields("m_CornerSpriteContainer", m_CornerSpriteContainer);
    fields("m_PinObject", m_PinObject);
}

void QXUIBlockObject_T_Base::Awake() {
    EnsureWarningObject();
    if (m_PinSprite) {
        m_PinAlphaTween = eng::Ref<tk::TweenAlpha>(m_PinSprite->GetComponent<tk::TweenAlpha>());
    }
    if (m_BorderSprite) {
        m_BorderAlphaTween = eng::Ref<tk::TweenAlpha>(m_BorderSprite->GetComponent<tk::TweenAlpha>());
    }
}

// Creates the warning object on first need and keeps it; a failed attempt is repeated on the next
// call. True means m_WarningObject is set, so callers use it without a check of their own.
bool QXUIBlockObject_T_Base::EnsureWarningObject() {
    if (m_WarningObject) {
        return true;
    }
    if (!m_WarningGroup) {
        return false;
    }
    m_WarningObject = eng::Ref<QXIngameBlockWarningObject>(QXIngameBlockWarningObject::Create());
    if (!m_WarningObject) {
        return false;
    }
    m_WarningObject->SetParent(m_WarningGroup.Get());
    return true;
}

void QXUIBlockObject_T_Base::OnCreateSubObject() {
    EnsureWarningObject();
    eng::Object* picture = m_BlockSprite ? &m_BlockSprite->GetObject() : nullptr;
    if (picture == nullptr) {
        return;
    }
    if (!m_NewObject) {
        m_NewObject = eng::Ref<QXUIIngameBlockNewObject>(QXUIIngameBlockNewObject::Create());
        if (m_NewObject) {
            m_NewObject->SetParent(picture);
        }
    }
    // The flag is read at this moment: set after Initialzie, it brings no hint part.
    if (IsHintObject() && !m_HintObject) {
        m_HintObject = eng::Ref<QXUIIngameBlockHintObject>(QXUIIngameBlockHintObject::Create());
        if (m_HintObject) {
            m_HintObject->SetParent(picture);
        }
    }
}

void QXUIBlockObject_T_Base::OnResetInfo() {
    UpdateUIInfoAll();
    UpdateWaterMoveInfo();
    // HidePinAndBorderAlphaDirect may have faded the pin out; without this the next pinned tile
    // could show it faded.
    if (tk::TweenAlpha* pin = m_PinAlphaTween.Get()) {
        pin->SetValue(1.0f);
        pin->SetEnabled(false);
    }
    // UpdateUIInfoAll has already put the configured border alpha back, so this tween only needs
    // stopping, or it could go on changing that value.
    if (tk::TweenAlpha* border = m_BorderAlphaTween.Get()) {
        border->SetEnabled(false);
    }
    SetShown(m_PinSprite, false);
    if (m_NewObject) {
        m_NewObject->GetObject().SetActive(false);
    }
    DeActiveCornerWidgetAll();
    // The warning object itself goes on while its single warnings go off, so
    // SetActiveWarningWidget can show a side later without switching the whole object.
    SetActiveWarningWidgetAll(true);
    SetAlpha(1.0f);
}

void QXUIBlockObject_T_Base::OnActiveGrayMode() {
    if (m_BlockSprite) {
        m_BlockSprite->SetGrayScale(true);
    }
}

void QXUIBlockObject_T_Base::OnDeactiveGrayMode() {
    if (m_BlockSprite) {
        m_BlockSprite->SetGrayScale(false);
    }
}

void QXUIBlockObject_T_Base::UpdateUIInfoAll() {
    if (m_BorderSprite) {
        m_BorderSprite->SetAlpha(QXGamePropertyData::GetOrDefault().m_IngameBorderSpriteAlpha);
    }
}

void QXUIBlockObject_T_Base::UpdateWaterMoveInfo() {
    // The settings go in before the restart, so the new run uses the current durations, curves and
    // delay.
    ConfigureWater();
    RestartWater();
}

// Both layers run from -1 to 1, but each has its own duration, curve and material property names,
// and only the second gets a delay here. The factor and the colour are written through the first
// mover's material alone, as SetAlpha does with the water's alpha.
void QXUIBlockObject_T_Base::ConfigureWater() {
    const QXGamePropertyData& p = QXGamePropertyData::GetOrDefault();
    if (TweenWaterMover* first = m_WaterMove01.Get()) {
        first->SetDuration(p.m_WaterMoveDuration1);
        first->AnimationCurve() = p.m_WaterMoveCurve1;
        first->from = -1.0f;
        first->to = 1.0f;
        if (eng::Material* material = MaterialOf(m_WaterMove01)) {
            material->SetFloat("_TextureVisibility", p.m_WaterTextureAlpha1);
            material->SetVector("_MoveDirection",
                                Direction(p.m_WaterMoveDirection1, p.m_WaterMoveDirectionScalar1));
        }
    }
    if (TweenWaterMover* second = m_WaterMove02.Get()) {
        second->SetDuration(p.m_WaterMoveDuration2);
        second->from = -1.0f;
        second->to = 1.0f;
        second->AnimationCurve() = p.m_WaterMoveCurve2;
        second->SetDelay(p.m_WaterMoveDelay2);
        if (eng::Material* material = MaterialOf(m_WaterMove02)) {
            material->SetFloat("_TextureVisibility2", p.m_WaterTextureAlpha2);
            material->SetVector("_MoveDirection2",
                                Direction(p.m_WaterMoveDirection2, p.m_WaterMoveDirectionScalar2));
        }
    }
    if (eng::Material* material = MaterialOf(m_WaterMove01)) {
        material->SetFloat("_Factor", p.m_WaterFactor);
        material->SetColor("_WaterColor", p.m_WaterColor);
    }
}

void QXUIBlockObject_T_Base::RestartWater() {
    for (const eng::Ref<TweenWaterMover>& mover : {m_WaterMove01, m_WaterMove02}) {
        if (TweenWaterMover* m = mover.Get()) {
            m->ResetToBeginning();
            m->PlayForward();
            m->ResetToBeginning();
        }
    }
}

void QXUIBlockObject_T_Base::SetBlockInfo(QXBlockKindType kind, QXBlockRotateType rotation,
                                          QXCellRegionType region, bool pinned, bool newMarker) {
    SetShown(m_ShadowSprite, true);
    SetShown(m_ShadowSpriteSpace, region != QXCellRegionType::Board);
    const float angle = QXInGameUtil::RotationToAngle(rotation);
    // Sets the angle at once and stops the tween, which could otherwise overwrite it if a turn was
    // still running.
    if (tk::TweenRotation* turn = m_twRotate.Get()) {
        turn->SetValue({0.0f, 0.0f, angle});
        turn->SetEnabled(false);
    }
    // The counter-turn keeps the border upright: with the picture at 90 the border gets -90, which
    // adds up to 0.
    if (m_BorderSprite) {
        m_BorderSprite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -angle});
    }
    if (m_PinObject) {
        m_PinObject->SetRotate(angle);
    }
    SetBlockSprite(kind, pinned);
    SetShown(m_PinSprite, pinned);
    if (m_NewObject) {
        m_NewObject->GetObject().SetActive(newMarker);
    }
    // An unpinned tile gets plain white, which clears the tint that a pinned one left on a reused
    // look.
    if (m_BlockSprite) {
        m_BlockSprite->SetColor(pinned ? QXGamePropertyData::GetOrDefault().m_BlockSpriteColorByPin
                                       : glm::vec4(1.0f));
    }
    // A swell cut short could leave the picture enlarged, so the scale goes back to 1.
    if (tk::TweenScale* swell = m_twScale.Get()) {
        swell->SetValue(glm::vec3(1.0f));
        swell->SetEnabled(false);
    }
}

void QXUIBlockObject_T_Base::SetBlockSprite(QXBlockKindType kind, bool pinned) {
    if (!m_BlockSprite) {
        return;
    }
    if (pinned && m_PinObject) {
        m_PinObject->SetSpriteName(m_BlockSprite->SpriteName());
    }
    m_BlockSprite->SetSpriteName(QXUIUtils::GetBlockSpriteName(kind));
}

void QXUIBlockObject_T_Base::SetSpriteSize(int size) {
    // A cell of 80 gives a scale of 0.8, one of 150 gives 1.5.
    if (m_ScaleTransform) {
        m_ScaleTransform->GetTransform().SetLocalScale(glm::vec3(static_cast<float>(size) / 100.0f));
    }
    // The water takes its scale from the picture's own width and height, not from `size`, so this
    // has to run again after those dimensions change.
    if (m_WaterTransform && m_BlockSprite) {
        m_WaterTransform->GetTransform().SetLocalScale(
            {static_cast<float>(m_BlockSprite->Width()), static_cast<float>(m_BlockSprite->Height()), 1.0f});
    }
}

// The water has its own material, so fading the picture alone would leave the water at its old
// strength.
void QXUIBlockObject_T_Base::SetAlpha(float alpha) {
    if (m_BlockSprite) {
        m_BlockSprite->SetAlpha(alpha);
    }
    if (eng::Material* material = MaterialOf(m_WaterMove01)) {
        material->SetFloat("_WaterAlpha", alpha);
    }
}

void QXUIBlockObject_T_Base::PlayRotateTween(float duration, float angle) {
    tk::TweenRotation* turn = m_twRotate.Get();
    // When the turn does not start, nothing else changes: there is no swell and the border keeps
    // its angle.
    if (turn == nullptr || !QXUIRotateTween::Play(*turn, duration, angle)) {
        return;
    }
    if (tk::TweenScale* swell = m_twScale.Get()) {
        swell->m_From = glm::vec3(1.0f);
        swell->m_To = glm::vec3(1.2f);
        swell->SetDuration(duration);
        QXUITweenRestart(*swell);
    }
    if (m_BorderSprite) {
        m_BorderSprite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -angle});
    }
}

void QXUIBlockObject_T_Base::HidePinAndBorderAlphaDirect() {
    const QXGamePropertyData& p = QXGamePropertyData::GetOrDefault();
    if (tk::TweenAlpha* pin = m_PinAlphaTween.Get()) {
        pin->SetDuration(p.m_PinHideAlphaDuration);
        pin->AnimationCurve() = p.m_PinHideAlphaCurve;
        QXUITweenRestart(*pin);
    }
    if (tk::TweenAlpha* border = m_BorderAlphaTween.Get()) {
        // Starts from the alpha the border has now, so a border at 0.6 fades from 0.6 to 0 without
        // a jump. The pin keeps the end values its tween already has.
        border->m_From = border->Value();
        border->m_To = 0.0f;
        border->SetDuration(p.m_PinHideAlphaDuration);
        border->AnimationCurve() = p.m_PinHideAlphaCurve;
        QXUITweenRestart(*border);
    }
}

void QXUIBlockObject_T_Base::ResetBlockSpriteColor() {
    if (m_BlockSprite) {
        m_BlockSprite->SetColor(glm::vec4(1.0f));
    }
}

void QXUIBlockObject_T_Base::SetActiveCornerWidget(int corner, bool on) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With an empty container every index ends here.
    if (corner < 0 || static_cast<std::size_t>(corner) >= m_CornerSpriteContainer.size()) {
        return;
    }
    if (tk::Widget* widget = m_CornerSpriteContainer[static_cast<std::size_t>(corner)].Get()) {
        widget->GetObject().SetActive(on);
    }
}

// Goes through the virtual SetActiveCornerWidget, so a kind that overrides it is asked for each
// corner.
void QXUIBlockObject_T_Base::DeActiveCornerWidgetAll() {
    for (std::size_t corner = 0; corner < m_CornerSpriteContainer.size(); ++corner) {
        SetActiveCornerWidget(static_cast<int>(corner), false);
    }
}

void QXUIBlockObject_T_Base::SetActiveWarningWidget(int side, bool on) {
    if (EnsureWarningObject()) {
        m_WarningObject->SetActiveWarningWidget(side, on);
    }
}

void QXUIBlockObject_T_Base::SetActiveCenterWarningWidget(bool on) {
    if (EnsureWarningObject()) {
        m_WarningObject->SetActiveCenterWarningWidget(on);
    }
}

// Single warnings are switched off even when `on` is true, so the sides wanted have to be switched
// on after this call.
void QXUIBlockObject_T_Base::SetActiveWarningWidgetAll(bool on) {
    if (EnsureWarningObject()) {
        m_WarningObject->GetObject().SetActive(on);
        m_WarningObject->DeactiveWarningAll();
    }
}
