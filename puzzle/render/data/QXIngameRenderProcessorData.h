#pragma once

#include "puzzle/render/data/QXIngameRenderProcessorType.h"

// One thing for presentation to show, after how long. Records are pooled per
// type; a pooled record comes back with its delay reset and the rest as it was.
class QXIngameRenderProcessorData {
public:
    virtual ~QXIngameRenderProcessorData() = default;

    virtual void ResetDelay() { m_Delay = 0.0f; }

    QXIngameRenderProcessorType GetType() const { return m_Type; }
    float GetDelay() const { return m_Delay; }
    float GetElapsed() const { return m_Elapsed; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    void Tick();
    bool IsDue() const { return !(m_Delay > m_Elapsed); }
    void ResetElapsed() { m_Elapsed = 0.0f; }

protected:
    explicit QXIngameRenderProcessorData(QXIngameRenderProcessorType type) : m_Type(type) {}

private:
    float m_Delay = 0.0f;
    float m_Elapsed = 0.0f;
    QXIngameRenderProcessorType m_Type;
};
