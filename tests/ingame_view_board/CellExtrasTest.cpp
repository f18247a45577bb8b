/*
 * Checks the extras that hang on cells and corners: type objects made by a factory and held by a
 * cell's holder, the selection mode that lifts objects above a layer, and the corner shadow. The
 * holder creates a type object on first show, reuses it on later shows and, on Clear, keeps or
 * drops it according to the cache setting in the registered block properties. Selection mode is
 * tried on a small object tree parsed from text, the shadow on the fixture's board view.
 */
#include "BoardViewFixture.h"

#include "engine/core/Object.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame_view/board/QXUICellDecorateObject.h"
#include "ingame_view/board/extras/QXUIBlockSelectModeGroup.h"
#include "ingame_view/board/extras/QXUIBlockSelectModeObject.h"
#include "ingame_view/board/extras/QXUICellObjectEx.h"
#include "ingame_view/board/extras/QXUICellTypeObjectExFactory.h"
#include "ingame_view/board/extras/QXUICellTypeObjectEx_TutorialLocker.h"
#include "ingame_view/board/extras/QXUIIngameCellDecoShadow.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "toolkit/core/Panel.h"
#include "toolkit/tween/Tweener.h"
#include "toolkit/widgets/Sprite.h"

#include <gtest/gtest.h>

namespace {

// Adds to the board fixture what these tests need: clearing the registered block properties and
// building objects from template text.
class CellExtrasTest : public BoardViewFixture {
protected:
    // Runs after every test, including those that registered no block properties. The registration
    // is dropped before the base tears the scene down, the same order the base uses for its own
    // property data.
    void TearDown() override {
        Module::SGT<QXBlockPropertyData>::Clear();
        BoardViewFixture::TearDown();
    }

    // Returns null when the text does not parse, so callers check the result. The failure is
    // reported with EXPECT because gtest's ASSERT macros work only in functions returning void.
    eng::Object* Build(const char* text) {
        std::string error;
        m_Source = eng::ObjectTemplate::Parse(text, "Test/SelectMode", error);
        EXPECT_NE(m_Source, nullptr) << error;
        return m_Source ? eng::Instantiate(*m_Source) : nullptr;
    }

    // Holds the parsed template for the rest of the test, beyond the call that instantiates it;
    // another Build replaces it.
    std::unique_ptr<eng::ObjectTemplate> m_Source;
};

// Both ends of the enum, None and MaxCount, must give null, not an object. By path there are two
// further ways to get null: no such template, and a template that exists but lacks the type
// component.
TEST_F(CellExtrasTest, TheFactoryMakesATutorialLockerAndNothingElse) {
    const struct {
        QXUICellTypeObjectExType type;
        bool made;
    } cases[] = {{QXUICellTypeObjectExType::None, false},
                 {QXUICellTypeObjectExType::TutorialLocker, true},
                 {QXUICellTypeObjectExType::MaxCount, false}};
    for (const auto& c : cases) {
        QXUICellTypeObjectEx* object = QXUICellTypeObjectExFactory::Create(c.type);
        EXPECT_EQ(object != nullptr, c.made) << static_cast<int>(c.type);
        if (object) {
            EXPECT_EQ(object->CellTypeObjectExType(), c.type);
        }
    }
    EXPECT_EQ(QXUICellTypeObjectExFactory::CreateFromPath("Prefab/UI/Ingame/NoSuchCellType"), nullptr);
    EXPECT_EQ(QXUICellTypeObjectExFactory::CreateFromPath(QXUICellObjectEx::TemplatePath), nullptr)
        << "a template without a type object";
}

TEST_F(CellExtrasTest, ShowingATypeTwiceReusesItsObjectAndResetsItAgain) {
    QXUICellObjectEx* holder = QXUICellObjectEx::Create();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->Initialize());
    const eng::Transform* parent = holder->GetTransform().Find("TypeObjects");

    holder->ShowCellTypeObjectType(QXUICellTypeObjectExType::None);
    EXPECT_EQ(parent->ChildCount(), 0u) << "no object for None";

