/*
 * Builds the locker from the assets of the source tree instead of test data and takes one network
 * lock through to a press on its cancel button. The fixture collects log messages, so trouble
 * reported while the template is built fails the test and shows its text.
 */
#include "app/input/QXInputHelper.h"
#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "engine/core/Camera.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "tests/app_support/ResourceTest.h"
#include "toolkit/widgets/Button.h"

#include <string>
#include <vector>

namespace {

// The game's own template, as the root framework makes it.
class InputLockerAssetTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        // The level is ignored, so a message of any severity counts as an error here.
        m_OldSink =
            eng::Log::SetSink([this](eng::LogLevel, std::string_view text) { m_Errors.emplace_back(text); });
        Module::SGT<QXInputHelper>::Create(eng::Object::Create("InputHelper"), "InputHelper");
    }
    void TearDown() override {
        Module::SGT<QXInputLocker>::Clear();
        Module::SGT<QXInputHelper>::Clear();
        // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
        eng::Log::SetSink(m_OldSink);
        ResourceTest::TearDown();
    }
    eng::Log::Sink m_OldSink;
    std::vector<std::string> m_Errors;
};

TEST_F(InputLockerAssetTest, TheTemplateBuildsALockerWithItsBlockersAndCancelButton) {
    eng::Object* root = QXInputLocker::Create();
    ASSERT_NE(root, nullptr) << (m_Errors.empty() ? std::string() : m_Errors.back());
    QXInputLocker* locker = Module::SGT<QXInputLocker>::Create(root, "InputLocker");
    ASSERT_NE(locker, nullptr);
    // gtest evaluates the streamed text only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();

    const auto shown = [root](const char* path) {
        return root->GetTransform().Find(path)->GetObject().ActiveSelf();
    };
    EXPECT_TRUE(shown("BG"));
    EXPECT_FALSE(shown("Net"));
    EXPECT_FALSE(shown("Direct"));
    EXPECT_FALSE(shown("BG/AdsBG"));
    eng::Camera* camera = root->GetTransform().Find("Camera")->GetObject().GetComponent<eng::Camera>();
    EXPECT_EQ(camera->Depth(), 30.0f);

    bool cancelled = false;
    locker->NetLock(
        "BuyProdect", [&cancelled] { cancelled = true; }, 10.0f);
    Steps(40);
    ASSERT_TRUE(shown("Net/Cancel"));
    // The depth rises by 10 from the template's own value, 30 to 40, when the button shows after
    // 40 frames of 0.25 s.
    EXPECT_EQ(camera->Depth(), 40.0f);
    // The button's handler is bound by name in the template.
    root->GetTransform().Find("Net/Cancel")->GetObject().GetComponent<tk::Button>()->OnClick();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(locker->IsLocking());
}

} // namespace
