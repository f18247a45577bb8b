#pragma once

#include "tests/ui_root/UIRootTest.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/single/SGT.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "ingame_view/board/QXUIBoard.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "tests/support/ScopedEnv.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// A board view cloned from its template over a board model drawn as text: '#'
// is a usable cell, '.' an unusable one, rows from the top. The shipped
// tunables are loaded. Setting a data-set stage up marks its new tiles as seen
// in the preferences: they, and every other data file, go to a folder of the test's own.
class BoardViewFixture : public UIRootTest {
protected:
    static constexpr int kSpaceSnapCount = 7;
    static constexpr int kBoardSnapCount = 9;

    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        m_DataDir = std::filesystem::temp_directory_path() / ("vorla-" + std::to_string(::getpid()) + "-" +
                                                              test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(m_DataDir);
        std::filesystem::create_directories(m_DataDir);
        eng::Paths::SetPersistentDataDir(m_DataDir);
        m_ConfigHome.emplace("XDG_CONFIG_HOME", (m_DataDir / "config").c_str());
        eng::Prefs::Reload();
        UIRootTest::SetUp();
        m_Properties = QXGamePropertyData::Create();
        ASSERT_NE(m_Properties, nullptr);
        Module::SGT<QXGamePropertyData>::Set(m_Properties);
        m_View = QXPrefabComponent::InstantiateResource<QXUIBoard>(QXUIBoard::TemplatePath);
        ASSERT_NE(m_View, nullptr);
        m_Model.Initialize();
        m_Calculator.Initialize(m_View->BlockParent(), &m_Model, nullptr);
    }
    void TearDown() override {
        Module::SGT<QXGamePropertyData>::Clear();
        UIRootTest::TearDown();
        eng::Prefs::Reload();
        eng::Paths::SetPersistentDataDir({});
        m_ConfigHome.reset();
        std::filesystem::remove_all(m_DataDir);
    }

    void Show(const std::vector<std::string>& rows, int snapSize = 8) {
        SetModel(rows, snapSize);
        m_View->Initialize(&m_Calculator, &m_Model, nullptr);
        m_View->SetBoardInfo(nullptr, &m_Model);
    }
    void SetModel(const std::vector<std::string>& rows, int snapSize) {
        const int height = static_cast<int>(rows.size());
        const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
        ASSERT_TRUE(m_Model.SetupBoard(width, height, kSpaceSnapCount, kBoardSnapCount));
        ASSERT_TRUE(m_Model.SetSnapSize(snapSize));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                m_Model.GetBoardCell(x, y)->m_UsableType =
                    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#'
                        ? QXCellUsableType::Usable
                        : QXCellUsableType::Unusable;
            }
        }
        m_Calculator.Refresh();
    }
    // Views ever made for the board's cells or corners: the free ones stay under their grid.
    static int ChildCount(const eng::Transform* grid) {
        return grid ? static_cast<int>(grid->ChildCount()) : -1;
    }

    std::filesystem::path m_DataDir;
    std::optional<ScopedEnv> m_ConfigHome;
    QXGamePropertyData* m_Properties = nullptr;
    QXUIBoard* m_View = nullptr;
    QX3MBoard m_Model;
    QXCellPosCalculator m_Calculator;
};
