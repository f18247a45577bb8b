/*
 * Maps a render type to a newly built object: one switch yields the processor that shows the
 * effect, the other the record that carries its input. The two switches list the same types and
 * have to stay in step, because the render manager fetches a record by type and later picks the
 * processor by that record's type. Nothing is pooled or initialised here; the caller gets sole
 * ownership and does both.
 */
#include "puzzle/render/manager/QXIngameRenderFactory.h"

#include "puzzle/render/data/QXIngameRenderProcessorData_PlaySound.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_ShowFireworks.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_StageStartDirect.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"
#include "puzzle/render/processor/QXIngameRenderProcessor_PlaySound.h"
#include "puzzle/render/processor/QXIngameRenderProcessor_RotateBlock.h"
#include "puzzle/render/processor/QXIngameRenderProcessor_ShowFireworks.h"
#include "puzzle/render/processor/QXIngameRenderProcessor_StageStartDirect.h"
#include "puzzle/render/processor/QXIngameRenderProcessor_SwipeBlock.h"

std::unique_ptr<QXIngameRenderProcessor>
QXIngameRenderFactory::CreateProcessor(QXIngameRenderProcessorType type) {
    switch (type) {
    case QXIngameRenderProcessorType::StageStartDirect:
        return std::make_unique<QXIngameRenderProcessor_StageStartDirect>();
    case QXIngameRenderProcessorType::PlaySound:
        return std::make_unique<QXIngameRenderProcessor_PlaySound>();
    case QXIngameRenderProcessorType::RotateBlock:
        return std::make_unique<QXIngameRenderProcessor_RotateBlock>();
    case QXIngameRenderProcessorType::SwpieBlock:
        return std::make_unique<QXIngameRenderProcessor_SwipeBlock>();
    case QXIngameRenderProcessorType::ShowFireWorks:
        return std::make_unique<QXIngameRenderProcessor_ShowFireworks>();
    // None, MaxCount and a value cast from an unlisted integer end here; the render manager tests
    // for null before it initialises or pools the result.
    default:
        return nullptr;
    }
}

// A new type needs a case here and in CreateProcessor; with only this one, its records could be
// handed out and queued, but StartProcessor would find no processor and show nothing.
std::unique_ptr<QXIngameRenderProcessorData>
QXIngameRenderFactory::CreateData(QXIngameRenderProcessorType type) {
    switch (type) {
    case QXIngameRenderProcessorType::StageStartDirect:
        return std::make_unique<QXIngameRenderProcessorData_StageStartDirect>();
    case QXIngameRenderProcessorType::PlaySound:
        return std::make_unique<QXIngameRenderProcessorData_PlaySound>();
    case QXIngameRenderProcessorType::RotateBlock:
        return std::make_unique<QXIngameRenderProcessorData_RotateBlock>();
    case QXIngameRenderProcessorType::SwpieBlock:
        return std::make_unique<QXIngameRenderProcessorData_SwipeBlock>();
    case QXIngameRenderProcessorType::ShowFireWorks:
        return std::make_unique<QXIngameRenderProcessorData_ShowFireworks>();
    default:
        return nullptr;
    }
}
