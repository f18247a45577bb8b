#pragma once

#include "meta/category/QXFieldType.h"
#include "puzzle/process/QXIngameProcessor.h"

#include <cstdint>

class QXPopupData;

// Entered once the board is solved: clears the saved progress, reports the
// clear, plays the clear presentation and opens the level-clear popup, whose
// answer leads to the next stage or out of the stage; when it cannot open, the
// stage ends to the field.
class QXIngameProcessor_ResultGame : public QXIngameProcessor {
public:
    // What the popup's answer needs once this processor may be gone.
    struct ClearedStage {
        QXFieldType FieldType = QXFieldType::Normal;
        int32_t FieldLevel = 0;
    };

    bool OnInitialize() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const QXIngameProcessorArgs* args) override;
    void OnExit() override {}
    void OnStep() override;

    static bool IsPossibleNextStage(const ClearedStage& stage);
    static void OnLevelClearResponse(const ClearedStage& stage, QXPopupData& request);
    static void GoToNextStage(const ClearedStage& stage);
    static void GoToField();
    static void GoToMyPark();
    // Sends the enter event of the next level and, whatever its answer, the
    // start message with the next stage's setting data (none when none can be built).
    static void EnterNextStage(const ClearedStage& stage);

private:
    void SendClearEvent();
    void FinishClear(int32_t prevStarCount, int32_t currStarCount, int32_t newOpenHardLevel);
    void OpenLevelClearPopup(int32_t prevStarCount, int32_t currStarCount, int32_t newOpenHardLevel);
    ClearedStage CurrentStage() const;
    static void StartNextStageTask(const ClearedStage& stage);
};
