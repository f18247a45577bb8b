/*
 * Runs one tutorial at a time, from its start condition to its last step. While nothing runs,
 * Update polls the player's tutorial data and hands a ready tutorial to StartTutorial, which sends
 * the events its CompleteSendType asks for. NextSequence then walks the steps: a step first
 * becomes current, BeginCurrentSequence marks it shown, and TryNextSequence leaves it only after
 * that. Past the last step FinishTutorial settles the result, and ResetTutorial frees the system
 * for the next poll. GetInstance finds the system only between Initialize and Release.
 */
#include "screens/tutorial/QXTutorialSystem.h"

#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "app/time/QXTime.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/user/QXPlayerTutorial.h"
#include "meta/user/QXUserDataManager.h"
#include "screens/tutorial/data/QXTutorialData.h"

// Another system may have registered itself since; without the check, destroying this one would
// unregister that one.
QXTutorialSystem::~QXTutorialSystem() {
    if (ms_Instance == this) {
        ms_Instance = nullptr;
    }
}

// Null without a user data manager, so callers test the result before use.
QXPlayerTutorial* QXTutorialSystem::PlayerTutorial() {
    QXUserDataManager* manager = Module::SGT<QXUserDataManager>::Instance();
    return manager != nullptr ? manager->Get<QXPlayerTutorial>() : nullptr;
}

// The system initialized last is the one GetInstance returns.
bool QXTutorialSystem::Initialize(eng::Transform* parent) {
    m_UIParent = parent;
    ms_Instance = this;
    return true;
}

void QXTutorialSystem::Release() {
    if (ms_Instance == this) {
        ms_Instance = nullptr;
    }
    m_UIParent = nullptr;
    m_TutorialData = nullptr;
    m_CurrentSequence = nullptr;
    m_IsSequenceShown = false;
    m_CurrentIndex = -1;
}

// A pause holds back both the time scale timer and the search for a new tutorial.
void QXTutorialSystem::Update() {
    if (m_IsPaused) {
        return;
    }
    if (m_TimeScaleRestoreTimer > 0.0f) {
        // With 0.5 left and updates of 0.2, the timer goes to 0.3, 0.1 and -0.1, so the third
        // update restores normal speed.
        m_TimeScaleRestoreTimer -= QXTime::GetDeltaTime();
        if (m_TimeScaleRestoreTimer <= 0.0f) {
            QXTime::SetTimeScale(1.0f);
        }
    }
    // The data is tested besides the step because it is set with no current step while a start or
    // clear event awaits its callback; otherwise the poll could start a tutorial over the waiting
    // one.
    if (m_CurrentSequence == nullptr && m_TutorialData == nullptr &&
        !QXInputLocker::IsDirectLockingShared()) {
        StartPendingTutorial();
    }
}

void QXTutorialSystem::StartPendingTutorial() {
    QXPlayerTutorial* player = PlayerTutorial();
    const QXPlayerTutorialItemData* item = player != nullptr ? player->GetConditionCompleteItem() : nullptr;
    if (item != nullptr && item->m_TutorialData != nullptr) {
        StartTutorial(item->m_TutorialData);
    }
}

// True means the tutorial was accepted, not that a step is current: for Immediate and Complete the
// first step is set up in an event callback.
bool QXTutorialSystem::StartTutorial(const QXTutorialData* tutorial) {
    if (tutorial == nullptr) {
        return false;
    }
    m_TutorialData = tutorial;
    m_CurrentIndex = -1;
    // Copied because the callbacks may run after ResetTutorial has cleared m_TutorialData.
    const uint32_t uid = tutorial->UID;
    switch (tutorial->CompleteSendType) {
    case QXTutorialCompleteSendType::NotSend:
        BeginFirstSequence();
        break;
    // Start and clear are both sent before the first step, one after the other, so FinishTutorial
    // has nothing left to send. Input is locked during each wait, and each callback must release
    // the same name that was locked.
    case QXTutorialCompleteSendType::Immediate:
        QXInputLocker::DirectLockShared("TutorialStart");
        QXContentsEventSender::StartTutorial(uid, [this, uid](const QXContentsEventData&) {
            QXInputLocker::DirectUnLockShared("TutorialStart");
            QXInputLocker::DirectLockShared("TutorialClear");
            QXContentsEventSender::ClearTutorial(uid, [this, uid](const QXContentsEventData&) {
                QXInputLocker::DirectUnLockShared("TutorialClear");
                MarkComplete(uid);
                BeginFirstSequence();
            });
        });
        break;
    // Only the start is sent here; FinishTutorial sends the clear after the last step.
    case QXTutorialCompleteSendType::Complete:
        QXInputLocker::DirectLockShared("TutorialStart");
        QXContentsEventSender::StartTutorial(uid, [this](const QXContentsEventData&) {
            QXInputLocker::DirectUnLockShared("TutorialStart");
            BeginFirstSequence();
        });
        break;
    default:
        break;
    }
    return true;
}

// The start condition is optional; a tutorial without one counts as not starting with a stage.
bool QXTutorialSystem::StartsWithStage() const {
    return m_TutorialData != nullptr && m_TutorialData->StartConditionData &&
           m_TutorialData->StartConditionData->TutorialStartConditionType ==
               QXTutorialStartConditionType::IngameStageStart;
}

void QXTutorialSystem::BeginFirstSequence() {
    // A stage-start tutorial shows its first step once the stage's start
    // presentation is over, when the input-idle processor begins it.
    if (NextSequence() && !StartsWithStage()) {
        BeginCurrentSequence();
    }
}

