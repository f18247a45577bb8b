/*
 * Builds a small, fully wired puzzle stage and drives it frame by frame, so that tests can send
 * input and compare the state before and after. SetUp fills the settings and the board, binds the
 * helpers to them and ends with BuildProcess, which connects process, command queue and input
 * controller by raw pointers to the fixture's members. Input enters through the controller or
 * straight into the queue, and Frame then runs the queue before the process. Derived fixtures
 * change presentation and timing by overriding RenderProcess, AdvanceTime and AfterProcess.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/time/Time.h"
#include "puzzle/block/QXIngameBlockProcess.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/command/QXExecuteCommandInfo.h"
#include "puzzle/command/QXInputCommandProcess.h"
#include "puzzle/command/QXPlayerInputController.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/process/QXInGameProcessSingle.h"
#include "puzzle/process/QXIngameProcessor.h"
#include "puzzle/process/QXIngameProcessorFactory.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"
#include "screens/tutorial/QXTutorialSystem.h"
#include "tests/meta_contents/ContentsFixture.h"

#include <memory>
#include <string>

class QXUIIngameMain;

// A 3 x 1 stage with a road across it: tile 0 (road to the right) lies on its
// cell, tile 1 (road through) and tile 2 (road from the left, turned a
// quarter) wait in a 6 x 3 scatter grid of single-cell tiles. Swiping 1 and 2
// onto their cells and turning 2 three times solves it. The save store and the
// contents processor are real; presentation is the render process given.
class StageTest : public ContentsTest {
public:
    using Type = QXIngameProcessorType;

    // The order matters: the base fixture and the global time, screen and local data come first,
    // then the settings, then the board, and last the objects that take pointers to them.
    // RenderProcess() is already called in here, so an override must be able to return its object
    // by then.
    void SetUp() override {
        ContentsTest::SetUp();
        eng::Time::Reset();
        eng::Screen::SetSize(720, 1280);
        QXIngameLocalData::Initialize();

        m_Setting.FieldUID = 7;
        m_Setting.FieldLevel = 3;
        m_Setting.FieldType = QXFieldType::Normal;
        QXIngameSettingStageMapInfo& map = *m_Setting.StageMapInfo;
        map.StageMapUID = 3003;
        map.BorderSizeX = 3;
        map.BorderSizeY = 1;
        map.SnapSize = 10;
        map.UseSnapCount_Space = 1;
        map.UseSnapCount_Board = 2;
        m_Info.SetFieldInfo(m_Setting.FieldUID, m_Setting.FieldLevel, m_Setting.FieldType);
        m_Info.SetStageMapUID(map.StageMapUID);
        // A fixed seed keeps each run the same.
        m_Random.SetSeed(99);

        m_Board.Initialize();
        // These numbers repeat the map info above, 3 by 1 cells with snap counts 1 and 2 and then
        // snap size 10, so a change in one place needs the same change in the other.
        m_Board.SetupBoard(3, 1, 1, 2);
        m_Board.SetupSpace(6, 3, 10);
        const QXBlockKindType kinds[] = {QXBlockKindType::T_001, QXBlockKindType::T_002,
                                         QXBlockKindType::T_003};
        // Tile i is the answer for board cell i, unturned: cell 2 expects the kind of tile 2 at
        // CW_0. Tests can therefore use a tile's id as its target column.
        for (int i = 0; i < 3; ++i) {
            QX3MCell* cell = m_Board.GetBoardCellByIndex(i);
            cell->m_UsableType = QXCellUsableType::Usable;
            cell->SetExpected(kinds[i], QXBlockRotateType::CW_0);
            Tile(i).m_Kind = kinds[i];
        }
        Tile(0).SetEdge(QXBlockDirType::Right, QXBlockTileType::Road);
        Tile(1).SetEdge(QXBlockDirType::Left, QXBlockTileType::Road);
        Tile(1).SetEdge(QXBlockDirType::Right, QXBlockTileType::Road);
        Tile(2).SetEdge(QXBlockDirType::Left, QXBlockTileType::Road);
        // One quarter turn is already made, so three more complete the circle: 1 + 3 = 4 quarters,
        // which is CW_0 again.
        Tile(2).m_Rotation = QXBlockRotateType::CW_90;
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(0, 0), &Tile(0), m_Board);
        QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(0, 0), &Tile(1), m_Board);
        QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(2, 0), &Tile(2), m_Board);

        m_Finder.Initialize(&m_Board);
        m_Blocks.Initialize(&m_Board, &m_Info, RenderProcess(), &m_Finder);
        m_History.Initialize();
        m_Tutorial.Initialize(nullptr);
        BuildProcess();
    }

    // The queue goes before the process because it holds a raw pointer to it. The base fixture,
    // set up first, is torn down last.
    void TearDown() override {
        m_Tutorial.Release();
        m_Queue.Release();
        m_Process->Release();
        QXIngameLocalData::Release();
        eng::Screen::Reset();
        eng::Time::Reset();
        ContentsTest::TearDown();
    }

    // Null means a stage without presentation. SetUp and BuildProcess both ask for the pointer, so
    // an override has to return the same object each time.
    virtual QXIngameRenderProcess* RenderProcess() { return nullptr; }

    // Replaces m_Process, so the queue is bound again at the end; otherwise it would keep a
    // pointer to the destroyed process. The factory is a local that only serves the Initialize
    // call.
    void BuildProcess() {
        m_Process = std::make_unique<QXInGameProcessSingle>();
        QXIngameProcessorReferences references;
        references.m_BlockProcess = &m_Blocks;
        references.m_PlayerInputController = &m_Input;
        references.m_InputCommandProcess = &m_Queue;
        references.m_InfoData = &m_Info;
        references.m_RenderProcess = RenderProcess();
        references.m_Process = m_Process.get();
        references.m_Board = &m_Board;
        references.m_MatchingFinder = &m_Finder;
        references.m_Random = &m_Random;
        references.m_TutorialSystem = &m_Tutorial;
        references.m_CommandInfo = &m_History;
        references.m_SettingData = &m_Setting;
        // Read once per build, so a derived fixture has to set it before it calls
        // StageTest::SetUp.
        references.m_IngameMain = m_IngameMainForProcessors;
        QXIngameProcessorFactory factory;
        factory.Initialize(references);
        m_Process->Initialize(factory, &m_Setting, nullptr, &m_Info, &m_Board, &m_Blocks, &m_History,
                              RenderProcess(), nullptr, &m_Input, &m_Random);
        factory.Release();
        m_Queue.Initialize(m_Process.get());
        m_Input.Initialize(&m_Queue);
    }

    // One frame in the in-game system's order: queued commands, then the process.
    void Frame() {
        // Time moves first, so that queue and process see the same moment. The queue runs before
        // the process, which lets a command queued between frames take effect in the very next
        // one.
        AdvanceTime();
        m_Queue.Update();
        m_Process->Update();
        m_Process->OnUpdate();
        AfterProcess();
    }
    // An override replaces this step rather than adding to it, so time is not advanced twice in a
    // frame.
    virtual void AdvanceTime() { eng::Time::Advance(0.1); }
    virtual void AfterProcess() {}
    // Into InputIdle the way the game gets there: through a save and a judgement.
    void EnterIdle() {
        // Five frames are the limit, so a stage that never reaches idle fails instead of hanging.
        // ASSERT leaves only this helper, and the calling test runs on after a failure.
        m_Process->ChangeProcessor(Type::InputSetting, nullptr);
        for (int i = 0; i < 5 && m_Process->GetCurrentType() != Type::InputIdle; ++i) {
            Frame();
        }
        ASSERT_EQ(m_Process->GetCurrentType(), Type::InputIdle);
    }

    void Swipe(int id, QXCellRegionType fromRegion, int fromX, int fromY, QXCellRegionType toRegion, int toX,
               int toY) {
        m_Input.SwipeBlock(id, fromRegion, fromX, fromY, toRegion, toX, toY);
    }
    // The start is read from the tile itself, so the call works wherever the tile lies now. The
    // row is 0 because the board has one row: right after SetUp, SwipeToBoard(1, 1) moves tile 1
    // from space (0, 0) to board (1, 0).
    void SwipeToBoard(int id, int toX) {
        const QX3MBlock& tile = Tile(id);
        Swipe(id, tile.m_Region, tile.m_Cell.x, tile.m_Cell.y, QXCellRegionType::Board, toX, 0);
    }
    // Goes straight into the queue, past the input controller, and is worked off by the next
    // Frame().
    void QueueUndo() {
        m_Queue.AddCommand(QXInputCommandData::Create(QXInputCommandType::BringBack, 0, 0, 0, 0, 0, 0, 0));
    }
    void QueueHint() {
        m_Queue.AddCommand(QXInputCommandData::Create(QXInputCommandType::Hint, 0, 0, 0, 0, 0, 0, 0));
    }

    // The pointer is not checked, so the id must belong to a tile of the board.
    QX3MBlock& Tile(int id) { return *m_Board.GetBlockById(id); }

    // Every tile's place, turn and counters, the board cells' tiles and the
    // stage counters: what an undo has to put back.
    std::string Layout() {
        // Enums are written as numbers and an empty cell as its id -1, so the board part reads
        // "cells 0 -1 -1" after SetUp. Comparing two such strings shows at once which tile or
        // counter differs.
        std::string text;
        for (int id = 0; id < m_Board.BlockCount(); ++id) {
            const QX3MBlock& tile = Tile(id);
            text += std::to_string(id) + "@" + std::to_string(static_cast<int>(tile.m_Region)) + "(" +
                    std::to_string(tile.m_Cell.x) + "," + std::to_string(tile.m_Cell.y) + ")r" +
                    std::to_string(static_cast<int>(tile.m_Rotation)) + " m" +
                    std::to_string(tile.m_MoveCount) + " t" + std::to_string(tile.m_RotateCount) + "; ";
        }
        text += "cells";
        for (int i = 0; i < m_Board.BoardCellCount(); ++i) {
            text += " " + std::to_string(m_Board.GetBoardCellByIndex(i)->m_BlockId);
        }
        text += "; moves " + std::to_string(m_Info.GetTotalMoveCount()) + " turns " +
                std::to_string(m_Info.GetTotalRotateCount());
        return text;
    }

    QX3MBoard m_Board;
    QXIngameInfoData m_Info;
    QXExecuteCommandInfo m_History;
    QXBlockMatchingFinder m_Finder;
    QXIngameBlockProcess m_Blocks;
    QXTutorialSystem m_Tutorial;
    QXIngameSettingData m_Setting;
    QXRandom m_Random;
    // Declared after the board, info and helpers it points to, and members are destroyed in
    // reverse order, so those outlive it.
    std::unique_ptr<QXInGameProcessSingle> m_Process;
    QXInputCommandProcess m_Queue;
    QXPlayerInputController m_Input;
    QXUIIngameMain* m_IngameMainForProcessors = nullptr;
};
