#pragma once

// Running real stages, shared by the in-game tests and the benchmarks so that
// both mean the same by "the stage waits" and "the largest stage".
#include "app/single/SGT.h"
#include "puzzle/command/QXInputCommandProcess.h"
#include "puzzle/process/QXIngameProcess.h"
#include "puzzle/process/QXIngameProcessor.h"
#include "puzzle/process/QXIngameProcessorType.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/stage/data/QXLayerData.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/data/QXStageData.h"
#include "puzzle/system/QXIngameSystem.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"

#include <span>

// The stage waits for the player: input idle and not just finished by a
// command, nothing queued, nothing on screen moving.
inline bool IsStageWaiting(const QXIngameSystem& system) {
    const QXIngameProcessor* current = system.GetProcess()->GetCurrentProcessor();
    return current && current->GetProcessorType() == QXIngameProcessorType::InputIdle && !current->IsDone() &&
           !system.GetRenderProcess()->IsBusy() && system.GetInputCommandProcess()->GetCommandCount() == 0;
}

// Frames run by `frame` until `done` holds; -1 when that takes longer than a
// minute of play at sixty frames a second.
template <typename Done, typename Frame> int FramesUntil(Done done, Frame frame) {
    for (int count = 0; count < 3600; ++count) {
        if (done()) {
            return count;
        }
        frame();
    }
    return -1;
}

template <typename Frame> int FramesUntilWaiting(const QXIngameSystem& system, Frame frame) {
    return FramesUntil([&system] { return IsStageWaiting(system); }, frame);
}

// The field whose stage has the most cells, the first of equals; none when no
// field has a stage.
inline const QXFieldData* LargestField(std::span<const QXFieldCategory::FieldList* const> lists) {
    const QXFieldData* best = nullptr;
    int bestCells = 0;
    for (const auto* list : lists) {
        for (const auto& field : *list) {
            const QXStageData* stage =
                Module::SGT<QXStageCategory>::Instance()->GetStageData(field->StageMapUID);
            if (stage && stage->LayerData && stage->LayerData->SizeX * stage->LayerData->SizeY > bestCells) {
                bestCells = stage->LayerData->SizeX * stage->LayerData->SizeY;
                best = field.get();
            }
        }
    }
    return best;
}
