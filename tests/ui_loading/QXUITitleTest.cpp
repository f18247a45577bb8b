/*
 * Creates the title and the letterbox from their templates and checks their placement, animation
 * reset and developer marker, then the cases where creation has to fail. Create returns null both
 * when the template cannot be found and when it lacks the expected component. The failure tests
 * switch the assets directory and empty the resource cache before they call Create.
 */
#include "tests/ui_root/UIRootTest.h"

#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "toolkit/widgets/Label.h"
#include "ui/loading/QXUILetterBox.h"
#include "ui/loading/QXUITitle.h"

#include <filesystem>

namespace {

using QXUITitleTest = UIRootTest;

TEST_F(QXUITitleTest, TheTitleStandsUnderTheRootsTitleLayerAndShowsTheGamesName) {
    QXUIRoot* root = QXUIRoot::Create();
    ASSERT_NE(root, nullptr);
    // Set before the title exists, because Create copies the parent's layer to it.
    root->TitleParent()->GetObject().SetLayer(5);
    QXUITitle* title = QXUITitle::Create(root->TitleParent());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QXUITitle::Get(), title);
    EXPECT_EQ(title->GetTransform().Parent(), root->TitleParent());
    EXPECT_EQ(title->GetObject().Layer(), 5);
    EXPECT_EQ(title->GetTransform().Find("Name/Text")->GetObject().GetComponent<tk::Label>()->Text(),
              "Vorlamere");

    title->PlayTitleAnimation();
    Frames(3);
    eng::Transform* name = title->GetTransform().Find("Name");
    EXPECT_NE(name->LocalScale(), glm::vec3(1.0f)) << "the clip is under way";
    // Resetting in the middle of the clip must restore scale 1 and position 0 at once, with no
    // further frame.
    title->ResetAnimInfo();
    EXPECT_EQ(name->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(name->LocalPosition(), glm::vec3(0.0f));
    QXUITitle::FreeInstance();
    EXPECT_EQ(QXUITitle::Get(), nullptr);

    // Without a parent the title is kept across scenes by itself.
    QXUITitle* loose = QXUITitle::Create(nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(loose->GetObject().KeepAcrossScenes());
}

TEST_F(QXUITitleTest, TheLetterboxMarksDeveloperMode) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "vorla-letterbox";
    std::filesystem::create_directories(data);
    const std::filesystem::path oldData = eng::Paths::PersistentDataDir();
    // The developer mode changes below run against a temporary data directory rather than the one
    // in use before.
    eng::Paths::SetPersistentDataDir(data);
    QXUILetterBox* box = QXUILetterBox::Create();
    ASSERT_NE(box, nullptr);
    eng::Object& marker = box->GetTransform().Find("DevelopMode")->GetObject();
    for (bool on : {true, false}) {
        QXPlayerPrefLogic::SetDeveloperMode(on);
        box->UpdateDevelopMode();
        EXPECT_EQ(marker.ActiveSelf(), on);
    }
    // The setting is cleared while the temporary directory is still in force, and only then does
    // the old path return.
    QXPlayerPrefLogic::ClearDeveloperMode();
    eng::Paths::SetPersistentDataDir(oldData);
}

TEST_F(QXUITitleTest, MissingTemplatesGiveNothing) {
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/no-assets");
    // A template cached by an earlier test could otherwise still be served although the directory
    // has none.
    QXResourceCache::Clear();
    EXPECT_EQ(QXUITitle::Create(nullptr), nullptr);
    EXPECT_EQ(QXUILetterBox::Create(), nullptr);
}

TEST_F(QXUITitleTest, ATemplateWithoutTheComponentLeavesNothingBehind) {
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
    QXResourceCache::Clear();
    EXPECT_EQ(QXUITitle::Create(nullptr), nullptr);
    EXPECT_EQ(QXUILetterBox::Create(), nullptr);
    // No frame runs in between, so the half-made clone must be gone by the time Create returns.
    EXPECT_EQ(eng::Object::Find("UITitle(Clone)"), nullptr);
    EXPECT_EQ(eng::Object::Find("UI Letterbox(Clone)"), nullptr);
}

} // namespace
