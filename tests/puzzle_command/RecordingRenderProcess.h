/*
 * Lets a test read back, as short strings in push order, which records reached the render queue,
 * while each push still goes on to the real queue of the base class.
 */
#pragma once

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"

#include <string>
#include <vector>

// The real render process, with a note of every record pushed to it: its type
// and the tiles its snapshots show ("swipe 1 0" is tile 1 moved, tile 0 swapped).
class RecordingRenderProcess : public QXIngameRenderProcess {
public:
    // The note is taken first because std::move gives the record away in the base call. It is
    // added whatever that call returns, so a refused push is listed too.
    bool PushRenderData(std::unique_ptr<QXIngameRenderProcessorData> data) override {
        m_Pushed.push_back(Describe(data.get()));
        return QXIngameRenderProcess::PushRenderData(std::move(data));
    }

    static std::string Describe(const QXIngameRenderProcessorData* data) {
        if (data == nullptr) {
            return "none";
        }
        if (const auto* swipe = dynamic_cast<const QXIngameRenderProcessorData_SwipeBlock*>(data)) {
            return "swipe " + Id(swipe->MovedSnapshot.get()) + " " + Id(swipe->SwappedSnapshot.get());
        }
        // Without a snapshot the text is "rotate - r-1"; a snapshot of tile 2 whose Rotation has
        // the value 1 gives "rotate 2 r1".
        if (const auto* rotate = dynamic_cast<const QXIngameRenderProcessorData_RotateBlock*>(data)) {
            return "rotate " + Id(rotate->Snapshot.get()) + " r" +
                   std::to_string(rotate->Snapshot ? static_cast<int>(rotate->Snapshot->Rotation) : -1);
        }
        return "type " + std::to_string(static_cast<int>(data->GetType()));
    }
    static std::string Id(const QX3MBlockExtInfo* snapshot) {
        return snapshot != nullptr ? std::to_string(snapshot->Id) : "-";
    }

    std::vector<std::string> m_Pushed;
};
