#pragma once

#include "ingame_view/block/IBlockInputLocker.h"
#include "screens/tutorial/data/QXTutorialSequenceCompleteType.h"
#include "screens/tutorial/data/QXTutorialStartConditionType.h"

#include <cstdint>

namespace eng {
class Transform;
}
class QXPlayerTutorial;
class QXTutorialData;
class QXTutorialSequenceData;

// Runs the player's pending tutorial step by step: which step is current,
// whether it is shown, and what it forbids the tile views. The overlay that
// shows a step is not part of it; a step is shown as far as the rules go.
class QXTutorialSystem : public IBlockInputLocker {
public:
    ~QXTutorialSystem() override;

    // The running scene's tutorial system; none outside Initialize and Release.
    static QXTutorialSystem* GetInstance() { return ms_Instance; }

    bool Initialize(eng::Transform* parent);
    void Release();
    void Update();

    bool IsRunning() const { return m_CurrentSequence != nullptr && !m_IsPaused; }
    void StopTutorial() { ResetTutorial(); }
    bool StartTutorial(const QXTutorialData* tutorial);
    bool BeginCurrentSequence();
    // When the current step is shown and waits for that type, the tutorial
    // moves on to its next step, not yet shown; false after the last step and
    // when nothing waited for the type.
    bool TryNextSequence(QXTutorialSequenceCompleteType completeType);

    QXTutorialSequenceCompleteType GetCurrentCompleteType() const;
    const QXTutorialData* CurrentData() const { return m_TutorialData; }
    const QXTutorialSequenceData* CurrentSequence() const { return m_CurrentSequence; }
    int CurrentIndex() const { return m_CurrentIndex; }
    bool IsCurrentSequenceShown() const { return m_IsSequenceShown; }

    bool HasStartCondition(QXTutorialStartConditionType type, uint32_t value1, uint32_t value2,
                           uint32_t value3, uint32_t value4) const;
    void CheckStartCondition(QXTutorialStartConditionType type, uint32_t value1, uint32_t value2,
                             uint32_t value3, uint32_t value4);

    // What the tile views ask while a step is current.
    bool IsCantDrag() const override;
    bool IsCantRotate() const override;
    // Steps do not restrict drops yet: no step locks, no cell is the focus and
    // no step shows pictures to hide.
    bool IsLocking() const override { return false; }
    QXCoordinate GetFocusCell() const override { return {-1, -1}; }
    void HidePrefabList() override {}
    void ShowPrefabList() override {}

private:
    static QXPlayerTutorial* PlayerTutorial();

    void StartPendingTutorial();
    void BeginFirstSequence();
    bool NextSequence();
    void EndCurrentSequence();
    void FinishTutorial();
    void ResetTutorial();
    static void MarkComplete(uint32_t uid);
    bool StartsWithStage() const;

    static inline QXTutorialSystem* ms_Instance = nullptr;

    bool m_IsPaused = false;
    int m_CurrentIndex = -1;
    const QXTutorialData* m_TutorialData = nullptr;
    const QXTutorialSequenceData* m_CurrentSequence = nullptr;
    bool m_IsSequenceShown = false;
    eng::Transform* m_UIParent = nullptr;
    float m_TimeScaleRestoreTimer = 0.0f;
};
