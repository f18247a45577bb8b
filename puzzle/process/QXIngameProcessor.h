#pragma once

#include "puzzle/process/QXIngameProcessorReferences.h"
#include "puzzle/process/QXIngameProcessorType.h"
#include "screens/tutorial/data/QXTutorialSequenceCompleteType.h"

class QXIngameProcessorArgs;

// One state of the stage process. A kind finishes by marking itself done with
// the state to go to; the process switches at its next update.
class QXIngameProcessor {
public:
    virtual ~QXIngameProcessor() = default;

    virtual bool OnInitialize() = 0;
    virtual void OnRelease() = 0;
    virtual bool OnEnter(const QXIngameProcessorArgs* args) = 0;
    virtual void OnExit() = 0;
    virtual void OnStep() = 0;
    virtual void OnUpdate() {}

    bool Initialize(QXIngameProcessorType type, const QXIngameProcessorReferences& references);
    // False, with nothing changed, for arguments naming another type.
    bool Enter(const QXIngameProcessorArgs* args);
    void Exit() { OnExit(); }
    void Release();
    // A paused game (time scale 0) holds the elapsed time at 0.
    void Update();
    void AddElapsedTime();
    bool CanStep() const;
    bool IsWaitOver() const { return m_ElapsedTime >= m_WaitTime; }
    void ResetElapsedTime() { m_ElapsedTime = 0.0f; }
    void Step();
    // Done, next type None, elapsed and wait times 0.
    void ResetState();

    void SetWaitTime(float seconds) { m_WaitTime = seconds; }
    void SetNextType(QXIngameProcessorType type) { m_NextProcessorType = type; }
    void SetDone() { m_IsDone = true; }
    bool IsDone() const { return m_IsDone; }
    QXIngameProcessorType GetProcessorType() const { return m_ProcessorType; }
    QXIngameProcessorType GetNextType() const { return m_NextProcessorType; }
    float GetElapsedTime() const { return m_ElapsedTime; }
    float GetWaitTime() const { return m_WaitTime; }
    const QXIngameProcessorReferences& GetReferences() const { return m_References; }

    bool TryCompleteTutorial(QXTutorialSequenceCompleteType completeType, int value1, int value2) const;

protected:
    void Finish(QXIngameProcessorType next);

    QXIngameProcessorReferences m_References;

private:
    bool m_IsDone = false;
    float m_ElapsedTime = 0.0f;
    float m_WaitTime = 0.0f;
    QXIngameProcessorType m_ProcessorType = QXIngameProcessorType::None;
    QXIngameProcessorType m_NextProcessorType = QXIngameProcessorType::None;
};
