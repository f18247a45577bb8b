#pragma once

#include "puzzle/render/block/state/QXRenderBlockState.h"

// Where a rested tile stays until its next reset; it never holds the stage back.
class QXRenderBlockState_Idle : public QXRenderBlockState {
public:
    QXRenderBlockState_Idle() : QXRenderBlockState(QXRenderBlockStateType::Idle) {}

    bool IsBusy() const override { return false; }
    bool OnEnter(QXRenderBlockStateArgs* args) override;
    void OnExit() override {}
    void OnUpdate() override {}
};
