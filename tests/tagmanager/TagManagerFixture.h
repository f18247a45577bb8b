#pragma once

#include "app/single/SGT.h"
#include "tagdata/manager/QXTagManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A manager over the small data set in data/: its text form read in place from
// the assets folder, its binary form saved by the manager into a fresh
// generated-resources folder, as the build does.
class TagManagerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QXTag::QXTagManager& Manager() { return *Module::SGT<QXTag::QXTagManager>::Instance(); }
    // The binary set of the text set, as the build makes it; the manager is left empty.
    void SaveBinarySet();
    // Root, string table and every category, one step per frame, in the given language.
    void BootBinary(QXTag::TranslateType language = QXTag::TranslateType::KOR);
    void BootText(QXTag::TranslateType language = QXTag::TranslateType::KOR);

    std::filesystem::path BinaryFile(const std::string& name) const;
    std::filesystem::path StageFile(uint32_t uid) const;
    bool Logged(const std::string& part) const;
    // A record in the text form, for comparing records of either source.
    static std::string Render(const QXTag::QXTagData& record);

    std::filesystem::path m_Generated;
    std::vector<std::string> m_Log;
};
