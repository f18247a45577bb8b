#pragma once

#include "app/messages/packets/QXMsgEndIngameStage.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/process/QXIngameProcessorType.h"
#include "puzzle/save/QXStageSaveCommandData.h"

#include <memory>
#include <unordered_map>
#include <vector>

class QX3MBlock;
class QX3MBoard;
class QXExecuteCommandInfo;
class QXInGameTurnController;
class QXIngameActorManager;
class QXIngameBlockProcess;
class QXIngameInfoData;
class QXIngameProcessor;
class QXIngameProcessorArgs;
class QXIngameProcessorFactory;
class QXIngameProcessor_InputIdle;
class QXIngameRenderProcess;
class QXIngameSettingData;
class QXPlayerInputController;
class QXRandom;

// The state machine of one stage. It owns one processor per state, switches
// when the current one is done and steps it while presentation is idle, so a
// move finishes on screen before the next rule is applied.
class QXIngameProcess {
public:
    using EndType = QXMessagePack::QXMsgEndIngameStage::EndType;

    static constexpr int ms_MaxStepsPerFrame = 10;

    QXIngameProcess();
    virtual ~QXIngameProcess();

    virtual float GetPlayingTime() const { return 0.0f; }
    virtual void SetPlayingTime(int /*seconds*/) {}
    virtual void OnUpdate() {}
    virtual bool OnInitialize() = 0;
    virtual void OnRelease() = 0;

    bool Initialize(QXIngameProcessorFactory& factory, QXIngameSettingData* settingData,
                    QXIngameActorManager* actorManager, QXIngameInfoData* infoData, QX3MBoard* board,
                    QXIngameBlockProcess* blockProcess, QXExecuteCommandInfo* commandInfo,
                    QXIngameRenderProcess* renderProcess, QXInGameTurnController* turnController,
                    QXPlayerInputController* inputController, QXRandom* random);
    // The references only; the in-game system hands them over this way when it
    // builds a process step by step.
    void SetReferences(QXIngameSettingData* settingData, QXIngameActorManager* actorManager,
                       QXIngameInfoData* infoData, QX3MBoard* board, QXIngameBlockProcess* blockProcess,
                       QXExecuteCommandInfo* commandInfo, QXIngameRenderProcess* renderProcess,
                       QXInGameTurnController* turnController, QXPlayerInputController* inputController,
                       QXRandom* random);
    void CreateProcessors(QXIngameProcessorFactory& factory);
    void ReleaseProcessors();
    void Release();
    // The references and the current processor, without exiting it.
    void ClearReferences();

    QXIngameProcessor* GetProcessor(QXIngameProcessorType type) const;
    bool ChangeProcessor(QXIngameProcessorType type, const QXIngameProcessorArgs* args);
    bool StartGame();
    void Update();
    void ExitCurrentProcessor();

    QXIngameProcessor* GetCurrentProcessor() const { return m_CurrentProcessor; }
    QXIngameProcessorType GetCurrentType() const;
    bool HasProcessor() const { return m_CurrentProcessor != nullptr; }
    bool IsResultGame() const;
    bool IsNotResultGame() const;
    bool IsInputIdle() const;
    bool IsPausable() const;

    // Commands, whatever processor is current: the input-idle processor
    // judges and applies them.
    void Swipe(int blockId, QXCellRegionType fromRegion, int fromX, int fromY, QXCellRegionType toRegion,
               int toX, int toY);
    void Rotate(int blockId);
    void BringBack();
    void Hint();
    void CancelDrag(int blockId);
    void AddMoveCount(int blockId);
    void AddRotateCount(int blockId);
    void UpdateFirstExactMatch(QXCellRegionType toRegion, int toX, int toY);

    void SaveProgress();
    void ClearProgress();
    // Queued: the in-game scene leaves the stage at the next message flush.
    static void SendEndStage(EndType endType);
    // Sent at once: the in-game scene starts the stage anew with the tile
    // views it has, with or without the stage's show clip.
    static void SendStartStage(std::unique_ptr<QXIngameSettingData> settingData, bool playShowAnimation);

    QXIngameProcessor_InputIdle* GetInputIdleProcessor() const { return m_InputIdleProcessor; }
    QX3MBoard* GetBoard() const { return m_Board; }
    QXIngameInfoData* GetInfoData() const { return m_InfoData; }
    QXIngameSettingData* GetSettingData() const { return m_SettingData; }
    QXExecuteCommandInfo* GetCommandInfo() const { return m_CommandInfo; }
    QXIngameRenderProcess* GetRenderProcess() const { return m_RenderProcess; }

private:
    void StepProcessor();

    QXIngameProcessor* m_CurrentProcessor = nullptr;
    std::unordered_map<int, std::unique_ptr<QXIngameProcessor>> m_ProcessorMap;
    QXPlayerInputController* m_PlayerInputController = nullptr;
    QXIngameActorManager* m_ActorManager = nullptr;
    QXIngameInfoData* m_InfoData = nullptr;
    QXIngameSettingData* m_SettingData = nullptr;
    QX3MBoard* m_Board = nullptr;
    QXIngameBlockProcess* m_BlockProcess = nullptr;
    QXIngameProcessor_InputIdle* m_InputIdleProcessor = nullptr;
    QXInGameTurnController* m_TurnController = nullptr;
    QXExecuteCommandInfo* m_CommandInfo = nullptr;
    QXRandom* m_Random = nullptr;
    QXIngameRenderProcess* m_RenderProcess = nullptr;
    // Reused by every save so that a save per move keeps its storage.
    std::vector<QXStageSaveCommandData> m_SaveCommandList;
};
