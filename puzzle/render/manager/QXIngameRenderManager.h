#pragma once

#include "engine/core/Ref.h"
#include "puzzle/render/QXIngameRenderContext.h"
#include "puzzle/render/data/QXIngameRenderProcessorDataCache.h"
#include "puzzle/render/processor/QXIngameRenderProcessorCache.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {
class Object;
}
class QXRandom;

// The queue between logic and presentation: render records wait out their
// delays, then each starts a pooled processor that shows it over frames.
// Records and processors are pooled per type, so steady play allocates nothing.
class QXIngameRenderManager {
public:
    static constexpr std::size_t ms_ListCapacity = 128;

    QXIngameRenderManager();
    ~QXIngameRenderManager();

    // mode 1 names the task host for a mini stage; the game passes 0.
    bool Initialize(IQXIngameRenderProcess* renderProcess, QX3MBoard* board,
                    QXRenderBlockManager* renderTileManager, QXCellPosCalculator* calculator,
                    QXUIIngameMain* ingameMain, QXIngameActorManager* actorManager, QXRandom* random,
                    QXIngameInfoData* infoData, QXIngameSoundSystem* soundSystem,
                    QXUIEffectFactory* effectFactory, int mode);
    void Release();

    void Update();
    void UpdateRunning();
    void UpdateWaiting();

    // False for no data.
    bool Push(std::unique_ptr<QXIngameRenderProcessorData> data);
    std::unique_ptr<QXIngameRenderProcessorData> GetData(QXIngameRenderProcessorType type);
    void PutData(std::unique_ptr<QXIngameRenderProcessorData> data);
    std::unique_ptr<QXIngameRenderProcessor> GetProcessor(QXIngameRenderProcessorType type);
    std::unique_ptr<QXIngameRenderProcessor> CreateProcessor(QXIngameRenderProcessorType type);
    void PutProcessor(std::unique_ptr<QXIngameRenderProcessor> processor);
    bool StartProcessor(std::unique_ptr<QXIngameRenderProcessorData> data);

    // Unless tasks are kept, the result hold is dropped and the processors'
    // tasks stop; then every waiting record and running processor is ended.
    void Clear(bool keepTasks);
    void ClearWaitingData();
    // Takes a record out of the queue, unshown and outside the pool.
    std::unique_ptr<QXIngameRenderProcessorData> RemoveData(const QXIngameRenderProcessorData* data);

    bool IsBusy() const { return !m_WaitingData.empty() || !m_RunningProcessors.empty(); }
    float GetMaxDelay() const;

    std::size_t WaitingCount() const { return m_WaitingData.size(); }
    std::size_t RunningCount() const { return m_RunningProcessors.size(); }
    const QXIngameRenderProcessor* GetRunning(std::size_t index) const;
    std::size_t PooledDataCount(QXIngameRenderProcessorType type) const { return m_DataCache.Count(type); }
    std::size_t PooledProcessorCount(QXIngameRenderProcessorType type) const {
        return m_ProcessorCache.Count(type);
    }
    QXIngameRenderCoroutineObject* GetTaskHost() const { return m_Context.TaskHost.Get(); }

private:
    void EndRunning(std::size_t index);

    QXIngameRenderContext m_Context;
    // The stage's seeded generator stays out of the processors' context: they
    // draw from the engine's random source, so presentation cannot shift a layout.
    QXRandom* m_Random = nullptr;
    eng::Ref<eng::Object> m_TaskHostObject;
    QXIngameRenderProcessorCache m_ProcessorCache;
    QXIngameRenderProcessorDataCache m_DataCache;
    std::vector<std::unique_ptr<QXIngameRenderProcessorData>> m_WaitingData;
    std::vector<std::unique_ptr<QXIngameRenderProcessor>> m_RunningProcessors;
};
