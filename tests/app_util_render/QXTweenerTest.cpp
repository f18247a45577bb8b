/*
 * Checks the helpers that set, play and reset the tweeners of an object, or of its whole subtree
 * when asked to recurse. Each test builds a small tree of objects with stopped tweeners, calls
 * QXTweener on the root, and compares the tweeners on the root with those further down. The
 * objects live in the shared world, which the fixture resets after each test.
 */
#include "app/util/render/QXTweener.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/tween/TweenPosition.h"
#include "toolkit/tween/TweenScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Module::Utils::QXTweener;

// Two stopped tweeners on the root, one on a child and one on an inactive grandchild.
struct Tree {
    Tree() {
        m_Root = eng::Object::Create("Root");
        m_Own = {m_Root->AddComponent<tk::TweenAlpha>(), m_Root->AddComponent<tk::TweenScale>()};
        eng::Object* child = eng::Object::Create("Child", m_Root);
        eng::Object* grandchild = eng::Object::Create("Grandchild", child);
        // Recursion has to reach inactive objects too, and this one shows whether it does.
        grandchild->SetActive(false);
        m_Below = {child->AddComponent<tk::TweenPosition>(), grandchild->AddComponent<tk::TweenAlpha>()};
        for (tk::Tweener* tweener : All()) {
            // Stopped at first, so that a tweener found enabled later can only have been turned on
            // by Play.
            tweener->SetEnabled(false);
        }
    }
    // The indices rely on both lists holding exactly two tweeners, those of the root first.
    std::vector<tk::Tweener*> All() const { return {m_Own[0], m_Own[1], m_Below[0], m_Below[1]}; }

    eng::Object* m_Root = nullptr;
    std::vector<tk::Tweener*> m_Own;
    std::vector<tk::Tweener*> m_Below;
};

class QXTweenerTest : public ::testing::Test {
protected:
    void TearDown() override { eng::World::Get().Reset(); }
};

TEST_F(QXTweenerTest, SettingsReachTheObjectsTweenersAndWhenRecursiveAllBelowIt) {
    for (const bool recursive : {false, true}) {
        SCOPED_TRACE(recursive ? "recursive" : "own");
        // A fresh tree for each pass, so values set in the first pass cannot satisfy the second.
        const Tree tree;
        QXTweener::SetDuration(tree.m_Root, recursive, 2.5f);
        QXTweener::SetDelay(tree.m_Root, recursive, 0.75f);
        for (tk::Tweener* tweener : tree.m_Own) {
            EXPECT_EQ(tweener->Duration(), 2.5f);
            EXPECT_EQ(tweener->Delay(), 0.75f);
        }
        for (tk::Tweener* tweener : tree.m_Below) {
            // Without recursion the tweeners below keep their defaults, a duration of 1 and a
            // delay of 0.
            EXPECT_EQ(tweener->Duration(), recursive ? 2.5f : 1.0f);
            EXPECT_EQ(tweener->Delay(), recursive ? 0.75f : 0.0f);
        }
    }
}

TEST_F(QXTweenerTest, PlayTurnsTheTweenersOnInTheDirectionAndResetGoesBackToItsStart) {
    const Tree tree;
    // The first flag is for recursion, the second for the forward direction: this plays the whole
    // tree in reverse.
    QXTweener::Play(tree.m_Root, true, false);
    for (tk::Tweener* tweener : tree.All()) {
        EXPECT_TRUE(tweener->Enabled());
        EXPECT_FALSE(tweener->IsForward());
    }
    QXTweener::ResetToBeginning(tree.m_Root, false);
    for (tk::Tweener* tweener : tree.m_Own) {
        // The factor runs from 0 to 1 in a forward play and from 1 to 0 in reverse, so the
        // beginning depends on the direction set by the last Play.
        EXPECT_EQ(tweener->Factor(), 1.0f) << "a reverse play starts at its end";
    }
    for (tk::Tweener* tweener : tree.m_Below) {
        // These are set to reverse as well, but the reset did not recurse, so their factor stays
        // at 0.
        EXPECT_EQ(tweener->Factor(), 0.0f);
    }
    // Forward again for the root alone; the child must keep the reverse direction from the first
    // call.
    QXTweener::Play(tree.m_Root, false, true);
    EXPECT_TRUE(tree.m_Own[0]->IsForward());
    EXPECT_FALSE(tree.m_Below[0]->IsForward());
}

TEST_F(QXTweenerTest, AMissingObjectIsIgnored) {
    const Tree tree;
    QXTweener::Play(nullptr, true, true);
    QXTweener::ResetToBeginning(nullptr, true);
    QXTweener::SetDelay(nullptr, true, 1.0f);
    QXTweener::SetDuration(nullptr, false, 1.0f);
    // Calls on a null object must not reach tweeners elsewhere in the world.
    for (tk::Tweener* tweener : tree.All()) {
        EXPECT_FALSE(tweener->Enabled());
        EXPECT_EQ(tweener->Duration(), 1.0f);
    }
}

} // namespace
