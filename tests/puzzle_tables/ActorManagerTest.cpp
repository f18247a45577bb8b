/*
 * Checks the actor list of QXIngameActorManager: an actor is handed over as a unique pointer, a
 * repeated id or a null is refused, and lookups by index, id or type give the stored actor or
 * null.
 */
#include "puzzle/actor/QXIngameActorManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QXIngameActor> Actor(const char* id) {
    auto actor = std::make_unique<QXIngameActor>();
    actor->Initialize(QXPlayerType::Me, id);
    return actor;
}

TEST(IngameActorManagerTest, KeepsOneActorPerIdAndFindsTheFirstMatch) {
    QXIngameActorManager manager;
    ASSERT_TRUE(manager.Initialize());
    ASSERT_TRUE(manager.AddActor(Actor("1")));
    EXPECT_FALSE(manager.AddActor(Actor("1")));
    ASSERT_TRUE(manager.AddActor(Actor("2")));
    EXPECT_FALSE(manager.AddActor(nullptr));

    EXPECT_EQ(manager.GetActorCount(), 2);
    // The refused calls leave no gap, so "2" sits at index 1 right behind "1".
    EXPECT_EQ(manager.GetMyActor(), manager.GetActorAt(0));
    EXPECT_EQ(manager.GetActorByID("2"), manager.GetActorAt(1));
    // Both actors are of type Me, so a lookup by type has to return the one added first.
    EXPECT_EQ(manager.GetActorByType(QXPlayerType::Me), manager.GetActorAt(0));
    EXPECT_EQ(manager.GetActorAt(2), nullptr);
    EXPECT_EQ(manager.GetActorAt(-1), nullptr);
    EXPECT_FALSE(manager.HasActorID("3"));
    EXPECT_FALSE(manager.HasActorType(QXPlayerType::MaxCount));
}

TEST(IngameActorManagerTest, ClearEmptiesTheListSoTheSameIdCanComeBack) {
    QXIngameActorManager manager;
    ASSERT_TRUE(manager.AddActor(Actor("1")));
    manager.Clear();
    EXPECT_EQ(manager.GetActorCount(), 0);
    EXPECT_EQ(manager.GetMyActor(), nullptr);
    EXPECT_TRUE(manager.AddActor(Actor("1")));
    manager.Reset();
    EXPECT_EQ(manager.GetMyActorID(), QXIngameActorManager::MyActorID);
    // The actor is dereferenced without a null check, so it must still be there after Reset.
    EXPECT_EQ(manager.GetMyActor()->GetLogicActor()->GetActorID(), "1");
}

} // namespace
