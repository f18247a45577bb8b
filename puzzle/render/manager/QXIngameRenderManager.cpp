/*
 * Moves render records from a waiting list to running processors and recycles both through
 * per-type pools. Initialize fills the shared context, creates the task host and stocks the pools;
 * a record then goes from GetData through Push, waits until it is due, and is handed to a
 * processor, which UpdateRunning polls until it is done. EndRunning returns both to their pools.
 * Ownership travels by unique_ptr, so a record or processor sits in just one place at a time.
 */
#include "puzzle/render/manager/QXIngameRenderManager.h"

#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "puzzle/render/manager/QXIngameRenderCoroutineObject.h"
#include "puzzle/render/manager/QXIngameRenderFactory.h"
#include "puzzle/save/QXIngameInfoData.h"

#include <algorithm>
#include <string>

QXIngameRenderManager::QXIngameRenderManager() {
    m_WaitingData.reserve(ms_ListCapacity);
    m_RunningProcessors.reserve(ms_ListCapacity);
}

QXIngameRenderManager::~QXIngameRenderManager() {
    Release();
}

bool QXIngameRenderManager::Initialize(IQXIngameRenderProcess* renderProcess, QX3MBoard* board,
                                       QXRenderBlockManager* renderTileManager,
                                       QXCellPosCalculator* calculator, QXUIIngameMain* ingameMain,
                                       QXIngameActorManager* actorManager, QXRandom* random,
                                       QXIngameInfoData* infoData, QXIngameSoundSystem* soundSystem,
                                       QXUIEffectFactory* effectFactory, int mode) {
    // Makes a repeated Initialize start from empty lists and pools. It has to come first, since
    // Release also wipes the context filled below.
    Release();
    std::string name = "RenderManager CoroutineObject_";
    name += mode == 1 ? "MiniStage" : "Single";
    eng::Object* host = eng::Object::Create(std::move(name));
    m_TaskHostObject = eng::Ref<eng::Object>(host);

    m_Context.RenderProcess = renderProcess;
    m_Context.Board = board;
    m_Context.RenderBlockManager = renderTileManager;
    m_Context.CellPosCalculator = calculator;
    m_Context.IngameMain = ingameMain;
    m_Context.ActorManager = actorManager;
    m_Random = random;
    m_Context.InfoData = infoData;
    m_Context.SoundSystem = soundSystem;
    m_Context.EffectFactory = effectFactory;
    m_Context.TaskHost =
        eng::Ref<QXIngameRenderCoroutineObject>(host->AddComponent<QXIngameRenderCoroutineObject>());

    // Starts at 1 to pass over None and stops before MaxCount, so types 1 to 5 are stocked with
    // one processor and one record each. The context must be complete by now, because
    // CreateProcessor hands it to the processor's Initialize.
    for (int type = 1; type < static_cast<int>(QXIngameRenderProcessorType::MaxCount); ++type) {
        const auto renderType = static_cast<QXIngameRenderProcessorType>(type);
        PutProcessor(CreateProcessor(renderType));
        PutData(QXIngameRenderFactory::CreateData(renderType));
    }
    return true;
}

void QXIngameRenderManager::Release() {
    m_ProcessorCache.ForEach([](QXIngameRenderProcessor& processor) { processor.Release(); });
    m_ProcessorCache.Release();
    m_DataCache.Release();
    m_WaitingData.clear();
    for (const std::unique_ptr<QXIngameRenderProcessor>& processor : m_RunningProcessors) {
        processor->Release();
    }
    m_RunningProcessors.clear();
    // The host is reached through the context, so its tasks are stopped and its object destroyed
    // before the context is wiped. Both are tested for null because Release also runs at the start
    // of a first Initialize, when no host has been made.
    if (QXIngameRenderCoroutineObject* host = m_Context.TaskHost.Get()) {
        host->StopAllTasks();
    }
    if (eng::Object* object = m_TaskHostObject.Get()) {
        eng::Destroy(object);
    }
    m_TaskHostObject.Reset();
    m_Context = {};
    m_Random = nullptr;
}

void QXIngameRenderManager::Update() {
    // Running processors go first, so one started by UpdateWaiting gets its first Update on the
    // next call, not in the frame of its Begin.
    UpdateRunning();
    UpdateWaiting();
}

void QXIngameRenderManager::UpdateRunning() {
    std::size_t index = 0;
    while (index < m_RunningProcessors.size()) {
        m_RunningProcessors[index]->Update();
        if (m_RunningProcessors[index]->IsDone()) {
            // Erasing pulls the next processor into this index, so the index stays put; advancing
            // it would skip that one's Update this frame.
            EndRunning(index);
        } else {
            ++index;
        }
    }
}

void QXIngameRenderManager::UpdateWaiting() {
    std::size_t index = 0;
    while (index < m_WaitingData.size()) {
        QXIngameRenderProcessorData& data = *m_WaitingData[index];
        data.Tick();
        if (!data.IsDue()) {
            ++index;
            continue;
        }
        // The record is moved out and erased before it starts, so a push made during Begin cannot
        // disturb it. The size is read again each turn, so such a new record is ticked in this
        // same pass. Records due together start in the order they were pushed.
        std::unique_ptr<QXIngameRenderProcessorData> due = std::move(m_WaitingData[index]);
        m_WaitingData.erase(m_WaitingData.begin() + static_cast<std::ptrdiff_t>(index));
        StartProcessor(std::move(due));
    }
}

