/*
 * Switches the loading screen between kinds and checks the loading object each switch leaves,
 * along with its progress bar, pre-loading cover and key handling. SetLoadingType picks a picture
 * for the kind and builds the loading object from it; progress and the show animation then act on
 * that object. A kind without pictures has its type stored but builds nothing. Dropped objects
 * leave the screen at once and are destroyed by the time a frame has run.
 */
#include "tests/ui_loading/LoadingPictures.h"
#include "tests/ui_root/UIRootTest.h"

#include "app/input/QXInputHelper.h"
#include "engine/core/Transform.h"
#include "toolkit/core/Widget.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/ProgressBar.h"
#include "ui/loading/QXUILoading.h"
#include "ui/loading/QXUILoadingObject.h"

#include <map>
#include <string>

namespace {

class QXUILoadingTest : public UIRootTest {
protected:
    void SetUp() override {
        UIRootTest::SetUp();
        m_Loading = QXUILoading::Create();
        ASSERT_NE(m_Loading, nullptr);
    }
    // Looks below the current loading object, so a kind with pictures must be set first. A path
    // that does not exist gives null.
    eng::Object* Find(const char* path) const {
        eng::Transform* t = m_Loading->LoadingObject()->GetTransform().Find(path);
        return t != nullptr ? &t->GetObject() : nullptr;
    }
    tk::ProgressBar* Progress() const { return Find("Content/Progress")->GetComponent<tk::ProgressBar>(); }

    QXUILoading* m_Loading = nullptr;
};

TEST_F(QXUILoadingTest, TheLogoLoadingShowsItsProgressAndARepeatOnlyResetsIt) {
    EXPECT_EQ(QXUILoading::Get(), m_Loading);
    m_Loading->SetLoadingType(QXLoadingGroupType::Logo);
    QXUILoadingObject* logo = m_Loading->LoadingObject();
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(Find("Content/Progress")->ActiveSelf());
    // rfind with position 0 can match only at the start, which makes this a prefix test whatever
    // version follows.
    EXPECT_EQ(Find("Content/Version")->GetComponent<tk::Label>()->Text().rfind("version ", 0), 0u);
    m_Loading->SetLoadingProgress(0.6f);
    EXPECT_FLOAT_EQ(Progress()->Value(), 0.6f);
    // Progress above 1 is held at 1, so the bar shows full.
    m_Loading->SetLoadingProgress(7.0f);
    EXPECT_FLOAT_EQ(Progress()->Value(), 1.0f);

    m_Loading->SetLoadingType(QXLoadingGroupType::Logo);
    EXPECT_EQ(m_Loading->LoadingObject(), logo) << "the same kind keeps its loading object";
    EXPECT_FLOAT_EQ(Progress()->Value(), 0.0f);
    EXPECT_FLOAT_EQ(m_Loading->GetShowAnimationDuration(), 0.5f);
    EXPECT_FLOAT_EQ(m_Loading->GetHideAnimationDuration(), 0.5f);
    EXPECT_TRUE(m_Loading->PlayShowAnimation());
}

TEST_F(QXUILoadingTest, AfterTheIntroLoadingIsDroppedTheNextIntroBuildsAFreshOne) {
    m_Loading->SetLoadingType(QXLoadingGroupType::Intro);
    // The Ref tells whether the object is still alive, which a plain pointer could not do after
    // the destruction below.
    eng::Ref<QXUILoadingObject> first = m_Loading->LoadingObject();
    ASSERT_TRUE(first);
    EXPECT_FALSE(Find("Content/Progress")->ActiveSelf());
    EXPECT_FALSE(Find("Content/IntroBG")->ActiveSelf());

    m_Loading->DestroyIntroLoadingObject();
    EXPECT_EQ(m_Loading->LoadingType(), QXLoadingGroupType::None);
    EXPECT_EQ(m_Loading->LoadingObject(), nullptr);
    Frames();
    EXPECT_FALSE(first) << "the old loading object is destroyed";

    m_Loading->SetLoadingType(QXLoadingGroupType::Intro);
    EXPECT_NE(m_Loading->LoadingObject(), nullptr);
}

// The requested kind is still stored as the loading type, while animations report false and
// durations are zero. Progress calls must cope with the absent loading object.
TEST_F(QXUILoadingTest, AKindWithoutLoadingPicturesLeavesNoLoadingObject) {
    m_Loading->SetLoadingType(QXLoadingGroupType::FieldToSingle);
    EXPECT_EQ(m_Loading->LoadingObject(), nullptr);
    EXPECT_FALSE(m_Loading->PlayShowAnimation());
    EXPECT_FALSE(m_Loading->PlayHideAnimation());
    EXPECT_EQ(m_Loading->GetShowAnimationDuration(), 0.0f);
    m_Loading->SetLoadingProgress(0.5f);
    m_Loading->DestroyIntroLoadingObject();
    EXPECT_EQ(m_Loading->LoadingType(), QXLoadingGroupType::FieldToSingle)
        << "only logo and intro kinds are dropped";
}

TEST_F(QXUILoadingTest, EveryChangeIntoAKindDrawsOneOfItsPicturesAtRandom) {
    LoadingPictures::Install({{QXLoadingGroupType::FieldToSingle,
                               {"Prefab/UI/Loading/Stage/LoadingToStage",
                                "Prefab/UI/Loading/Stage/LoadingToField", QXUILoading::LogoLoadingPath}}});
    // Counts by object name, so the three templates need different names to be told apart.
    std::map<std::string, int> drawn;
    for (int change = 0; change < 300; ++change) {
        m_Loading->SetLoadingType(QXLoadingGroupType::FieldToSingle);
        ASSERT_NE(m_Loading->LoadingObject(), nullptr);
        ++drawn[m_Loading->LoadingObject()->GetObject().Name()];
        // A kind without pictures stores the type and keeps the picture, so
        // the next change into the kind draws again.
        m_Loading->SetLoadingType(QXLoadingGroupType::None);
        Frames();
    }
    // Cleared ahead of the final checks, so a failure in them does not leave this tag manager to
    // later tests.
    LoadingPictures::Clear();
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [name, count] : drawn) {
        // With 300 draws over three pictures about 100 each are expected, with a standard
        // deviation near 8. A bound of 60 lies almost five deviations below, so a fair draw
        // practically never fails here.
        EXPECT_GT(count, 60) << name << " is drawn about a third of the time";
    }
}

