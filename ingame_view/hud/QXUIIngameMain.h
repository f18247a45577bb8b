#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "puzzle/math/QXCoordinate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QX3MBoard;
class QXCellPosCalculator;
class QXIngameActorManager;
class QXIngameInfoData;
class QXIngameSoundSystem;
class QXPlayerInputController;
class QXRandom;
class QXTilePathPropInfo;
class QXUIBoard;
class UISprite;

namespace eng {
class AnimationPlayer;
class Camera;
class Transform;
} // namespace eng

namespace tk {
class Button;
class Label;
class TweenAlpha;
class Widget;
} // namespace tk

// The screen of a stage: the board view, the three parents screen effects go
// under, the stage label, the hint button with its count, the menu buttons and
// the clips that open and close a stage. It holds no rules: every button calls
// an action handed in by the in-game scene or the stage logic, and does
// nothing while its action is not set. One HUD lives from the first stage to
// the end of the process. Tests put a stand-in without an object in place with
// SetInstance; what it does not override answers as a HUD without views.
class QXUIIngameMain : public eng::Component {
public:
    using Action = std::function<void()>;
    using SnapStepAction = std::function<void(bool up)>;
    using SnapAssignAction = std::function<void(int spaceSnapCount, int boardSnapCount)>;

    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngameMain";
    static constexpr const char* ShowClipName = "IngameShowAnimation";
    static constexpr const char* HideClipName = "IngameHideAnimation";
    static constexpr std::uint32_t RestartTitleTextId = 510722;
    static constexpr std::uint32_t RestartTextId = 649474;
    static constexpr std::uint32_t DailyStageTextId = 652034;
    static constexpr std::uint32_t StageLevelTextId = 539906;

    // The one HUD, cloned from its template on first use and again only once
    // its object is gone; none, with a log line, when the template is missing.
    static QXUIIngameMain* Create();
    // Forgets the HUD; its object stays.
    static void FreeInstance();
    static void SetInstance(std::unique_ptr<QXUIIngameMain> hud);

    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    virtual bool Initialize(Action developerAction, Action optionAction, Action restartAction,
                            QXIngameSoundSystem* soundSystem);
    virtual void Clear();
    virtual void InitViewPorts(eng::Camera* /*camera*/, eng::Transform* /*topLeft*/,
                               eng::Transform* /*bottomRight*/) {}
    virtual void Settings(QXPlayerInputController* inputController, QXCellPosCalculator* calculator,
                          QX3MBoard* board, QXIngameInfoData* stageInfo, QXIngameActorManager* actorManager,
                          QXRandom* random);
    virtual void SetBoardInfo(QXIngameInfoData* stageInfo, QX3MBoard* board);
    virtual void SetSnapCheatFunc(SnapStepAction snapStep, SnapAssignAction snapAssign);
    void SetBrickBtnFunc(Action undo) { m_UndoAction = std::move(undo); }
    void SetHintFunc(Action hint) { m_HintAction = std::move(hint); }

    virtual float GetIngameShowAnimationDuration() const;
    virtual float GetIngameHideAnimationDuration() const;
    virtual void PlayIngameShowAnimTransform();
    virtual void PlayIngameHideAnimation();
    virtual void PlayBottomWaveBGTween();
    virtual void PlayTileMoveObjectDirect(QXTilePathPropInfo* pathInfo);
    virtual void SetActiveMenuButton(bool active);
    virtual void UpdateHintUI();
    virtual void SetParent(eng::Transform* parent);
    virtual void SetActive(bool active);

    // The parent of the tile views, the local space of every cell position.
    eng::Transform* BlockNormalDepthParent() const;
    QXUIBoard* GetUIBoard() const { return m_UIBoard; }
    tk::Widget* GetBottomColliderWidget() const { return m_BottomColliderWidget.Get(); }
    eng::Transform* GetUILowEffectParent() const;
    eng::Transform* GetUIMediumDepthEffectParent() const;
    eng::Transform* GetUIHighDepthEffectParent() const;
    bool GetIgnoreDirect() const { return m_IsIgnoreDirect; }
    void SetIgnoreDirect(bool ignore) { m_IsIgnoreDirect = ignore; }