    holder->ShowCellTypeObjectType(QXUICellTypeObjectExType::TutorialLocker);
    auto* locker = holder->GetCellTypeObject<QXUICellTypeObjectEx_TutorialLocker>(
        QXUICellTypeObjectExType::TutorialLocker);
    ASSERT_NE(locker, nullptr);
    EXPECT_EQ(locker->GetTransform().Parent(), parent);
    EXPECT_TRUE(holder->IsShowCellTypeObjectType(QXUICellTypeObjectExType::TutorialLocker));
    // The lock's tween serves as a probe: its factor moves on with the frames and falls back to 0
    // when the object is reset.
    tk::Tweener* pulse = locker->GetTransform().Find("Lock")->GetObject().GetComponent<tk::Tweener>();
    EXPECT_TRUE(pulse->Enabled());
    Frames(20);
    // The factor must have clearly left 0, otherwise the check after the second show would prove
    // nothing.
    EXPECT_GT(pulse->Factor(), 0.2f);

    holder->ShowCellTypeObjectType(QXUICellTypeObjectExType::TutorialLocker);
    EXPECT_EQ(holder->GetCellTypeObject(QXUICellTypeObjectExType::TutorialLocker), locker);
    EXPECT_EQ(parent->ChildCount(), 1u);
    // Exact equality holds because no frame runs between the second show and this check.
    EXPECT_EQ(pulse->Factor(), 0.0f) << "reset again";

    holder->HideCellTypeObjectType(QXUICellTypeObjectExType::TutorialLocker);
    EXPECT_FALSE(holder->IsShowCellTypeObjectType(QXUICellTypeObjectExType::TutorialLocker));
    EXPECT_EQ(holder->GetCellTypeObject(QXUICellTypeObjectExType::TutorialLocker), locker) << "hidden, kept";
}

// With the cache on, Clear hides the type object and the holder can still return it; with it off,
// the object is destroyed and the holder forgets it. In both cases it no longer counts as shown.
TEST_F(CellExtrasTest, ClearingKeepsTypeObjectsOnlyWhileTileLooksAreCached) {
    QXBlockPropertyData* blockProperties =
        eng::Object::Create("BlockProperties")->AddComponent<QXBlockPropertyData>();
    Module::SGT<QXBlockPropertyData>::Set(blockProperties);
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached);
        blockProperties->SetUIBlockObjectCache(cached);
        // A fresh holder per pass, so nothing kept by the cached pass reaches the other one.
        QXUICellObjectEx* holder = QXUICellObjectEx::Create();
        holder->ShowCellTypeObjectType(QXUICellTypeObjectExType::TutorialLocker);
        QXUICellTypeObjectEx* locker = holder->GetCellTypeObject(QXUICellTypeObjectExType::TutorialLocker);
        // After Clear the plain pointer may refer to a destroyed object, so survival is read from
        // this Ref, once frames have run.
        const eng::Ref<QXUICellTypeObjectEx> kept(locker);
        holder->Clear();
        Frames();
        EXPECT_EQ(static_cast<bool>(kept), cached);
        EXPECT_EQ(holder->GetCellTypeObject(QXUICellTypeObjectExType::TutorialLocker) != nullptr, cached);
        EXPECT_FALSE(holder->IsShowCellTypeObjectType(QXUICellTypeObjectExType::TutorialLocker));
    }
}