// True only when the step changes from not shown to shown, so a repeated call for the same step
// gives false.
bool QXTutorialSystem::BeginCurrentSequence() {
    if (m_TutorialData == nullptr || m_CurrentSequence == nullptr || m_IsSequenceShown) {
        return false;
    }
    m_IsSequenceShown = true;
    return true;
}

bool QXTutorialSystem::TryNextSequence(QXTutorialSequenceCompleteType completeType) {
    if (m_IsPaused || m_CurrentSequence == nullptr || !m_IsSequenceShown ||
        m_CurrentSequence->CompleteType != completeType) {
        return false;
    }
    return NextSequence();
}

// Skips null entries. With steps A, null, B and index 0, next moves from 1 to 2 and B becomes
// current; from there next is 3, the list size, so the tutorial finishes. An empty list finishes
// at once.
bool QXTutorialSystem::NextSequence() {
    if (m_TutorialData == nullptr) {
        return false;
    }
    const auto& steps = m_TutorialData->SequenceDataList;
    int next = m_CurrentIndex + 1;
    while (next < static_cast<int>(steps.size()) && !steps[static_cast<std::size_t>(next)]) {
        ++next;
    }
    // Must come before m_CurrentSequence is replaced, because the ending step's time scale
    // settings are read from it.
    EndCurrentSequence();
    if (next >= static_cast<int>(steps.size())) {
        FinishTutorial();
        return false;
    }
    m_CurrentIndex = next;
    m_CurrentSequence = steps[static_cast<std::size_t>(next)].get();
    return true;
}

// A step's time scale takes effect when the step ends, not while it is current, and lasts until
// Update has run the timer down. Both values must be above 0, or the speed is left alone.
void QXTutorialSystem::EndCurrentSequence() {
    if (m_CurrentSequence != nullptr && m_CurrentSequence->TimeScale > 0.0f &&
        m_CurrentSequence->RestoreTimeScaleDelayTimeSec > 0.0f) {
        QXTime::SetTimeScale(m_CurrentSequence->TimeScale);
        m_TimeScaleRestoreTimer = m_CurrentSequence->RestoreTimeScaleDelayTimeSec;
    }
    m_CurrentSequence = nullptr;
    m_IsSequenceShown = false;
}

void QXTutorialSystem::FinishTutorial() {
    if (m_TutorialData == nullptr) {
        return;
    }
    const uint32_t uid = m_TutorialData->UID;
    switch (m_TutorialData->CompleteSendType) {
    case QXTutorialCompleteSendType::NotSend:
        // Runs again the next time its condition is met.
        if (QXPlayerTutorial* player = PlayerTutorial()) {
            player->SetQuestState(uid, QXUserDataDefines::QuestState::Ing);
        }
        ResetTutorial();
        break;
    // m_TutorialData stays set until the callback resets it, which keeps Update from starting
    // another tutorial in between.
    case QXTutorialCompleteSendType::Complete:
        QXInputLocker::DirectLockShared("TutorialClear");
        QXContentsEventSender::ClearTutorial(uid, [this, uid](const QXContentsEventData&) {
            QXInputLocker::DirectUnLockShared("TutorialClear");
            MarkComplete(uid);
            ResetTutorial();
        });
        break;
    // Immediate ends here, its clear already sent and recorded by StartTutorial.
    default:
        ResetTutorial();
        break;
    }
}

void QXTutorialSystem::MarkComplete(uint32_t uid) {
    // Nothing else records a cleared tutorial: left waiting on its condition,
    // the poll would start it again as soon as it ended.
    if (QXPlayerTutorial* player = PlayerTutorial()) {
        player->SetQuestState(uid, QXUserDataDefines::QuestState::Complete);
    }
}

// Through StopTutorial a step may still be current, and ending it applies its time scale as usual.
// After FinishTutorial no step is left, so nothing is applied twice.
void QXTutorialSystem::ResetTutorial() {
    EndCurrentSequence();
    m_CurrentIndex = -1;
    m_TutorialData = nullptr;
    m_IsPaused = false;
}

// ClickOperator is also the answer when no step is current; CurrentSequence tells the two cases
// apart.
QXTutorialSequenceCompleteType QXTutorialSystem::GetCurrentCompleteType() const {
    return m_CurrentSequence != nullptr ? m_CurrentSequence->CompleteType
                                        : QXTutorialSequenceCompleteType::ClickOperator;
}

// Without player tutorial data no condition holds.
bool QXTutorialSystem::HasStartCondition(QXTutorialStartConditionType type, uint32_t value1, uint32_t value2,
                                         uint32_t value3, uint32_t value4) const {
    const QXPlayerTutorial* player = PlayerTutorial();
    return player != nullptr && player->HasStartCondition(type, value1, value2, value3, value4);
}

void QXTutorialSystem::CheckStartCondition(QXTutorialStartConditionType type, uint32_t value1,
                                           uint32_t value2, uint32_t value3, uint32_t value4) {
    if (QXPlayerTutorial* player = PlayerTutorial()) {
        player->CheckStartCondition(type, value1, value2, value3, value4);
    }
}

// Holds as soon as the step is current, even before it is shown.
bool QXTutorialSystem::IsCantDrag() const {
    return m_CurrentSequence != nullptr &&
           m_CurrentSequence->UserInputIgnoreType == QXTutorialUserInputIgnoreType::CantDrag;
}

bool QXTutorialSystem::IsCantRotate() const {
    return m_CurrentSequence != nullptr &&
           m_CurrentSequence->UserInputIgnoreType == QXTutorialUserInputIgnoreType::CantRotate;
}