// The cover passes through in one direction: it starts at 2600, rests at 0 and leaves to -2600.
// Each wait of 30 frames is longer than the 0.3 second move.
TEST_F(QXUILoadingTest, ThePreLoadingCoverTakesItsFirstPoseAtOnce) {
    EXPECT_FLOAT_EQ(m_Loading->GetPreLoadingShowDuration(), 0.3f);
    EXPECT_FLOAT_EQ(m_Loading->GetPreLoadingHideDuration(), 0.3f);
    const eng::Transform* cover = m_Loading->GetTransform().Find("PreLoading/Cover");
    // Starting inactive shows that ShowPreLoading switches the object on by itself.
    m_Loading->SetPreLoadingActive(false);
    m_Loading->ShowPreLoading();
    EXPECT_TRUE(m_Loading->GetTransform().Find("PreLoading")->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(cover->LocalPosition().y, 2600.0f) << "off screen, in the same frame";
    Frames(30);
    EXPECT_FLOAT_EQ(cover->LocalPosition().y, 0.0f) << "covering the screen";
    m_Loading->HidePreLoading();
    EXPECT_FLOAT_EQ(cover->LocalPosition().y, 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(cover->LocalPosition().y, -2600.0f);
}

TEST_F(QXUILoadingTest, WhileShownTheBackKeyStopsHere) {
    // Any earlier helper is dropped so that the screen registers with the one created here.
    Module::SGT<QXInputHelper>::Clear();
    eng::Object* helperObject = eng::Object::Create("InputHelper");
    QXInputHelper* helper = Module::SGT<QXInputHelper>::Create(helperObject, "InputHelper");
    ASSERT_NE(helper, nullptr);
    // The screen existed before this helper, so it is switched off and on to run its activation
    // again with the helper in place.
    m_Loading->SetActive(false);
    m_Loading->SetActive(true);
    EXPECT_TRUE(helper->Contains(m_Loading));
    EXPECT_TRUE(m_Loading->OnInputEvent(EventCode::Escape));
    m_Loading->SetActive(false);
    EXPECT_FALSE(helper->Contains(m_Loading));
    EXPECT_FALSE(m_Loading->OnInputEvent(EventCode::Escape));
    // Pause is reported as handled even while the screen is hidden, unlike Escape.
    EXPECT_TRUE(m_Loading->OnInputEvent(EventCode::Pause));
    Module::SGT<QXInputHelper>::Clear();
}

} // namespace
