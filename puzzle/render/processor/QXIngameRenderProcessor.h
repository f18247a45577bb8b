#pragma once

#include "puzzle/render/QXIngameRenderContext.h"
#include "puzzle/render/data/QXIngameRenderProcessorData.h"
#include "puzzle/render/data/QXIngameRenderProcessorType.h"

#include <memory>

class QX3MBlockExtInfo;
class QXRenderBlock;

// Shows one render record over one or more frames. Processors are pooled per
// type: the manager begins one per due record, updates it every frame and ends
// it once it reports done.
class QXIngameRenderProcessor {
public:
    virtual ~QXIngameRenderProcessor() = default;

    bool Initialize(QXIngameRenderProcessorType type, const QXIngameRenderContext& context);
    void Release();

    // False for no data, or when the processor refuses it (it is then done).
    bool Begin(std::unique_ptr<QXIngameRenderProcessorData> data);
    void Update();
    void Finish();

    std::unique_ptr<QXIngameRenderProcessorData> TakeData() { return std::move(m_Data); }

    void SetDone() { m_IsDone = true; }
    void ResetElapsed() { m_Elapsed = 0.0f; }
    void SubtractElapsed(float seconds);

    QXIngameRenderProcessorType GetType() const { return m_Type; }
    bool IsDone() const { return m_IsDone; }
    float GetElapsed() const { return m_Elapsed; }
    QXIngameRenderProcessorData* GetData() const { return m_Data.get(); }

    virtual bool OnBegin(QXIngameRenderProcessorData& data) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;

protected:
    QXRenderBlock* GetRenderBlock(int tileId) const;
    void RefreshTileView(const QX3MBlockExtInfo* snapshot) const;
    const QXIngameRenderContext& Context() const { return m_Context; }

    explicit QXIngameRenderProcessor(QXIngameRenderProcessorType type) : m_Type(type) {}

private:
    QXIngameRenderProcessorType m_Type;
    bool m_IsDone = false;
    QXIngameRenderContext m_Context;
    float m_Elapsed = 0.0f;
    std::unique_ptr<QXIngameRenderProcessorData> m_Data;
};
