#pragma once

#include "tests/ui_root/UIRootTest.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/single/SGT.h"
#include "engine/core/Transform.h"
#include "ingame_view/board/QXUIBoard.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"

#include <string>
#include <vector>

// A board view cloned from its template over a board model drawn as text: '#'
// is a usable cell, '.' an unusable one, rows from the top. The shipped
// tunables are loaded.
class BoardViewFixture : public UIRootTest {
protected:
    static constexpr int kSpaceSnapCount = 7;
    static constexpr int kBoardSnapCount = 9;

    void SetUp() override {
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

    QXGamePropertyData* m_Properties = nullptr;
    QXUIBoard* m_View = nullptr;
    QX3MBoard m_Model;
    QXCellPosCalculator m_Calculator;
};
