/*
 * Taps a label with one link and checks what reaches a stub of the link opener. SetUp places the
 * label so that a tap's x can be worked out from the width of the printed text. The taps that
 * should open nothing come before the one that should, so the final list holds a single call.
 */
#include "platform/device/OpenURLOnClick.h"

#include "tests/support/StubCommand.h"
#include "tests/toolkit/UITest.h"
#include "toolkit/widgets/Label.h"

#include <unistd.h>

namespace {

// A label across the screen's middle with one link in it, clickable, with the
// link opener beside it.
class OpenURLOnClickTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("vorla-openurl-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        m_Opener = std::make_unique<StubCommand>(m_Folder, "xdg-open");
        m_Object = eng::Object::Create("Terms", m_RootObject);
        m_Object->GetTransform().SetLocalPosition({-300.0f, 0.0f, 0.0f});
        m_Object->AddComponent<eng::BoxCollider>();
        m_Label = m_Object->AddComponent<tk::Label>();
        // With the pivot at the middle of the left edge, the text starts at x = -300 and the 600
        // wide box ends at 300.
        m_Label->SetPivot({0.0f, 0.5f});
        m_Label->SetAutoResizeBoxCollider(true);
        m_Label->SetDimensions(600, 60);
        m_Label->SetWordWrap(false);
        m_Label->SetText("See [url=https://example.org/terms]the terms[/url]");
        m_Object->AddComponent<OpenURLOnClick>();
    }
    void TearDown() override {
        m_Opener.reset();
        std::filesystem::remove_all(m_Folder);
        UITest::TearDown();
    }
    void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<StubCommand> m_Opener;
    eng::Object* m_Object = nullptr;
    tk::Label* m_Label = nullptr;
};

TEST_F(OpenURLOnClickTest, AClickOnTheLinkOpensItAndAClickBesideItOpensNothing) {
    // Distances count from the left edge: for a printed width of 200 the text ends at -100, the
    // tap beside it lands at -60 and the tap on the link at -110.
    const float linkEnd = float(m_Label->PrintedSize().x);
    Tap(-300.0f + 5.0f, 0.0f);            // on "See"
    Tap(-300.0f + linkEnd + 40.0f, 0.0f); // past the end of the text
    EXPECT_TRUE(m_Opener->Calls().empty());
    Tap(-300.0f + linkEnd - 10.0f, 0.0f);
    EXPECT_EQ(m_Opener->WaitForCalls(1),
              (std::vector<std::vector<std::string>>{{"https://example.org/terms"}}));
}

TEST_F(OpenURLOnClickTest, WithoutALabelAClickDoesNothing) {
    // Hides the fixture's label, which covers the same middle of the screen.
    m_Object->SetActive(false);
    eng::Object* bare = Box("Bare", m_RootObject, {0.0f, 0.0f}, 600, 60);
    bare->AddComponent<OpenURLOnClick>();
    Tap(0.0f, 0.0f);
    EXPECT_TRUE(m_Opener->Calls().empty());
}

} // namespace
