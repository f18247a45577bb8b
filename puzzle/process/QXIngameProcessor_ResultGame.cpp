/*
 * Takes a solved board through a chain of callbacks to the next level or out of the stage. The
 * step sends one clear event chosen by field type and finishes without waiting; the answer brings
 * the star counts to FinishClear, which starts the presentation and opens the popup. From the
 * popup's answer on, static functions do the work with a copied ClearedStage, so they need no
 * processor. Leaving passes through the ad logic, which is given the function that ends the stage
 * or starts the next one.
 */
#include "puzzle/process/QXIngameProcessor_ResultGame.h"

#include "app/input/QXInputLocker.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "app/single/SGT.h"
#include "engine/task/Waits.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearNormalStage.h"
#include "meta/user/QXUserDataLogic.h"
#include "platform/ads/QXAdsLogic.h"
#include "puzzle/process/QXIngameProcess.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "puzzle/system/QXIngameSystem.h"
#include "screens/popup/QXPopupUtils.h"
#include "screens/popup/QXPopup_LevelClear.h"
#include "tagdata/game/QXTagDataLogic.h"

namespace {

using EndType = QXIngameProcess::EndType;

// Lock and unlock must use the same name, so both calls in NextStageTask take it from here.
constexpr const char* ms_DelayNextFieldLock = "DelayNextField";

// Gives null when the answer holds another record type, so each callback tests the result before
// reading star counts.
template <typename Response> const Response* As(const QXContentsEventData& response) {
    return dynamic_cast<const Response*>(&response);
}

} // namespace

bool QXIngameProcessor_ResultGame::OnEnter(const QXIngameProcessorArgs* /*args*/) {
    if (QXIngameProcess* process = m_References.m_Process) {
        process->ClearProgress();
    }
    SetNextType(QXIngameProcessorType::None);
    return true;
}

void QXIngameProcessor_ResultGame::OnStep() {
    const QXIngameInfoData* info = m_References.m_InfoData;
    // While the hold count is above zero the step does nothing and the check is made again on the
    // next one. Analytics and the clear event are therefore sent only after the last hold is gone;
    // without info data there is no hold.
    if (info != nullptr && info->GetResultHoldCount() > 0) {
        return;
    }
    if (QXIngameSystem* system = m_References.m_IngameSystem) {
        system->SendStageAnalytics(true);
    }
    SendClearEvent();
    Finish(QXIngameProcessorType::None);
}

QXIngameProcessor_ResultGame::ClearedStage QXIngameProcessor_ResultGame::CurrentStage() const {
    const QXIngameInfoData* info = m_References.m_InfoData;
    // Without info data the result is the struct's default, a Normal stage of level 0.
    if (info == nullptr) {
        return {};
    }
    return {info->GetFieldType(), info->GetFieldLevel()};
}

void QXIngameProcessor_ResultGame::SendClearEvent() {
    const ClearedStage stage = CurrentStage();
    // The clear answer is read whatever its success flag: the local processor
    // answers every clear with its record.
    switch (stage.FieldType) {
    case QXFieldType::Normal: {
        const QXIngameProcess* process = m_References.m_Process;
        const float playingTime = process != nullptr ? process->GetPlayingTime() : 0.0f;
        // The callback reaches the render process and the stage through this processor, so the
        // object must live until the answer has come, even though OnStep calls Finish right after
        // sending.
        QXContentsEventSender::ClearNormalStage(
            stage.FieldLevel, playingTime, [this](const QXContentsEventData& response) {
                if (const auto* res = As<QXContentsEventData_Res_ClearNormalStage>(response)) {
                    FinishClear(res->PrevStarCount, res->StarCount, res->NewOpenHardLevel);
                }
            });
        break;
    }
    case QXFieldType::Hard:
        // Only a normal clear can report a newly opened hard level; hard and daily clears pass -1
        // in its place.
        QXContentsEventSender::ClearHardStage(stage.FieldLevel, [this](const QXContentsEventData& response) {
            if (const auto* res = As<QXContentsEventData_Res_ClearHardStage>(response)) {
                FinishClear(res->PrevStarCount, res->StarCount, -1);
            }
        });
        break;
    case QXFieldType::Daily:
    case QXFieldType::DailyRandom:
        QXContentsEventSender::ClearDailyStage(stage.FieldLevel, [this](const QXContentsEventData& response) {
            if (const auto* res = As<QXContentsEventData_Res_ClearDailyStage>(response)) {
                FinishClear(res->PrevStarCount, res->StarCount, -1);
            }
        });
        break;
    default:
        break;
    }
}

void QXIngameProcessor_ResultGame::FinishClear(int32_t prevStarCount, int32_t currStarCount,
                                               int32_t newOpenHardLevel) {
    // The popup is requested in the same call that starts the presentation; nothing here waits for
    // the presentation to end.
    if (QXIngameRenderProcess* render = m_References.m_RenderProcess) {
        render->PlayStageClearPresentation();
    }
    OpenLevelClearPopup(prevStarCount, currStarCount, newOpenHardLevel);
}

