/*
 * Runs the HUD around the board view: it fills the stage label and hint button, plays the show and
 * hide clips, and passes depth and tile calls on to m_UIBoard. Awake finds or makes that board
 * view, Initialize stores actions from outside, ApplySettings readies the HUD for a stage, and
 * Clear drops the actions again. Describe binds the button methods by name, and those that call a
 * stored action do nothing while it is empty. m_HasObject is set in Awake and guards calls that
 * need the engine object.
 */
#include "ingame_view/hud/QXUIIngameMain.h"

#include "app/resources/QXPrefabUtil.h"
#include "app/single/SGT.h"
#include "app/single/utils/QXTransform.h"
#include "app/text/QXTextFormat.h"
#include "app/text/QXTextLookup.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"
#include "meta/category/QXFieldType.h"
#include "meta/property/QXGamePropertyData.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "screens/popup/QXPopupUtils.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"
#include "ui/widgets/UISprite.h"

#include <string>
#include <utility>

namespace {

// SetBlockPenelDepthForFocus uses these together: order 1 with depth 90 in focus, order -2 with
// m_LowBlockPanelDepth out of it.
constexpr int kFocusSortingOrder = 1;
constexpr int kFocusPanelDepth = 90;
constexpr int kNormalSortingOrder = -2;

// An id with no text gives an empty string, so labels and popups need no check of their own.
std::string Text(std::uint32_t id) {
    return QXTextLookup::GetText(id).value_or("");
}

eng::Transform* TransformOf(const eng::Ref<eng::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
}

void ShowObject(const eng::Ref<eng::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// A missing user data manager or account counts as 0 hints, which UpdateHintUI shows in grey.
int HintCount() {
    const QXUserDataManager* userData = Module::SGT<QXUserDataManager>::Instance();
    const QXAccountData* account = userData != nullptr ? userData->Get<QXAccountData>() : nullptr;
    return account != nullptr ? account->GetHintCount() : 0;
}

} // namespace

// Returns the current HUD if there is one, so repeated calls do not stack up copies. A null from
// Instantiate is stored and returned as it is, and the next call tries again.
QXUIIngameMain* QXUIIngameMain::Create() {
    if (QXUIIngameMain* hud = ms_Instance.Get(); hud != nullptr) {
        return hud;
    }
    QXUIIngameMain* hud = QXPrefabUtil::Instantiate<QXUIIngameMain>(TemplatePath);
    ms_Instance = hud;
    return hud;
}

void QXUIIngameMain::FreeInstance() {
    ms_Instance.Reset();
    ms_StandIn.reset();
}

// ms_StandIn owns the given HUD and ms_Instance refers to it, so Create returns this one instead
// of instantiating. Passing null empties both.
void QXUIIngameMain::SetInstance(std::unique_ptr<QXUIIngameMain> hud) {
    ms_StandIn = std::move(hud);
    ms_Instance = ms_StandIn.get();
}

void QXUIIngameMain::Describe(eng::Fields& fields) {
    fields("m_BlockSelectModeAlphaTweenDuration", m_BlockSelectModeAlphaTweenDuration);
    fields("m_LowBlockPanelDepth", m_LowBlockPanelDepth);
    fields("m_InfoParent", m_InfoParent);
    fields("m_UIEffectParent", m_UIEffectParent);
    fields("m_UIMediumDepthEffectParent", m_UIMediumDepthEffectParent);
    fields("m_UIHighDepthEffectParent", m_UIHighDepthEffectParent);
    fields("m_NotBGGroupPanelTween", m_NotBGGroupPanelTween);
    fields("m_BoardOffsetTransform", m_BoardOffsetTransform);
    fields("m_IngameStartAnimTransform", m_IngameStartAnimTransform);
    fields("m_IngameStartAnimation", m_IngameStartAnimation);
    fields("m_CheatGroup", m_CheatGroup);
    fields("m_PlayTimeLabel", m_PlayTimeLabel);
    fields("m_BottomColliderWidget", m_BottomColliderWidget);
    fields("m_CurrStageLabel", m_CurrStageLabel);
    fields("m_NormalBGGroup", m_NormalBGGroup);
    fields("m_HardBGGroup", m_HardBGGroup);
    fields("m_MenuButtonGroup", m_MenuButtonGroup);
    fields("m_HintButton", m_HintButton);
    fields("m_HintBtnBG", m_HintBtnBG);
    fields("m_HintBtnIcon", m_HintBtnIcon);
    fields("m_HintCountLabel", m_HintCountLabel);
    fields("m_twBottomWaveBG", m_twBottomWaveBG);
    // The strings are the keys these handlers are found by, so renaming a method must leave its
    // string alone unless the templates change too.
    fields.Method("OnClickOption", [this] { OnClickOption(); });
    fields.Method("OnClickBrickBack", [this] { OnClickBrickBack(); });
    fields.Method("OnClickHint", [this] { OnClickHint(); });
    fields.Method("OnClickRestartIngame", [this] { OnClickRestartIngame(); });
    fields.Method("OnClickForceWin", [this] { OnClickForceWin(); });
    fields.Method("OnClickChangeIngameSetting", [this] { OnClickChangeIngameSetting(); });
    fields.Method("OnClickIncSnap", [this] { OnClickIncSnap(); });
    fields.Method("OnClickDecSnap", [this] { OnClickDecSnap(); });
    fields.Method("OnClickFindMatchColor", [this] { OnClickFindMatchColor(); });
    fields.Method("OnClickFindMatchLabel", [this] { OnClickFindMatchLabel(); });
    fields.Method("OnClickPause", [this] { OnClickPause(); });
    fields.Method("OnClickExplain", [this] { OnClickExplain(); });
    fields.Method("OnClickSnapGroup", [this] { OnClickSnapGroup(); });
    fields.Method("OnClickOnOffBanner", [this] { OnClickOnOffBanner(); });
    fields.Method("OnClickAssignUseSnap", [this] { OnClickAssignUseSnap(); });
}

void QXUIIngameMain::Awake() {
    m_HasObject = true;
    // A board view that is already set or found among the children is used before a new one is
    // made.
    if (m_UIBoard == nullptr) {
        m_UIBoard = GetComponentInChildren<QXUIBoard>(true);
    }
    // The board view is a template of its own, cloned into the HUD's board place.
    if (m_UIBoard == nullptr) {
        m_UIBoard = QXUIBoard::Create(m_BoardOffsetTransform ? &m_BoardOffsetTransform->GetTransform()
                                                             : &GetTransform());
    }
    // This has to follow the board lookup, because the setter does nothing without a board view.
    SetBlockPenelDepth(m_LowBlockPanelDepth);
}

// These pointers are borrowed from the callers of ApplySettings, so they are cleared and not
// deleted.
void QXUIIngameMain::OnDestroy() {
    m_StageInfo = nullptr;
    m_Board = nullptr;
    m_InputController = nullptr;
    m_CellPosCalculator = nullptr;
}

bool QXUIIngameMain::Initialize(Action developerAction, Action optionAction, Action restartAction,
                                QXIngameSoundSystem* /*soundSystem*/) {
    // From here Settings, SetBoardInfo and the show clip take effect again, as each of them is
    // skipped while this flag is set.
    m_IsIgnoreDirect = false;
    m_DeveloperAction = std::move(developerAction);
    m_OptionAction = std::move(optionAction);
    m_RestartAction = std::move(restartAction);
    return true;
}

// Stops the tasks first, so none runs on with the pointers and actions dropped below. The stage,
// board and input controller pointers stay until the next ApplySettings or OnDestroy.
void QXUIIngameMain::Clear() {
    StopAllTasks();
    m_CellPosCalculator = nullptr;
    m_DeveloperAction = nullptr;
    m_OptionAction = nullptr;
    m_RestartAction = nullptr;
    m_UndoAction = nullptr;
    m_HintAction = nullptr;
    m_SnapStepAction = nullptr;
    m_SnapAssignAction = nullptr;
    if (m_UIBoard != nullptr) {
        m_UIBoard->Clear();
    }
}

void QXUIIngameMain::Settings(QXPlayerInputController* inputController, QXCellPosCalculator* calculator,
                              QX3MBoard* board, QXIngameInfoData* stageInfo,
                              QXIngameActorManager* /*actorManager*/, QXRandom* /*random*/) {
    // While the flag is set the whole setup is skipped, so the pointers and label of the earlier
    // stage stay.
    if (!m_IsIgnoreDirect) {
        ApplySettings(inputController, calculator, board, stageInfo);
    }
}

void QXUIIngameMain::ApplySettings(QXPlayerInputController* inputController, QXCellPosCalculator* calculator,
                                   QX3MBoard* board, QXIngameInfoData* stageInfo) {
    m_InputController = inputController;
    m_CellPosCalculator = calculator;
    m_Board = board;
    m_StageInfo = stageInfo;
    if (m_NotBGGroupPanelTween) {
        // Switched off before the value is set, so a running tween cannot overwrite the 1.0.
        m_NotBGGroupPanelTween->SetEnabled(false);
        m_NotBGGroupPanelTween->SetValue(1.0f);
    }
    // Ends the previous stage's walker spawner and effect tasks.
    StopAllTasks();
    if (m_UIBoard != nullptr) {
        // The old stage's content goes before the new board is read, and the added depth returns
        // to 0 with it.
        m_UIBoard->Clear();
        m_UIBoard->Initialize(calculator, board, stageInfo);
        m_UIBoard->SetAddHighBlockPanelDepth(0);
    }
    ShowObject(m_CheatGroup, false);
    // A stage left in focus would have its panel at depth 90; this returns it to the low depth.
    SetBlockPenelDepth(m_LowBlockPanelDepth);
    ResetShowClipTransforms();
    UpdateStageLabel();
    ShowObject(m_MenuButtonGroup, true);
    UpdateHintUI();
}

// Undoes what the show or hide clip did to the listed parts, so a new stage starts from their rest
// positions.
void QXUIIngameMain::ResetShowClipTransforms() {
    for (const eng::Ref<eng::Object>& part : m_IngameStartAnimTransform) {
        Module::Utils::QXTransform::ResetLocalPosition(TransformOf(part));
    }
    if (m_IngameStartAnimation) {
        m_IngameStartAnimation->Stop();
        // Stays disabled until PlayClip enables it again.
        m_IngameStartAnimation->SetEnabled(false);
    }
}

// Switches both backgrounds off first, so at most one is on afterwards. With no stage or another
// field type neither is shown, and the label keeps its earlier text.
void QXUIIngameMain::UpdateStageLabel() {
    ShowObject(m_NormalBGGroup, false);
    ShowObject(m_HardBGGroup, false);
    if (m_StageInfo == nullptr) {
        return;
    }
    std::string label;
    switch (m_StageInfo->GetFieldType()) {
    // Daily stages share one fixed text without a level number.
    case QXFieldType::Daily:
    case QXFieldType::DailyRandom:
        ShowObject(m_NormalBGGroup, true);
        label = Text(DailyStageTextId);
        break;
    case QXFieldType::Hard:
        ShowObject(m_HardBGGroup, true);
        // At level 12, {0} becomes the stage level text and {1} becomes 12.
        label = QXTextFormat::Format("{0} {1}", Text(StageLevelTextId), m_StageInfo->GetFieldLevel());
        break;
    case QXFieldType::Normal:
        ShowObject(m_NormalBGGroup, true);
        label = QXTextFormat::Format("{0} {1}", Text(StageLevelTextId), m_StageInfo->GetFieldLevel());
        break;
    default:
        return;
    }
    if (m_CurrStageLabel) {
        m_CurrStageLabel->SetText(std::move(label));
    }
}

void QXUIIngameMain::SetBoardInfo(QXIngameInfoData* stageInfo, QX3MBoard* board) {
    if (!m_IsIgnoreDirect && m_UIBoard != nullptr) {
        m_UIBoard->SetBoardInfo(stageInfo, board);
    }
}

// Clear drops these two along with the Initialize actions, so they must be set again after it.
void QXUIIngameMain::SetSnapCheatFunc(SnapStepAction snapStep, SnapAssignAction snapAssign) {
    m_SnapStepAction = std::move(snapStep);
    m_SnapAssignAction = std::move(snapAssign);
}

float QXUIIngameMain::GetIngameShowAnimationDuration() const {
    return ClipLength(ShowClipName);
}

float QXUIIngameMain::GetIngameHideAnimationDuration() const {
    return ClipLength(HideClipName);
}

// Without an animation the length is 0, so a wait based on it adds no time.
float QXUIIngameMain::ClipLength(const char* name) const {
    return m_IngameStartAnimation ? m_IngameStartAnimation->Length(name) : 0.0f;
}

void QXUIIngameMain::PlayIngameShowAnimTransform() {
    if (!m_IsIgnoreDirect) {
        PlayClip(ShowClipName);
    }
}

// Plays even while m_IsIgnoreDirect is set, unlike the show clip.
void QXUIIngameMain::PlayIngameHideAnimation() {
    PlayClip(HideClipName);
}

void QXUIIngameMain::PlayClip(const char* name) {
    if (!m_IngameStartAnimation) {
        return;
    }
    // ResetShowClipTransforms leaves the component disabled, so it is switched on before Play.
    if (!m_IngameStartAnimation->Enabled()) {
        m_IngameStartAnimation->SetEnabled(true);
    }
    m_IngameStartAnimation->Play(name);
    // The first pose shows in this frame, not the rest pose before it.
    m_IngameStartAnimation->Sample();
}

void QXUIIngameMain::PlayBottomWaveBGTween() {
    QXUIHudWidget::RestartTween(m_twBottomWaveBG.Get());
}

void QXUIIngameMain::PlayTileMoveObjectDirect(QXTilePathPropInfo* pathInfo) {
    if (m_UIBoard != nullptr && m_HasObject) {
        // The board view supplies the task but the HUD runs it, so StopAllTasks in Clear or
        // ApplySettings ends a move that is still under way.
        StartTask(m_UIBoard->StartTileMoveObjectDirect(pathInfo));
    }
}

void QXUIIngameMain::SetActiveMenuButton(bool active) {
    ShowObject(m_MenuButtonGroup, active);
}

// Reads the count at the moment of the call, so it has to be called again after hints are gained
// or spent. A count of 3 shows a coloured button and "3", a count of 0 a grey one and "0". Grey is
// only the look: the press still reaches OnClickHint.
void QXUIIngameMain::UpdateHintUI() {
    const int count = HintCount();
    const bool gray = count <= 0;
    if (m_HintBtnBG) {
        m_HintBtnBG->SetGrayScale(gray);
    }
    if (m_HintBtnIcon) {
        m_HintBtnIcon->SetGrayScale(gray);
    }
    if (m_HintCountLabel) {
        m_HintCountLabel->SetText(std::to_string(count));
    }
}

void QXUIIngameMain::SetParent(eng::Transform* parent) {
    // Before Awake the call is dropped, not kept for later.
    if (m_HasObject) {
        Module::Utils::QXTransform::AttachChild(parent, &GetTransform());
    }
}

void QXUIIngameMain::SetActive(bool active) {
    if (m_HasObject) {
        GetObject().SetActive(active);
    }
}

// Gives null without a board view, so callers must be ready for that.
eng::Transform* QXUIIngameMain::BlockNormalDepthParent() const {
    return m_UIBoard != nullptr ? m_UIBoard->BlockParent() : nullptr;
}

// This and the two parents below are null when the template binds no object for them.
eng::Transform* QXUIIngameMain::GetUILowEffectParent() const {
    return TransformOf(m_UIEffectParent);
}

eng::Transform* QXUIIngameMain::GetUIMediumDepthEffectParent() const {
    return TransformOf(m_UIMediumDepthEffectParent);
}

eng::Transform* QXUIIngameMain::GetUIHighDepthEffectParent() const {
    return TransformOf(m_UIHighDepthEffectParent);
}

void QXUIIngameMain::SetBlockPenelDepth(int depth) {
    if (m_UIBoard != nullptr) {
        m_UIBoard->SetBlockPenelDepth(depth);
    }
}

void QXUIIngameMain::SetSortingOrder(int order) {
    if (m_UIBoard != nullptr) {
        m_UIBoard->SetSortingOrder(order);
    }
}

// Leaving focus goes back to m_LowBlockPanelDepth, not to whatever depth was set before the focus
// began.
void QXUIIngameMain::SetBlockPenelDepthForFocus(bool focus) {
    SetSortingOrder(focus ? kFocusSortingOrder : kNormalSortingOrder);
    SetBlockPenelDepth(focus ? kFocusPanelDepth : m_LowBlockPanelDepth);
}

// This is an extra amount kept apart from the depth given to SetBlockPenelDepth, so resetting one
// does not reset the other.
void QXUIIngameMain::SetAddHighBlockPanelDepth(int depth) {
    if (m_UIBoard != nullptr) {
        m_UIBoard->SetAddHighBlockPanelDepth(depth);
    }
}

void QXUIIngameMain::ResetAddHighBlockPanelDepth() {
    SetAddHighBlockPanelDepth(0);
}

// Both values of the flag do the same: the block panel returns to its low depth.
void QXUIIngameMain::SetActiveFinishTimeDirectGroup(bool /*active*/) {
    SetBlockPenelDepth(m_LowBlockPanelDepth);
}

void QXUIIngameMain::UpdatePlayTimeLabel(int seconds) {
    if (m_PlayTimeLabel) {
        // The number is shown as plain seconds, so 75 reads "75" and not "1:15".
        m_PlayTimeLabel->SetText(std::to_string(seconds));
    }
}

// Starts the panel fade, then waits for the same duration and one frame more, so whoever awaits
// this goes on after the fade's time. The wait is the same without a board view, which keeps the
// timing of the caller's steps.
eng::Task QXUIIngameMain::DelayTutorialFocusLocker(std::vector<QXCoordinate> /*focusCells*/, float duration) {
    if (m_UIBoard != nullptr) {
        m_UIBoard->PlayTutorialPanelAlpha(true, duration);
    }
    co_await eng::Seconds(duration);
    co_await eng::NextFrame();
}

void QXUIIngameMain::OnClickOption() {
    if (m_OptionAction) {
        m_OptionAction();
    }
}

// Initialize does not take the undo action, nor the hint action below, so until they are set these
// presses do nothing.
void QXUIIngameMain::OnClickBrickBack() {
    if (m_UndoAction) {
        m_UndoAction();
    }
}

void QXUIIngameMain::OnClickHint() {
    if (m_HintAction) {
        m_HintAction();
    }
}

void QXUIIngameMain::OnClickRestartIngame() {
    // With no action to run, the question is not asked at all.
    if (!m_RestartAction) {
        return;
    }
    // The action is looked up at the answer: a HUD cleared meanwhile restarts nothing.
    auto onYes = [hud = eng::Ref<QXUIIngameMain>(this)](QXPopupData&) {
        // The reference is tested before the member, because the HUD itself may be gone when the
        // answer comes.
        if (hud && hud->m_RestartAction) {
            hud->m_RestartAction();
        }
    };
    QXPopupUtils::OpenCommonPopup(Text(RestartTitleTextId), Text(RestartTextId), QXCommonPopupType::YesNo,
                                  std::move(onYes), nullptr, false);
}

void QXUIIngameMain::OnClickForceWin() {
    if (m_DeveloperAction) {
        m_DeveloperAction();
    }
}

// Shares the developer action with OnClickForceWin. The action gets no argument, so it cannot tell
// which of the two buttons was pressed.
void QXUIIngameMain::OnClickChangeIngameSetting() {
    OnClickForceWin();
}

// One action serves both directions: true here steps up, and false in OnClickDecSnap steps down.
void QXUIIngameMain::OnClickIncSnap() {
    if (m_SnapStepAction) {
        m_SnapStepAction(true);
    }
}

void QXUIIngameMain::OnClickDecSnap() {
    if (m_SnapStepAction) {
        m_SnapStepAction(false);
    }
}

void QXUIIngameMain::OnClickFindMatchColor() {
    if (QXGamePropertyData* properties = Module::SGT<QXGamePropertyData>::Instance(); properties != nullptr) {
        properties->m_ShowFindMatchCustomColor = !properties->m_ShowFindMatchCustomColor;
        // The toggle lives in shared property data and nothing is redrawn here; this flag asks the
        // code that reads it to refresh.
        properties->m_ShowFindMatchReUpdate = true;
    }
}

// Raises the same refresh flag as the colour toggle, so pressing both before it is read leaves one
// request that covers both changes.
void QXUIIngameMain::OnClickFindMatchLabel() {
    if (QXGamePropertyData* properties = Module::SGT<QXGamePropertyData>::Instance(); properties != nullptr) {
        properties->m_ShowFindMatchCountLabel = !properties->m_ShowFindMatchCountLabel;
        properties->m_ShowFindMatchReUpdate = true;
    }
}
