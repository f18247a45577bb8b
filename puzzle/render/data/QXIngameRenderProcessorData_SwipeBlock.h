#pragma once

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/render/data/QXIngameRenderProcessorData.h"

#include <memory>

class QXIngameRenderProcessorData_SwipeBlock : public QXIngameRenderProcessorData {
public:
    static constexpr QXIngameRenderProcessorType ms_Type = QXIngameRenderProcessorType::SwpieBlock;

    QXIngameRenderProcessorData_SwipeBlock() : QXIngameRenderProcessorData(ms_Type) {}

    // The swapped snapshot is none when the tile moved onto a free cell.
    // Snapshots left from a record dropped unshown go back to the snapshot pool.
    void Set(std::unique_ptr<QX3MBlockExtInfo> moved, std::unique_ptr<QX3MBlockExtInfo> swapped);

    std::unique_ptr<QX3MBlockExtInfo> MovedSnapshot;
    std::unique_ptr<QX3MBlockExtInfo> SwappedSnapshot;
};
