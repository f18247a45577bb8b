/*
 * Ties a stage's logic together: it owns the board, random generator, processes and render objects
 * through unique_ptr members and lends them out as raw pointers through its getters. The HUD,
 * tutorial, sound system, effect factory and setting data are held as plain pointers and belong to
 * others. Control comes in through Initialize, SetupStage, StartGame and then Update, while HUD
 * and developer buttons enter through their own handlers. Tutorial state sits in two flags and a
 * coordinate list next to the owned parts.
 */
#pragma once

#include "puzzle/math/QXCoordinate.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

// These types appear below only as pointers or unique_ptr arguments, so declarations are enough
// here. A source file that calls into one of them has to include its header.
class QX3MBoard;
class QXBlockMatchingFinder;
class QXCellPosCalculator;
class QXExecuteCommandInfo;
class QXIngameActorManager;
class QXIngameBlockProcess;
class QXIngameGradePointCalculator;
class QXIngameInfoData;
class QXIngameProcess;
class QXIngameRenderProcess;
class QXIngameSettingData;
class QXIngameSoundSystem;
class QXIngameStageLayout;
class QXInGameTurnController;
class QXInputCommandProcess;
class QXPlayerInputController;
class QXRandom;
class QXRenderBlockManager;
class QXTilePathPropInfo;
class QXTutorialSystem;
class QXUIEffectFactory;
class QXUIIngameMain;
// With no underlying type given, a scoped enum is an int, so GetCurrentProcessorType can return it
// by value from this declaration. Giving the definition another underlying type would clash with
// this line.
enum class QXIngameProcessorType;

// The root of one stage's logic. The in-game scene hands it the HUD, the
// tutorial, the sound system and the effect factory once, then sets up and
// starts stage after stage on the same board, generator and render objects,
// and drives it once per frame.
class QXIngameSystem {
public:
    QXIngameSystem();
    // Declared here but not defined inline, because destroying the unique_ptr members needs the
    // complete types, which this header does not have.
    ~QXIngameSystem();
    // The system is the single owner of its parts. Declaring the copy operations, even as deleted,
    // also suppresses the implicit moves, so pointers to the system are not upset by a relocation.
    QXIngameSystem(const QXIngameSystem&) = delete;
    QXIngameSystem& operator=(const QXIngameSystem&) = delete;

    // Without presentation the render tiles and the render process are made but
    // not bound to views: the stage plays headless.
    bool Initialize(QXUIIngameMain* ingameMain, QXTutorialSystem* tutorialSystem,
                    QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory,
                    bool isNoPresentation);
    // The setting data stays the caller's and must outlive the stage.
    void SetupStage(QXIngameSettingData* settingData);
    // Sets the flag and does no tutorial work itself; calling it twice is the same as calling it
    // once.
    void EnableTutorialUpdate() { m_IsTutorialUpdate = true; }
    void StartGame();
    // An exception thrown inside one frame loses the rest of that frame only.
    void Update();
    void Release();

    // Null at construction. The pointer is borrowed, so callers must not delete it.
    QXIngameSettingData* GetSettingData() const { return m_SettingData; }
    QXIngameProcessorType GetCurrentProcessorType() const;
    bool IsPlaying() const;
    bool IsInputIdle() const;
    bool IsWaitingForInput() const;

    void RestartStage();
    void RestartImmediately();
    void GiveUp();
    void SendStageAnalytics(bool cleared);
    std::vector<int32_t> GetMostMovedTiles() const;
    std::vector<int32_t> GetMostRotatedTiles() const;

    void SetTutorialFocus(bool on, const std::vector<QXCoordinate>& focusTiles,
                          const std::vector<QXCoordinate>& focusCells, float duration);
    void ClearTutorialFocus();
    void RefreshHintUI();

    // HUD buttons.
    void OnClickUndo();
    void OnClickHint();
    // Developer buttons.
    void StepSnapSize(bool up);
    void AssignSnapCounts(int spaceSnapCount, int boardSnapCount);
    void SetSnapSize(int snapSize);

    void ChangeToResultGame();
    bool IsResultGame() const;
    bool IsNotResultGame() const;
    // Empties the list but leaves m_IsTutorialFocus as it was, so an empty list does not by itself
    // mean that the focus is off.
    void ClearFocusCoordList() { m_FocusCoordList.clear(); }
    void UpdateTutorial();
    void ResetRender();
    void ReturnAllRenderTiles();

