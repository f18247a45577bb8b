#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/block/QXUIBlockObject.h"
#include "puzzle/board/QXBlockTypes.h"

#include <vector>

class QXIngameBlockWarningObject;
class QXUIIngameBlockHintObject;
class QXUIIngameBlockNewObject;
class QXUIIngameBlockPinObject;
class TweenWaterMover;
class UISprite;

namespace tk {
class Sprite;
class TweenAlpha;
class TweenRotation;
class TweenScale;
class Widget;
} // namespace tk

// The look shared by every tile kind: the picture with its shadows, border and
// pin, the moving water, the turn, four corner pieces that turn with the
// picture and the edge warnings that do not. What differs between kinds lives in
// their templates. Without an object (a test's double) every operation does nothing.
class QXUIBlockObject_T_Base : public QXUIBlockObject {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;

    QXUIBlockObjectType GetBlockObjectType() const override { return QXUIBlockObjectType::None; }

    virtual void SetBlockInfo(QXBlockKindType kind, QXBlockRotateType rotation, QXCellRegionType region,
                              bool pinned, bool newMarker);
    // `size` is the cell size in pixels; 100 draws the picture at its own size.
    virtual void SetSpriteSize(int size);
    // The picture and the water.
    void SetAlpha(float alpha);
    // Turns the picture to the z angle with a short swell; the border stays upright.
    virtual void PlayRotateTween(float duration, float angle);
    virtual void HidePinAndBorderAlphaDirect();
    virtual void ResetBlockSpriteColor();
    void SetBlockSprite(QXBlockKindType kind, bool pinned);

    // An index outside the template's corners does nothing.
    virtual void SetActiveCornerWidget(int corner, bool on);
    void DeActiveCornerWidgetAll();
    virtual void SetActiveWarningWidget(int side, bool on);
    virtual void SetActiveCenterWarningWidget(bool on);
    // Switches the whole warning object, every warning off.
    void SetActiveWarningWidgetAll(bool on);

    void UpdateUIInfoAll();
    void UpdateWaterMoveInfo();

    QXIngameBlockWarningObject* GetWarningObject() const { return m_WarningObject.Get(); }

protected:
    bool OnInitialize() override { return true; }
    void OnRelease() override {}
    void OnResetInfo() override;
    void OnCreateSubObject() override;
    void OnActiveGrayMode() override;
    void OnDeactiveGrayMode() override;

private:
    bool EnsureWarningObject();
    void ConfigureWater();
    void RestartWater();

    eng::Ref<eng::Object> m_ScaleTransform;
    eng::Ref<UISprite> m_BlockSprite;
    eng::Ref<tk::Sprite> m_ShadowSprite;
    eng::Ref<tk::Sprite> m_ShadowSpriteSpace;
    eng::Ref<tk::Sprite> m_BorderSprite;
    eng::Ref<tk::Sprite> m_PinSprite;
    eng::Ref<eng::Object> m_WaterTransform;
    eng::Ref<TweenWaterMover> m_WaterMove01;
    eng::Ref<TweenWaterMover> m_WaterMove02;
    eng::Ref<tk::TweenRotation> m_twRotate;
    eng::Ref<tk::TweenScale> m_twScale;
    eng::Ref<eng::Object> m_WarningGroup;
    std::vector<eng::Ref<tk::Widget>> m_CornerSpriteContainer;
    // Only looks whose template carries one have it.
    eng::Ref<QXUIIngameBlockPinObject> m_PinObject;

    eng::Ref<QXIngameBlockWarningObject> m_WarningObject;
    eng::Ref<QXUIIngameBlockHintObject> m_HintObject;
    eng::Ref<QXUIIngameBlockNewObject> m_NewObject;
    eng::Ref<tk::TweenAlpha> m_PinAlphaTween;
    eng::Ref<tk::TweenAlpha> m_BorderAlphaTween;
};