void QXIngameProcessor_ResultGame::OpenLevelClearPopup(int32_t prevStarCount, int32_t currStarCount,
                                                       int32_t newOpenHardLevel) {
    const ClearedStage stage = CurrentStage();
    auto request = std::make_shared<QXPopup_LevelClear::Data>();
    request->NewOpenHardLevel = newOpenHardLevel;
    request->FieldType = stage.FieldType;
    request->ClearFieldLevel = stage.FieldLevel;
    request->IsPossibleNextStage = IsPossibleNextStage(stage);
    request->PrevStarCount = prevStarCount;
    request->CurrStarCount = currStarCount;
    // The response captures the stage by value and not this processor, so it can still be answered
    // after the processor has been destroyed.
    request->SetResponse([stage](QXPopupData& answered) { OnLevelClearResponse(stage, answered); }, nullptr);
    // Without the popup the solved board would have nothing left to tap.
    if (!QXPopupUtils::OpenPopup(std::move(request))) {
        GoToField();
    }
}

// The level passed in is the one just cleared. If the last normal level is 200, clearing 199 gives
// true and clearing 200 gives false. If the highest enterable hard level is 12, clearing 11 gives
// true (12 >= 12) and clearing 12 gives false.
bool QXIngameProcessor_ResultGame::IsPossibleNextStage(const ClearedStage& stage) {
    switch (stage.FieldType) {
    case QXFieldType::Normal:
        return stage.FieldLevel < QXTag::QXTagDataLogic::GetLastNormalFieldLevel();
    case QXFieldType::Hard:
        return QXUserDataLogic::GetEnterableHardLevel() >= stage.FieldLevel + 1;
    default:
        return false;
    }
}

void QXIngameProcessor_ResultGame::OnLevelClearResponse(const ClearedStage& stage, QXPopupData& request) {
    const auto* answer = dynamic_cast<const QXPopup_LevelClear::Data*>(&request);
    if (answer == nullptr) {
        return;
    }
    switch (answer->o_RetuenType) {
    case QXPopup_LevelClear::ResponseType::Exit:
        // GoToField is handed over as a callback and not called here, so the end-stage message
        // goes out when the ad logic runs it.
        QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType::Etc, GoToField);
        break;
    case QXPopup_LevelClear::ResponseType::NextStage:
        GoToNextStage(stage);
        break;
    case QXPopup_LevelClear::ResponseType::MyPark:
        QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType::Etc, GoToMyPark);
        break;
    default:
        break;
    }
}

void QXIngameProcessor_ResultGame::GoToNextStage(const ClearedStage& stage) {
    // Daily stages never have a next one.
    if (!IsPossibleNextStage(stage)) {
        GoToField();
        return;
    }
    QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType::Continue, [stage] { StartNextStageTask(stage); });
}

void QXIngameProcessor_ResultGame::GoToField() {
    QXIngameProcess::SendEndStage(EndType::ImmediateField);
}

void QXIngameProcessor_ResultGame::GoToMyPark() {
    QXIngameProcess::SendEndStage(EndType::MyPark);
}

namespace {

// The stage is a by-value parameter so that the coroutine frame keeps its own copy; a reference
// could dangle once the task has been suspended and its caller has returned.
eng::Task NextStageTask(QXIngameProcessor_ResultGame::ClearedStage stage) {
    // Input stays locked across both waits, so no tap reaches the stage while the HUD hides. The
    // unlock comes before EnterNextStage, and the wait for the end of the frame happens even
    // without a HUD.
    QXInputLocker::DirectLockShared(ms_DelayNextFieldLock);
    if (QXUIIngameMain* hud = QXUIIngameMain::Create()) {
        hud->PlayIngameHideAnimation();
        co_await eng::Seconds(hud->GetIngameHideAnimationDuration());
    }
    co_await eng::EndOfFrame();
    QXInputLocker::DirectUnLockShared(ms_DelayNextFieldLock);
    QXIngameProcessor_ResultGame::EnterNextStage(stage);
}

} // namespace

void QXIngameProcessor_ResultGame::StartNextStageTask(const ClearedStage& stage) {
    // On the scene framework manager, which outlives the in-game scene's objects.
    if (QXSceneFrameworkManager* manager = Module::SGT<QXSceneFrameworkManager>::Instance()) {
        manager->StartTask(NextStageTask(stage));
        return;
    }
    // Without a task host the hide clip is skipped rather than the next stage lost.
    EnterNextStage(stage);
}

void QXIngameProcessor_ResultGame::EnterNextStage(const ClearedStage& stage) {
    const int32_t nextLevel = stage.FieldLevel + 1;
    const QXFieldType fieldType = stage.FieldType;
    // The field type and level are captured by value because the answer may come after this
    // function has returned. Clearing level 12 requests level 13, and the same 13 goes into the
    // setting data.
    auto start = [fieldType, nextLevel](const QXContentsEventData&) {
        QXIngameProcess::SendStartStage(QXIngameDataFactory::CreateSettingData(fieldType, nextLevel), true);
    };
    switch (fieldType) {
    case QXFieldType::Normal:
        QXContentsEventSender::EnterNormalStage(nextLevel, start);
        break;
    case QXFieldType::Hard:
        QXContentsEventSender::EnterHardStage(nextLevel, start);
        break;
    default:
        GoToField();
        break;
    }
}
