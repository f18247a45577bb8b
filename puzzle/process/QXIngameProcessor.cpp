/*
 * Keeps the state that paces a processor: the done flag, the next type, and the elapsed and wait
 * times. Enter resets these before OnEnter, the process adds time and calls Step once the wait is
 * over, and Finish asks for the switch.
 */
#include "puzzle/process/QXIngameProcessor.h"

#include "app/time/QXTime.h"
#include "puzzle/process/QXIngameProcessorArgs.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "screens/tutorial/QXTutorialUtils.h"

bool QXIngameProcessor::Initialize(QXIngameProcessorType type,
                                   const QXIngameProcessorReferences& references) {
    m_ProcessorType = type;
    m_References = references;
    return OnInitialize();
}

bool QXIngameProcessor::Enter(const QXIngameProcessorArgs* args) {
    if (args != nullptr && args->m_ProcessorType != m_ProcessorType) {
        return false;
    }
    // Processors are reused, so a done flag left from the last visit would end this one at once.
    ResetState();
    return OnEnter(args);
}

void QXIngameProcessor::Release() {
    OnRelease();
    // Cleared last, so that OnRelease can still use the references.
    m_References = {};
}

void QXIngameProcessor::Update() {
    if (QXTime::GetTimeScale() <= 0.0f) {
        // A pause restarts a running wait: 0.3 already elapsed of 0.5 is lost.
        m_ElapsedTime = 0.0f;
    }
    OnUpdate();
}

void QXIngameProcessor::AddElapsedTime() {
    m_ElapsedTime += QXTime::GetDeltaTime();
}

bool QXIngameProcessor::CanStep() const {
    return IsWaitOver() &&
           !(m_References.m_RenderProcess != nullptr && m_References.m_RenderProcess->IsBusy());
}

void QXIngameProcessor::Step() {
    // Reset before OnStep, so that a wait set there survives.
    m_WaitTime = 0.0f;
    OnStep();
}

void QXIngameProcessor::ResetState() {
    m_NextProcessorType = QXIngameProcessorType::None;
    m_IsDone = false;
    m_ElapsedTime = 0.0f;
    m_WaitTime = 0.0f;
}

bool QXIngameProcessor::TryCompleteTutorial(QXTutorialSequenceCompleteType completeType, int value1,
                                            int value2) const {
    return QXTutorialUtils::TryCompleteSequence(completeType, value1, value2);
}

void QXIngameProcessor::Finish(QXIngameProcessorType next) {
    m_NextProcessorType = next;
    m_IsDone = true;
}