bool QXIngameRenderManager::Push(std::unique_ptr<QXIngameRenderProcessorData> data) {
    if (!data) {
        return false;
    }
    data->ResetElapsed();
    m_WaitingData.push_back(std::move(data));
    return true;
}

std::unique_ptr<QXIngameRenderProcessorData>
QXIngameRenderManager::GetData(QXIngameRenderProcessorType type) {
    std::unique_ptr<QXIngameRenderProcessorData> pooled = m_DataCache.Take(type);
    return pooled ? std::move(pooled) : QXIngameRenderFactory::CreateData(type);
}

void QXIngameRenderManager::PutData(std::unique_ptr<QXIngameRenderProcessorData> data) {
    if (!data) {
        return;
    }
    // Pooled records drop their delay, so the next user who sets none does not inherit the old
    // one.
    data->ResetDelay();
    m_DataCache.Put(std::move(data));
}

std::unique_ptr<QXIngameRenderProcessor>
QXIngameRenderManager::GetProcessor(QXIngameRenderProcessorType type) {
    std::unique_ptr<QXIngameRenderProcessor> pooled = m_ProcessorCache.Take(type);
    return pooled ? std::move(pooled) : CreateProcessor(type);
}

std::unique_ptr<QXIngameRenderProcessor>
QXIngameRenderManager::CreateProcessor(QXIngameRenderProcessorType type) {
    std::unique_ptr<QXIngameRenderProcessor> processor = QXIngameRenderFactory::CreateProcessor(type);
    if (processor) {
        processor->Initialize(type, m_Context);
    }
    return processor;
}

void QXIngameRenderManager::PutProcessor(std::unique_ptr<QXIngameRenderProcessor> processor) {
    if (processor) {
        m_ProcessorCache.Put(std::move(processor));
    }
}

bool QXIngameRenderManager::StartProcessor(std::unique_ptr<QXIngameRenderProcessorData> data) {
    if (!data) {
        return false;
    }
    std::unique_ptr<QXIngameRenderProcessor> processor = GetProcessor(data->GetType());
    if (!processor) {
        return false;
    }
    // Moving the unique_ptr leaves the processor where it is in memory, so this reference outlives
    // the move. The processor is listed before Begin and stays listed whatever Begin returns;
    // UpdateRunning takes it out once IsDone holds.
    QXIngameRenderProcessor& started = *processor;
    m_RunningProcessors.push_back(std::move(processor));
    return started.Begin(std::move(data));
}

void QXIngameRenderManager::Clear(bool keepTasks) {
    if (!keepTasks) {
        if (QXIngameRenderCoroutineObject* host = m_Context.TaskHost.Get()) {
            if (m_Context.InfoData != nullptr) {
                m_Context.InfoData->ClearResultHold();
            }
            host->StopAllTasks();
        }
    }
    ClearWaitingData();
    while (!m_RunningProcessors.empty()) {
        EndRunning(0);
    }
}

void QXIngameRenderManager::ClearWaitingData() {
    for (std::unique_ptr<QXIngameRenderProcessorData>& data : m_WaitingData) {
        PutData(std::move(data));
    }
    m_WaitingData.clear();
}

std::unique_ptr<QXIngameRenderProcessorData>
QXIngameRenderManager::RemoveData(const QXIngameRenderProcessorData* data) {
    // Matches by address, not by content. Push refuses null, so a null argument finds nothing and
    // gives null back.
    const auto found = std::find_if(m_WaitingData.begin(), m_WaitingData.end(),
                                    [data](const auto& waiting) { return waiting.get() == data; });
    if (found == m_WaitingData.end()) {
        return nullptr;
    }
    std::unique_ptr<QXIngameRenderProcessorData> removed = std::move(*found);
    m_WaitingData.erase(found);
    return removed;
}

float QXIngameRenderManager::GetMaxDelay() const {
    float largest = 0.0f;
    for (const std::unique_ptr<QXIngameRenderProcessorData>& data : m_WaitingData) {
        largest = std::max(largest, data->GetDelay());
    }
    return largest;
}

const QXIngameRenderProcessor* QXIngameRenderManager::GetRunning(std::size_t index) const {
    return index < m_RunningProcessors.size() ? m_RunningProcessors[index].get() : nullptr;
}

void QXIngameRenderManager::EndRunning(std::size_t index) {
    // The index must be valid. The processor leaves the list first; its record is pooled before
    // Finish runs, so Finish cannot count on having it, and the processor itself is pooled last,
    // once finished.
    std::unique_ptr<QXIngameRenderProcessor> processor = std::move(m_RunningProcessors[index]);
    m_RunningProcessors.erase(m_RunningProcessors.begin() + static_cast<std::ptrdiff_t>(index));
    PutData(processor->TakeData());
    processor->Finish();
    PutProcessor(std::move(processor));
}
