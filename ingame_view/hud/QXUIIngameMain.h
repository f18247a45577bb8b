#pragma once

#include <functional>
#include <memory>

class QX3MBoard;
class QXCellPosCalculator;
class QXIngameActorManager;
class QXIngameInfoData;
class QXIngameSoundSystem;
class QXPlayerInputController;
class QXRandom;
class QXTilePathPropInfo;
class QXUIBoard;

namespace eng {
class Camera;
class Transform;
} // namespace eng

namespace tk {
class Widget;
}

// The in-game HUD: stage label, hint, undo, pause and restart buttons, the show
// and hide clips and the board view. Its drawn part does not exist yet: with no
// board view and no clips it answers neutrally (clips last 0 seconds). Tests put
// a recording HUD in place with SetInstance.
class QXUIIngameMain {
public:
    using Action = std::function<void()>;
    using SnapStepAction = std::function<void(bool up)>;
    using SnapAssignAction = std::function<void(int spaceSnapCount, int boardSnapCount)>;

    virtual ~QXUIIngameMain() = default;

    // The one HUD, made on first use.
    static QXUIIngameMain* Create();
    static void FreeInstance();
    static void SetInstance(std::unique_ptr<QXUIIngameMain> hud);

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

    virtual float GetIngameShowAnimationDuration() const { return 0.0f; }
    virtual float GetIngameHideAnimationDuration() const { return 0.0f; }
    virtual void PlayIngameShowAnimTransform() {}
    virtual void PlayIngameHideAnimation() {}
    virtual void PlayBottomWaveBGTween() {}
    virtual void PlayTileMoveObjectDirect(QXTilePathPropInfo* /*pathInfo*/) {}
    virtual void SetActiveMenuButton(bool /*active*/) {}
    virtual void UpdateHintUI() {}
    virtual void SetParent(eng::Transform* /*parent*/) {}
    virtual void SetActive(bool /*active*/) {}

    eng::Transform* BlockNormalDepthParent() const { return m_BlockNormalDepthParent; }

    QXUIBoard* m_UIBoard = nullptr;
    tk::Widget* m_BottomColliderWidget = nullptr;
    eng::Transform* m_UIEffectParent = nullptr;
    eng::Transform* m_UIMediumDepthEffectParent = nullptr;
    eng::Transform* m_UIHighDepthEffectParent = nullptr;
    Action m_UndoAction;
    Action m_HintAction;

protected:
    eng::Transform* m_BlockNormalDepthParent = nullptr;
    Action m_DeveloperAction;
    Action m_OptionAction;
    Action m_RestartAction;
    SnapStepAction m_SnapStepAction;
    SnapAssignAction m_SnapAssignAction;
    bool m_IsIgnoreDirect = false;

private:
    static inline std::unique_ptr<QXUIIngameMain> ms_Instance;
};
