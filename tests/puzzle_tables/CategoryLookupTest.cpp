/*
 * Checks that the skill, AI and actor tables find a record by its UID, and that the actor table,
 * unlike the skill table, is not registered with the tag data type manager.
 */
#include "puzzle/tables/QXAICategory.h"
#include "puzzle/tables/QXActorCategory.h"
#include "puzzle/tables/QXSkillCategory.h"
#include "tagdata/game/QXTagDataConfigration.h"
#include "tagdata/meta/QXTagDataTypeManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template <typename Category, typename Record> void ExpectLookupByUid() {
    Category category;
    auto record = std::make_unique<Record>();
    record->UID = 42;
    // Taken before the move, which leaves the unique pointer null; comparing addresses shows that
    // the table returns the very record it was given.
    Record* kept = record.get();
    ASSERT_TRUE(category.Datas.Add(42, std::move(record)));
    EXPECT_EQ(category.GetData(42), kept);
    EXPECT_EQ(category.GetData(43), nullptr);
}

TEST(CategoryLookupTest, TablesAnswerTheirRecordByUidOrNone) {
    ExpectLookupByUid<QXSkillCategory, QXSkillData>();
    ExpectLookupByUid<QXAICategory, QXAIData>();
    ExpectLookupByUid<QXActorCategory, QXActorData>();
}

TEST(CategoryLookupTest, TheActorTableIsNamedButUnknownToTheReaders) {
    EXPECT_EQ(QXActorCategory().GetName(), "ActorCategory");
    QXTag::QXTagDataConfigration::Initialize();
    EXPECT_EQ(QXTag::QXTagDataTypeManager::FindType("QXActorCategory"), nullptr);
    EXPECT_EQ(QXTag::QXTagDataTypeManager::FindType("QXActorData"), nullptr);
    // This lookup must succeed, or the two nulls above could simply come from an empty registry.
    EXPECT_NE(QXTag::QXTagDataTypeManager::FindType("QXSkillCategory"), nullptr);
}

} // namespace
