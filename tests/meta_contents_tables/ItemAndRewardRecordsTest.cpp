/*
 * Checks that item and reward factories turn an enum value into a record of the matching class,
 * and that an item table can be searched by type. For None and MaxCount the factories hand back
 * null, so the case tables pair each type with whether something is made, or with the expected
 * class name. Classes are compared through the type the record reports and through its TagClass
 * name. The lookup test fills a category by hand from the item factory and compares UIDs, since a
 * lookup returns plain pointers to records the table owns.
 */
#include "meta/category/item/QXItemCategory.h"
#include "meta/category/item/QXItemDataFactory.h"
#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropFactory.h"
#include "meta/category/reward/QXRewardDropRandom.h"
#include "tagdata/meta/QXMetaClassData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Reducing the records to UIDs in result order lets one EXPECT_EQ check both which items were
// found and their order.
std::vector<uint32_t> Uids(const std::vector<const QXItemData*>& items) {
    std::vector<uint32_t> uids;
    for (const QXItemData* item : items) {
        uids.push_back(item->UID);
    }
    return uids;
}

TEST(ItemRecords, ItemsOfATypeComeInTableOrder) {
    QXItemCategory items("Item");
    // The UIDs are out of numeric order on purpose: Hint has 7 before 1, so a result of {7, 1} can
    // come from insertion order but not from sorting by key.
    const std::pair<uint32_t, ItemType> table[] = {
        {7, ItemType::Hint}, {3, ItemType::Money}, {9, ItemType::None}, {1, ItemType::Hint}};
    for (const auto& [uid, type] : table) {
        // The factory makes nothing for None, so that record has to be a plain QXItemData;
        // otherwise the UID assignment below would dereference null.
        std::unique_ptr<QXItemData> item =
            type == ItemType::None ? std::make_unique<QXItemData>() : QXItemDataFactory::Create(type);
        // The UID is set before the move, because item is null once the table has taken it over.
        item->UID = uid;
        items.Datas.Add(uid, std::move(item));
    }
    struct Case {
        ItemType m_Type;
        std::vector<uint32_t> m_Uids;
    };
    for (const Case& c : {Case{ItemType::Hint, {7, 1}}, Case{ItemType::Money, {3}}, Case{ItemType::None, {9}},
                          Case{ItemType::MaxCount, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.m_Type));
        EXPECT_EQ(Uids(items.GetItemsByType(c.m_Type)), c.m_Uids);
    }
    // The two-argument overload appends and does not clear: the list already holds 3, and the Hint
    // items 7 and 1 go after it.
    std::vector<const QXItemData*> gathered = items.GetItemsByType(ItemType::Money);
    items.GetItemsByType(ItemType::Hint, gathered);
    EXPECT_EQ(Uids(gathered), (std::vector<uint32_t>{3, 7, 1}));
    EXPECT_TRUE(QXItemCategory("Empty").GetItemsByType(ItemType::Hint).empty());
}

TEST(ItemRecords, FactoryMakesTheClassOfEachItemType) {
    for (const auto& [type, made] :
         {std::pair{ItemType::Money, true}, std::pair{ItemType::Hint, true}, std::pair{ItemType::None, false},
          std::pair{ItemType::MaxCount, false}, std::pair{static_cast<ItemType>(-1), false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::unique_ptr<QXItemData> item = QXItemDataFactory::Create(type);
        // For the refused types null is the expected result, so the checks on the record itself
        // run only when one was made.
        ASSERT_EQ(item != nullptr, made);
        if (item) {
            EXPECT_EQ(item->GetItemType(), type);
            EXPECT_EQ(item->TagClass().FullName(),
                      type == ItemType::Money ? "QXItemData_Money" : "QXItemData_Hint");
        }
    }
}

TEST(RewardDropRecords, FactoryMakesEmptyTablesOfEachDropType) {
    for (const auto& [type, made] :
         {std::pair{RandomDropType::Assign, true}, std::pair{RandomDropType::Random, true},
          std::pair{RandomDropType::None, false}, std::pair{RandomDropType::MaxCount, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::unique_ptr<QXRewardDropBase> drop = QXRewardDropFactory::Create(42, type);
        ASSERT_EQ(drop != nullptr, made);
        if (!drop) {
            continue;
        }
        EXPECT_EQ(drop->UID, 42u);
        EXPECT_EQ(drop->GetDropType(), type);
        // The two drop classes keep different Datas, so the cast picks the branch. A drop of
        // neither class stops at the ASSERT_NE instead of being dereferenced.
        if (const auto* assign = dynamic_cast<const QXRewardDropAssign*>(drop.get())) {
            EXPECT_TRUE(assign->Datas.empty());
        } else {
            const auto* random = dynamic_cast<const QXRewardDropRandom*>(drop.get());
            ASSERT_NE(random, nullptr);
            EXPECT_TRUE(random->Datas.empty());
        }
    }
    EXPECT_EQ(QXRewardDropBase().GetDropType(), RandomDropType::None);
    EXPECT_TRUE(QXRewardDropFactory::CreateAssignGroup()->Datas.empty());
    EXPECT_TRUE(QXRewardDropFactory::CreateRandomGroup()->Datas.empty());
    const std::unique_ptr<QXRewardDropAssignItem> item = QXRewardDropFactory::CreateAssignItem();
    EXPECT_EQ(item->ItemRefUID, 0u);
    EXPECT_EQ(item->MinCount, 0);
}

TEST(RewardDropRecords, FactoryMakesTheClassOfEachRandomItemKind) {
    // A null m_Class marks a type for which nothing may be made. The names are spelled out because
    // they do not always follow the enum: WeaponPiece gives a class ending in Piece.
    struct Case {
        RandomDropItemType m_Type;
        const char* m_Class;
    };
    for (const Case& c :
         {Case{RandomDropItemType::Buff, "QXRewardDropRandomItemBuff"},
          Case{RandomDropItemType::Consume, "QXRewardDropRandomItemConsume"},
          Case{RandomDropItemType::Money, "QXRewardDropRandomItemMoney"},
          Case{RandomDropItemType::Weapon, "QXRewardDropRandomItemWeapon"},
          Case{RandomDropItemType::WeaponPiece, "QXRewardDropRandomItemPiece"},
          Case{RandomDropItemType::None, nullptr}, Case{RandomDropItemType::MaxCount, nullptr},
          Case{static_cast<RandomDropItemType>(-3), nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.m_Type));
        const std::unique_ptr<QXRewardDropRandomItemBase> item =
            QXRewardDropFactory::CreateRandomItem(c.m_Type);
        // After this line item and m_Class are either both set or both null, so FullName is never
        // compared with a null name.
        ASSERT_EQ(item != nullptr, c.m_Class != nullptr);
        if (item) {
            EXPECT_EQ(item->GetDropItemType(), c.m_Type);
            EXPECT_EQ(item->TagClass().FullName(), c.m_Class);
        }
    }
}

} // namespace
