/*
 * Carries a stage's shared objects as plain pointers, which is why forward declarations are enough
 * here and no class header is pulled in. Copying the record copies the pointers and not the
 * objects, so processors holding copies act on the same board, info data and render process, while
 * a pointer replaced in one copy stays unnoticed in the others. Every pointer starts as null, so
 * code that uses one must either test it or rely on an earlier test.
 */
#pragma once

class QX3MBoard;
class QXBlockMatchingFinder;
class QXExecuteCommandInfo;
class QXInGameTurnController;
class QXIngameActorManager;
class QXIngameBlockProcess;
class QXIngameGradePointCalculator;
class QXIngameInfoData;
class QXIngameProcess;
class QXIngameRenderProcess;
class QXIngameSettingData;
class QXIngameSystem;
class QXInputCommandProcess;
class QXPlayerInputController;
class QXRandom;
class QXTutorialSystem;
class QXUIIngameMain;

// The stage objects every processor works on. The in-game system owns them all;
// the factory hands one copy of this record to each processor it makes.
struct QXIngameProcessorReferences {
    QXIngameSystem* m_IngameSystem = nullptr;
    QXIngameGradePointCalculator* m_GradePointCalculator = nullptr;
    QXIngameBlockProcess* m_BlockProcess = nullptr;
    QXPlayerInputController* m_PlayerInputController = nullptr;
    QXInputCommandProcess* m_InputCommandProcess = nullptr;
    QXIngameInfoData* m_InfoData = nullptr;
    QXIngameRenderProcess* m_RenderProcess = nullptr;
    QXIngameProcess* m_Process = nullptr;
    QX3MBoard* m_Board = nullptr;
    QXBlockMatchingFinder* m_MatchingFinder = nullptr;
    QXInGameTurnController* m_TurnController = nullptr;
    QXUIIngameMain* m_IngameMain = nullptr;
    QXRandom* m_Random = nullptr;
    QXIngameActorManager* m_ActorManager = nullptr;
    QXTutorialSystem* m_TutorialSystem = nullptr;
    QXExecuteCommandInfo* m_CommandInfo = nullptr;
    QXIngameSettingData* m_SettingData = nullptr;
};