    // This getter and those below lend the object without giving up ownership. They return null
    // while the member is empty, and a pointer kept by a caller dangles once the system replaces
    // or destroys that part.
    QX3MBoard* GetBoard() const { return m_Board.get(); }
    QXRandom* GetRandom() const { return m_Random.get(); }
    QXIngameInfoData* GetInfoData() const { return m_InfoData.get(); }
    QXCellPosCalculator* GetCellPosCalculator() const { return m_CellPosCalculator.get(); }
    QXIngameActorManager* GetActorManager() const { return m_ActorManager.get(); }
    QXIngameGradePointCalculator* GetGradePointCalculator() const { return m_GradePointCalculator.get(); }
    QXIngameProcess* GetProcess() const { return m_Process.get(); }
    QXExecuteCommandInfo* GetCommandInfo() const { return m_CommandInfo.get(); }
    QXInputCommandProcess* GetInputCommandProcess() const { return m_InputCommandProcess.get(); }
    QXPlayerInputController* GetPlayerInputController() const { return m_PlayerInputController.get(); }
    QXIngameRenderProcess* GetRenderProcess() const { return m_RenderProcess.get(); }
    QXIngameBlockProcess* GetBlockProcess() const { return m_BlockProcess.get(); }
    QXRenderBlockManager* GetRenderBlockManager() const { return m_RenderBlockManager.get(); }
    bool IsTutorialFocus() const { return m_IsTutorialFocus; }

private:
    void ApplySetting(QXIngameSettingData* settingData);
    void CreateProcess();
    void ReleaseProcess();
    void ResetStage();
    void CopyStageInfo();
    void CreatePlayers();
    bool IsTutorialStart() const;
    void ScatterTiles(bool tutorialStart);
    void RestoreSavedProgress();
    void ApplyViews();
    float GetPlayingTime() const;
    bool IsOtherThanInputIdle() const;

    std::vector<QXCoordinate> m_FocusCoordList;
    // Borrowed, like the other raw pointers below: destroying the system leaves the objects they
    // point to alone.
    QXUIIngameMain* m_IngameMain = nullptr;
    QXUIEffectFactory* m_EffectFactory = nullptr;
    QXIngameSettingData* m_SettingData = nullptr;
    QXIngameSoundSystem* m_SoundSystem = nullptr;
    // Members still set at destruction go in reverse order of declaration. The layout goes first,
    // the board goes after the finder and the block, render and input processes below it, and this
    // process goes after the board. Moving a declaration changes that order.
    std::unique_ptr<QXIngameProcess> m_Process;
    std::unique_ptr<QXIngameInfoData> m_InfoData;
    std::unique_ptr<QXExecuteCommandInfo> m_CommandInfo;
    QXTutorialSystem* m_TutorialSystem = nullptr;
    std::unique_ptr<QXRandom> m_Random;
    std::unique_ptr<QXIngameActorManager> m_ActorManager;
    std::unique_ptr<QX3MBoard> m_Board;
    std::unique_ptr<QXTilePathPropInfo> m_TilePathPropInfo;
    std::unique_ptr<QXRenderBlockManager> m_RenderBlockManager;
    // The kinds of frame fault already logged.
    std::set<std::string> m_ReportedFaults;
    std::unique_ptr<QXBlockMatchingFinder> m_MatchingFinder;
    std::unique_ptr<QXIngameBlockProcess> m_BlockProcess;
    std::unique_ptr<QXIngameRenderProcess> m_RenderProcess;
    std::unique_ptr<QXPlayerInputController> m_PlayerInputController;
    std::unique_ptr<QXInputCommandProcess> m_InputCommandProcess;
    std::unique_ptr<QXIngameGradePointCalculator> m_GradePointCalculator;
    std::unique_ptr<QXInGameTurnController> m_TurnController;
    std::unique_ptr<QXCellPosCalculator> m_CellPosCalculator;
    std::unique_ptr<QXIngameStageLayout> m_Layout;
    bool m_IsTutorialFocus = false;
    bool m_IsTutorialUpdate = false;
};
