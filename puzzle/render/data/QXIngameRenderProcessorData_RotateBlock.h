#pragma once

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/render/data/QXIngameRenderProcessorData.h"

#include <memory>

class QXIngameRenderProcessorData_RotateBlock : public QXIngameRenderProcessorData {
public:
    static constexpr QXIngameRenderProcessorType ms_Type = QXIngameRenderProcessorType::RotateBlock;

    QXIngameRenderProcessorData_RotateBlock() : QXIngameRenderProcessorData(ms_Type) {}

    // A snapshot left from a record that was dropped unshown goes back to the
    // snapshot pool rather than being lost to it.
    void Set(std::unique_ptr<QX3MBlockExtInfo> snapshot);
    std::unique_ptr<QX3MBlockExtInfo> TakeSnapshot() { return std::move(Snapshot); }

    std::unique_ptr<QX3MBlockExtInfo> Snapshot;
};
