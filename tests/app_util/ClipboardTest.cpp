/*
 * Checks that the board object and both pairs of helper functions share one buffer: text written
 * through one is read through another, multi-byte UTF-8 comes back unchanged, and an empty text
 * replaces the old one.
 */
#include "app/util/ClipboardHelper.h"
#include "app/util/QXStandardClipboardBoard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ClipboardTest, EveryFormReachesTheSameCopyBuffer) {
    std::unique_ptr<IQXClipboardBoard> board = std::make_unique<QXStandardClipboardBoard>();
    board->SetText("stage 12 \xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80");
    EXPECT_EQ(Module::ClipboardHelper::GetTextByPaste(),
              "stage 12 \xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80");
    Module::ClipboardHelper::SetTextByCopy("report id 7");
    EXPECT_EQ(board->GetText(), "report id 7");
    Module::ClipboardHelper::SetText("");
    EXPECT_EQ(Module::ClipboardHelper::GetText(), "");
}

} // namespace
