/*
 * Fixes the rules of the in-memory tag model and the class registry without reading or writing
 * files. The model tests cover ids and versions packed into integers, a root that finds categories
 * by name, and a map that keeps insertion order. The registry tests first call
 * QXTagDataConfigration::Initialize and then look up classes and containers by name.
 */
#include "meta/category/item/QXItemData.h"
#include "meta/category/item/QXItemData_Hint.h"
#include "meta/category/reward/QXRewardDropAssign.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/core/QXTagMap.h"
#include "tagdata/core/QXTagRootData.h"
#include "tagdata/core/QXTagUID.h"
#include "tagdata/game/QXTagDataConfigration.h"
#include "tagdata/meta/QXMetaDataManager.h"
#include "tagdata/meta/QXTagDataTypeManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace QXTag;

namespace {

std::vector<std::string> MemberNames(const QXMetaClassData& cls) {
    std::vector<std::string> names;
    for (const QXMetaData* member : cls.GetMembers()) {
        names.push_back(member->Name());
    }
    return names;
}

} // namespace

TEST(TagObjectModel, UidKeepsOnlyTheLowBitsOfTheNumber) {
    // The first argument fills the low byte and the number sits above it: 3 + 1 * 256 = 259.
    EXPECT_EQ(QXTagUID::MakeUid(3, 1), 259u);
    // The number keeps 24 bits, so bit 24 is dropped and 5 remains: 3 + 5 * 256 = 1283, the same
    // id as on the next line.
    EXPECT_EQ(QXTagUID::MakeUid(3, (1u << 24) + 5), 1283u);
    EXPECT_EQ(QXTagUID::MakeUid(3, 5), 1283u);
    EXPECT_EQ(QXVersionData::MakeVersion(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);

    QXTagUID uid;
    uid.SetNumber(7);
    // Unlike MakeUid, SetNumber throws on a number that is too large instead of cutting it, and
    // the old number stays.
    EXPECT_THROW(uid.SetNumber(0x0FFFFFFF), std::overflow_error);
    EXPECT_EQ(uid.Number(), 7u);
}

TEST(TagObjectModel, RootKeepsCategoriesByNameAndBumpsOnlyTheMinorByte) {
    QXTagRootData root("TagRoot");
    root.Initialize(TranslateType::ENG, false, 0);
    // The middle byte starts at 255 so that the next bump wraps it to 0. No carry may reach the 9
    // above it.
    root.SetVersionData(QXVersionData::MakeVersion(4, 255, 9));

    EXPECT_TRUE(root.AddCategory(std::make_unique<QXStageCategory>("StageCategory"), true));
    EXPECT_EQ(root.VersionData(), QXVersionData::MakeVersion(4, 0, 9));
    // A refused duplicate leaves the version alone even though the bump was asked for.
    EXPECT_FALSE(root.AddCategory(std::make_unique<QXStageCategory>("StageCategory"), true));
    EXPECT_EQ(root.VersionData(), QXVersionData::MakeVersion(4, 0, 9));
    EXPECT_FALSE(root.AddCategory(nullptr, false));

    EXPECT_EQ(root.GetCategoryCount(), 1);
    EXPECT_NE(root.GetCategoryAt(0), nullptr);
    EXPECT_EQ(root.GetCategoryAt(1), nullptr);
    EXPECT_EQ(root.GetCategoryAt(-1), nullptr);

    EXPECT_TRUE(root.RemoveCategory("StageCategory"));
    EXPECT_FALSE(root.RemoveCategory("StageCategory"));
    EXPECT_EQ(root.GetCategory("StageCategory"), nullptr);
    // Removal ends the lookup by name but keeps the entry in the name list, so that list is no
    // proof that a category is present.
    EXPECT_EQ(root.CategoryNameList(), std::vector<std::string>{"StageCategory"});
}

TEST(TagRegistry, DerivedClassStoresItsOwnFieldsFirst) {
    QXTagDataConfigration::Initialize();
    const auto& assign = QXRewardDropAssign::StaticTagClass();
    // The names are compared as an ordered list, so a class that put its base's members first
    // would fail even with the same set of names.
    EXPECT_EQ(MemberNames(assign),
              (std::vector<std::string>{"Datas", "UID", "Description", "DisplayName", "DisplayNameUID",
                                        "IconAtlas", "IconSprite", "RepeatMin", "RepeatMax"}));
    // A member may have no attribute, so Attribute() can be used without a null check only where
    // the member kind guarantees one.
    EXPECT_EQ(assign.GetMember("DisplayName")->Attribute(), nullptr);
    EXPECT_EQ(MemberNames(QXItemData_Hint::StaticTagClass()), MemberNames(QXItemData::StaticTagClass()));
}

TEST(TagRegistry, FindsClassesAndUsedContainersByFullName) {
    QXTagDataConfigration::Initialize();
    EXPECT_EQ(QXTagDataTypeManager::FindType("QXFieldCategory"), &QXFieldCategory::StaticTagClass().Type());
    const auto* list = QXTagDataTypeManager::FindType("List[QXFieldData]");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->TypeKind, QXTagTypeInfo::Kind::List);
    // Containers are known to the type registry alone; the class registry answers null for them.
    // Unknown and empty names also give null and do not throw.
    EXPECT_EQ(QXMetaDataManager::GetClassData("List[QXFieldData]"), nullptr);
    EXPECT_EQ(QXTagDataTypeManager::FindType("QXActorCategory"), nullptr);
    EXPECT_EQ(QXMetaDataManager::GetClassData(""), nullptr);
}

TEST(TagObjectModel, MapKeepsInsertionOrderAndRefusesDuplicateKeys) {
    QXTagMap<uint32_t, QXItemData> map;
    // The keys are deliberately unsorted: a map sorted by key would put 3 at index 0 and 12 at
    // index 2.
    for (uint32_t uid : {12u, 3u, 7u}) {
        auto item = std::make_unique<QXItemData>();
        item->UID = uid;
        EXPECT_TRUE(map.Add(item->UID, std::move(item)));
    }
    auto duplicate = std::make_unique<QXItemData>();
    duplicate->UID = 3;
    EXPECT_FALSE(map.Add(duplicate->UID, std::move(duplicate)));
    // A refused record stays with the caller; Add must not empty the pointer when the key is
    // taken.
    ASSERT_NE(duplicate, nullptr);
    ASSERT_EQ(map.Size(), 3u);
    EXPECT_EQ(map.At(0).first, 12u);
    EXPECT_EQ(map.At(2).first, 7u);
    EXPECT_EQ(map.Find(3)->UID, 3u);
    EXPECT_EQ(map.Find(4), nullptr);

    // A derived record keeps its own key: the record must not move before the key is read.
    auto hint = std::make_unique<QXItemData_Hint>();
    hint->UID = 40;
    EXPECT_TRUE(map.Add(hint->UID, std::move(hint)));
    EXPECT_EQ(map.Find(40)->UID, 40u);
}
