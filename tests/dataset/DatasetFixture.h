#pragma once

#include "app/single/SGT.h"
#include "tagdata/manager/QXTagManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The game's real data set: its text form read in place from the repository's
// assets, its binary form saved by the manager into a fresh folder, as the build does.
class DatasetFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QXTag::QXTagManager& Manager() { return *Module::SGT<QXTag::QXTagManager>::Instance(); }
    static std::filesystem::path TextFolder();
    // The text form in editor mode: every language of the string table.
    void LoadEditorText();
    void SaveBinarySet();
    void BootBinary(QXTag::TranslateType language);
    void BootText(QXTag::TranslateType language);

    std::filesystem::path m_Generated;
};