    void SetBlockPenelDepth(int depth);
    void SetSortingOrder(int order);
    void SetBlockPenelDepthForFocus(bool focus);
    void SetAddHighBlockPanelDepth(int depth);
    void ResetAddHighBlockPanelDepth();
    void SetActiveFinishTimeDirectGroup(bool active);
    void UpdatePlayTimeLabel(int seconds);
    eng::Task DelayTutorialFocusLocker(std::vector<QXCoordinate> focusCells, float duration);
    void ShowTutorialFocusLocker(const std::vector<QXCoordinate>& /*focusCells*/) {}
    void PlayIngameBGM() {}
    void PlayDummyBGM() {}

    // Button handlers, bound in the template.
    void OnClickOption();
    void OnClickBrickBack();
    void OnClickHint();
    void OnClickRestartIngame();
    void OnClickForceWin();
    void OnClickChangeIngameSetting();
    void OnClickIncSnap();
    void OnClickDecSnap();
    void OnClickFindMatchColor();
    void OnClickFindMatchLabel();
    void OnClickPause() {}
    void OnClickExplain() {}
    void OnClickSnapGroup() {}
    void OnClickOnOffBanner() {}
    void OnClickAssignUseSnap() {}

    // Found in the template once the board view lives there; tests set their own.
    QXUIBoard* m_UIBoard = nullptr;

protected:
    Action m_DeveloperAction;
    Action m_OptionAction;
    Action m_RestartAction;
    Action m_UndoAction;
    Action m_HintAction;
    SnapStepAction m_SnapStepAction;
    SnapAssignAction m_SnapAssignAction;
    bool m_IsIgnoreDirect = false;

private:
    void ApplySettings(QXPlayerInputController* inputController, QXCellPosCalculator* calculator,
                       QX3MBoard* board, QXIngameInfoData* stageInfo);
    void UpdateStageLabel();
    void ResetShowClipTransforms();
    void PlayClip(const char* name);
    float ClipLength(const char* name) const;

    float m_BlockSelectModeAlphaTweenDuration = 0.12f;
    int m_LowBlockPanelDepth = -1;
    eng::Ref<eng::Object> m_InfoParent;
    eng::Ref<eng::Object> m_UIEffectParent;
    eng::Ref<eng::Object> m_UIMediumDepthEffectParent;
    eng::Ref<eng::Object> m_UIHighDepthEffectParent;
    eng::Ref<tk::TweenAlpha> m_NotBGGroupPanelTween;
    eng::Ref<eng::Object> m_BoardOffsetTransform;
    std::vector<eng::Ref<eng::Object>> m_IngameStartAnimTransform;
    eng::Ref<eng::AnimationPlayer> m_IngameStartAnimation;
    eng::Ref<eng::Object> m_CheatGroup;
    eng::Ref<tk::Label> m_PlayTimeLabel;
    eng::Ref<tk::Widget> m_BottomColliderWidget;
    eng::Ref<tk::Label> m_CurrStageLabel;
    eng::Ref<eng::Object> m_NormalBGGroup;
    eng::Ref<eng::Object> m_HardBGGroup;
    eng::Ref<eng::Object> m_MenuButtonGroup;
    eng::Ref<tk::Button> m_HintButton;
    eng::Ref<UISprite> m_HintBtnBG;
    eng::Ref<UISprite> m_HintBtnIcon;
    eng::Ref<tk::Label> m_HintCountLabel;
    eng::Ref<tk::TweenAlpha> m_twBottomWaveBG;

    QXCellPosCalculator* m_CellPosCalculator = nullptr;
    QXIngameInfoData* m_StageInfo = nullptr;
    QX3MBoard* m_Board = nullptr;
    QXPlayerInputController* m_InputController = nullptr;
    // Set once the HUD has an object; a test's stand-in never does.
    bool m_HasObject = false;

    static inline eng::Ref<QXUIIngameMain> ms_Instance;
    // A stand-in without an object is held here; the HUD's object owns the real one.
    static inline std::unique_ptr<QXUIIngameMain> ms_StandIn;
};
