#pragma once

#include "puzzle/render/data/QXIngameRenderProcessorData.h"
#include "puzzle/render/data/QXIngameRenderProcessorType.h"

#include <memory>

class QX3MBlockExtInfo;

// What the tile views and the render processors may ask of the render process.
class IQXIngameRenderProcess {
public:
    virtual ~IQXIngameRenderProcess() = default;

    // A pooled record of the type (or a new one); null for a type without records.
    virtual std::unique_ptr<QXIngameRenderProcessorData> GetRenderData(QXIngameRenderProcessorType type) = 0;
    // False when the record was dropped (presentation skipped or off) or is none.
    virtual bool PushRenderData(std::unique_ptr<QXIngameRenderProcessorData> data) = 0;
    virtual void Update() = 0;
    virtual void RefreshTileView(const QX3MBlockExtInfo* snapshot) = 0;
    // -1 when no tile is lifted.
    virtual void RefreshTileWidgets(int draggedTileId) = 0;
    virtual bool IsNotTutorialStart() const = 0;

    // The record class the caller fills; null when the pooled record is of
    // another class, which is a caller's mistake (the record goes back unused).
    template <typename T> std::unique_ptr<T> GetRenderData() {
        std::unique_ptr<QXIngameRenderProcessorData> data = GetRenderData(T::ms_Type);
        if (auto* typed = dynamic_cast<T*>(data.get())) {
            data.release();
            return std::unique_ptr<T>(typed);
        }
        PushBackUnused(std::move(data));
        return nullptr;
    }

protected:
    virtual void PushBackUnused(std::unique_ptr<QXIngameRenderProcessorData> data) = 0;
};
