/*
 * Makes the processor object for a type and initialises it with the stored references, so
 * Initialize has to run before Create.
 */
#include "puzzle/process/QXIngameProcessorFactory.h"

#include "puzzle/process/QXIngameProcessor_InputIdle.h"
#include "puzzle/process/QXIngameProcessor_InputSetting.h"
#include "puzzle/process/QXIngameProcessor_ResultGame.h"
#include "puzzle/process/QXIngameProcessor_StartGame.h"

bool QXIngameProcessorFactory::Initialize(const QXIngameProcessorReferences& references) {
    m_References = references;
    return true;
}

std::unique_ptr<QXIngameProcessor> QXIngameProcessorFactory::Create(QXIngameProcessorType type) {
    std::unique_ptr<QXIngameProcessor> processor;
    switch (type) {
    case QXIngameProcessorType::StartGame:
        processor = std::make_unique<QXIngameProcessor_StartGame>();
        break;
    case QXIngameProcessorType::InputSetting:
        processor = std::make_unique<QXIngameProcessor_InputSetting>();
        break;
    case QXIngameProcessorType::InputIdle:
        processor = std::make_unique<QXIngameProcessor_InputIdle>();
        break;
    case QXIngameProcessorType::ResultGame:
        processor = std::make_unique<QXIngameProcessor_ResultGame>();
        break;
    default:
        // The process keeps this null and treats the type as having no processor.
        return nullptr;
    }
    // Gives the processor its type, which Enter checks arguments against and the process uses to
    // limit steps; until then it reports None.
    processor->Initialize(type, m_References);
    return processor;
}