TEST_F(CellExtrasTest, ASelectionModeLiftsOnlyFlaggedObjectsAboveTheLayerAndPutsThemBack) {
    // Three objects under Home cover the cases: Flagged and Unflagged name their own panel, Bare
    // names none. References are paths from the root, so "/Layer" is the child of Screen. The
    // Group starts inactive and lists all three.
    eng::Object* root = Build(R"({"name": "Screen", "children": [
        {"name": "Layer", "components": [{"type": "tk::Panel", "depth": 30}]},
        {"name": "Home", "children": [
            {"name": "Flagged", "position": [10, 20, 0], "components": [
                {"type": "tk::Panel", "depth": 5},
                {"type": "QXUIBlockSelectModeObject", "m_Panel": {"ref": "/Home/Flagged"}}]},
            {"name": "Unflagged", "components": [
                {"type": "tk::Panel", "depth": 7},
                {"type": "QXUIBlockSelectModeObject", "m_Panel": {"ref": "/Home/Unflagged"}}]},
            {"name": "Bare", "components": [{"type": "QXUIBlockSelectModeObject"}]}]},
        {"name": "Group", "active": false, "components": [{"type": "QXUIBlockSelectModeGroup",
            "m_ParentTransform": {"ref": "/Layer"},
            "m_SelectBlockModeObjectList": [{"ref": "/Home/Flagged"}, {"ref": "/Home/Unflagged"},
                                            {"ref": "/Home/Bare"}]}]}]})");
    ASSERT_NE(root, nullptr);
    eng::Transform& screen = root->GetTransform();
    screen.SetLocalPosition({100.0f, 0.0f, 0.0f});
    eng::Object& flagged = screen.Find("Home/Flagged")->GetObject();
    eng::Object& unflagged = screen.Find("Home/Unflagged")->GetObject();
    eng::Object& bare = screen.Find("Home/Bare")->GetObject();
    // The other two leave the flag untouched and are still lifted below, so it is on by default.
    unflagged.GetComponent<QXUIBlockSelectModeObject>()->SetUserSelectModeFlag(false);
    eng::Object& group = screen.Find("Group")->GetObject();
    // Read after the root was shifted, as the comparison below is in world space.
    const glm::vec3 place = flagged.GetTransform().Position();

    group.SetActive(true);
    group.GetComponent<QXUIBlockSelectModeGroup>()->SetActive(true);
    EXPECT_TRUE(group.ActiveSelf());
    EXPECT_EQ(flagged.GetTransform().Parent(), screen.Find("Layer"));
    EXPECT_EQ(flagged.GetTransform().Position(), place) << "in its place";
    // One above the layer's depth of 30, whatever the object had before; its own 5 must return
    // when the mode ends.
    EXPECT_EQ(flagged.GetComponent<tk::Panel>()->Depth(), 31);
    EXPECT_EQ(unflagged.GetTransform().Parent(), screen.Find("Home"));
    EXPECT_EQ(unflagged.GetComponent<tk::Panel>()->Depth(), 7);
    EXPECT_EQ(bare.GetTransform().Parent(), screen.Find("Layer")) << "moves but keeps no depth";

    // Leaving the mode also switches the group's own object off, and each lifted object goes back
    // to its former parent.
    group.GetComponent<QXUIBlockSelectModeGroup>()->SetActive(false);
    EXPECT_FALSE(group.ActiveSelf());
    EXPECT_EQ(flagged.GetTransform().Parent(), screen.Find("Home"));
    EXPECT_EQ(flagged.GetComponent<tk::Panel>()->Depth(), 5);
    EXPECT_EQ(bare.GetTransform().Parent(), screen.Find("Home"));
}

TEST_F(CellExtrasTest, ACornerShadowTakesItsOffsetAndColourWhenItShows) {
    Show({"##"});
    const tk::Sprite* shadow = m_View->GetCellDecoObject(0, 0)
                                   ->GetTransform()
                                   .Find("Shadow")
                                   ->GetObject()
                                   .GetComponent<tk::Sprite>();
    // The expected offset and colour are the loaded game properties themselves, so changed
    // tunables do not break the test.
    EXPECT_EQ(shadow->GetTransform().LocalPosition(), m_Properties->m_IngameCellDecoShadowLocalPos);
    EXPECT_EQ(shadow->Color(), m_Properties->m_IngameCellDecoShadowColor);
    // Corner (0, 0) has only the cell below right, mask 1 + 2 + 4 = 7. The shadow is a separate
    // sprite and has to take over the picture chosen for that mask.
    EXPECT_EQ(shadow->SpriteName(), "CellDeco_RTLTLB") << "the corner piece's own picture";
}

} // namespace
