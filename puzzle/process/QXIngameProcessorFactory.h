#pragma once

#include "puzzle/process/QXIngameProcessorReferences.h"
#include "puzzle/process/QXIngameProcessorType.h"

#include <memory>

class QXIngameProcessor;

// Makes the processors of one process, each with the stage's references. It
// lives only while the in-game system builds a process.
class QXIngameProcessorFactory {
public:
    virtual ~QXIngameProcessorFactory() = default;

    bool Initialize(const QXIngameProcessorReferences& references);
    void Release() { m_References = {}; }
    // None for a type without a processor.
    virtual std::unique_ptr<QXIngameProcessor> Create(QXIngameProcessorType type);

    const QXIngameProcessorReferences& GetReferences() const { return m_References; }

private:
    QXIngameProcessorReferences m_References;
};
