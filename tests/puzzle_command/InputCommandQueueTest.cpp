/*
 * Drives the input queue through a subclass that logs each command as type and tile id instead of
 * carrying it out. A command added directly waits for Update, while one given to the controller is
 * queued and run within the same call. The tests feed the queue from inside a running command, let
 * a command throw, and detach the controller. The last one checks the separate history used for
 * undo and its copy into the save records.
 */
#include "puzzle/command/QXExecuteCommandInfo.h"
#include "puzzle/command/QXInputCommandProcess.h"
#include "puzzle/command/QXPlayerInputController.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Logs what it would execute; a reaction may feed the queue while it runs.
class LoggingQueue : public QXInputCommandProcess {
public:
    void ExecuteCommand(const QXInputCommandData& command) override {
        m_Log += std::to_string(static_cast<int>(command.GetCommandType())) + ":" +
                 std::to_string(command.GetBlockID()) + " ";
        if (m_React) {
            // Taken out of the member before the call, because the reaction can lead to another
            // ExecuteCommand. Left in place, it would be called again from there, without end.
            auto react = std::move(m_React);
            react();
        }
    }
    std::string m_Log;
    std::function<void()> m_React;
};

TEST(InputCommandQueueTest, CommandsAddedWhileTheQueueRunsAreExecutedInTheSameRunExactlyOnce) {
    LoggingQueue queue;
    QXPlayerInputController input;
    input.Initialize(&queue);
    queue.AddCommand(QXInputCommandData::Create(QXInputCommandType::BringBack, 0, 0, 0, 0, 0, 0, 0));
    // A view that answers the first command with a swipe of its own, which
    // runs the queue again from inside the running one.
    queue.m_React = [&input] {
        input.SwipeBlock(4, QXCellRegionType::Space, 1, 2, QXCellRegionType::Board, 0, 0);
    };

    queue.Update();

    // BringBack is logged as 2 and a swipe as 0. The swipe follows in the same Update, and the
    // second Update adds nothing, so no command stays behind.
    EXPECT_EQ(queue.m_Log, "2:0 0:4 ");
    EXPECT_EQ(queue.GetCommandCount(), 0);
    queue.Update();
    EXPECT_EQ(queue.m_Log, "2:0 0:4 ");
}

TEST(InputCommandQueueTest, ACommandThatThrowsLosesItsRunButTheQueueKeepsWorking) {
    LoggingQueue queue;
    queue.AddCommand(QXInputCommandData::Create(QXInputCommandType::Hint, 0, 0, 0, 0, 0, 0, 0));
    // Waits behind the command that throws. It is missing from the final log, so the rest of a
    // failed run is dropped together with the command that failed.
    queue.AddCommand(QXInputCommandData::Create(QXInputCommandType::RotateBlock, 7, 0, 0, 0, 0, 0, 0));
    queue.m_React = [] { throw std::runtime_error("view failed"); };

    EXPECT_THROW(queue.Update(), std::runtime_error);
    EXPECT_EQ(queue.GetCommandCount(), 0) << "the failed run is not replayed";

    // Shows that the exception leaves no running state behind that would block later commands.
    queue.AddCommand(QXInputCommandData::Create(QXInputCommandType::RotateBlock, 5, 0, 0, 0, 0, 0, 0));
    queue.Update();
    EXPECT_EQ(queue.m_Log, "3:0 1:5 ");
}

TEST(InputCommandQueueTest, TheControllerRunsTheQueueAtOnceAndThenNothingIsLeft) {
    LoggingQueue queue;
    QXPlayerInputController input;
    input.Initialize(&queue);

    input.RotateBlock(3);
    input.SwipeBlock(1, QXCellRegionType::Board, 0, 0, QXCellRegionType::Space, 5, 6);

    // Nobody called Update here, so both entries come from the controller running the queue
    // itself.
    EXPECT_EQ(queue.m_Log, "1:3 0:1 ");
    EXPECT_EQ(queue.GetCommandCount(), 0);
    input.Release();
    input.RotateBlock(3);
    EXPECT_EQ(queue.m_Log, "1:3 0:1 ") << "a released controller feeds nothing";
}

TEST(ExecuteCommandInfoTest, PopsNewestFirstAndCopiesOldestFirstIntoTheSaveRecords) {
    QXExecuteCommandInfo history;
    history.Initialize();
    EXPECT_FALSE(history.PopCommand().has_value());
    history.AddCommand(QXExecuteCommandType::Swipe, 1, 2, 3, 2, 5, 6);
    history.AddCommand(QXExecuteCommandType::Rotate, 7, 0, 0, 0, 0, 0);

    // Starts longer than the history on purpose. CopyTo has to cut the list to two entries, or
    // blank records would be saved as moves.
    std::vector<QXStageSaveCommandData> records(5);
    history.CopyTo(records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].CommandType, 0);
    EXPECT_EQ(records[0].Value6, 6);
    EXPECT_EQ(records[1].CommandType, 1);
    EXPECT_EQ(records[1].Value1, 7);
    // Two commands make 2 the first index past the end, and both sides of the range give null.
    EXPECT_EQ(history.GetCommandAt(2), nullptr);
    EXPECT_EQ(history.GetCommandAt(-1), nullptr);

    EXPECT_EQ(history.PopCommand()->GetCommandType(), QXExecuteCommandType::Rotate);
    EXPECT_EQ(history.GetCommandCount(), 1);
}

} // namespace
