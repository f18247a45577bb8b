/*
 * Checks in which order back-key receivers are asked and which typed texts pass the input check.
 * The fixture creates the app-wide helper, the tests list receivers in it, and Ask() dispatches
 * one Escape and returns the names of those that were asked. A test's receivers share one log
 * string, so the result shows both the order and where the walk stopped.
 */
#include "app/input/QXInputEventReciver.h"
#include "app/input/QXInputHelper.h"
#include "app/input/QXInputUtil.h"
#include "app/single/SGT.h"
#include "tests/app_support/AppTest.h"

#include <functional>
#include <memory>
#include <string>

namespace {

class KeyReceiver : public QXInputEventReciver {
public:
    KeyReceiver(std::string name, bool uses, std::string& log)
        : m_Name(std::move(name)), m_Uses(uses), m_Log(&log) {}
    bool OnInputEvent(EventCode /*code*/) override {
        *m_Log += m_Name + " ";
        // Runs before the verdict is returned, so a test can change the receiver list in the
        // middle of a dispatch.
        if (OnKey) {
            OnKey();
        }
        return m_Uses;
    }
    ~KeyReceiver() override = default;
    std::function<void()> OnKey;

private:
    std::string m_Name;
    bool m_Uses;
    std::string* m_Log;
};

class InputHelperTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_Helper = Module::SGT<QXInputHelper>::Create(eng::Object::Create("InputHelper"), "InputHelper");
    }
    void TearDown() override {
        Module::SGT<QXInputHelper>::Destroy();
        AppTest::TearDown();
    }
    std::string Ask() {
        m_Log.clear();
        m_Helper->Dispatch(EventCode::Escape);
        return m_Log;
    }

    QXInputHelper* m_Helper = nullptr;
    std::string m_Log;
};

TEST_F(InputHelperTest, TheNewestReceiverThatWantsTheKeyGetsIt) {
    KeyReceiver scene("scene", true, m_Log), popup("popup", false, m_Log), step("step", false, m_Log);
    m_Helper->AddLast(&scene);
    m_Helper->AddLast(&popup);
    m_Helper->AddLast(&step);
    // The walk goes from the last added to the first and ends at the first true, which here comes
    // from the scene.
    EXPECT_EQ(Ask(), "step popup scene ");
    m_Helper->AddLast(&scene); // moves to the newest place
    EXPECT_EQ(m_Helper->Count(), 3u);
    EXPECT_EQ(Ask(), "scene ");
}

TEST_F(InputHelperTest, PlacingReceivers) {
    KeyReceiver a("a", false, m_Log), b("b", false, m_Log), c("c", false, m_Log),
        loose("loose", false, m_Log);
    m_Helper->AddLast(&a);
    m_Helper->AddLast(&b);
    // From oldest to newest the list is now c, a, b, and asking runs backwards through it.
    m_Helper->AddFirst(&c);
    EXPECT_EQ(Ask(), "b a c ");
    // The first argument is the anchor. b is already listed, so it moves: c, a, b becomes c, b, a.
    EXPECT_TRUE(m_Helper->AddBefore(&a, &b)); // one step older than a
    EXPECT_EQ(Ask(), "a b c ");
    // An anchor that isn't listed gives false and leaves a where it was.
    EXPECT_FALSE(m_Helper->AddBefore(&loose, &a));
    EXPECT_EQ(Ask(), "a b c ");
    m_Helper->Remove(&loose);
    m_Helper->Remove(&b);
    EXPECT_EQ(Ask(), "a c ");
    m_Helper->Clear();
    EXPECT_EQ(Ask(), "");
}

TEST_F(InputHelperTest, AReceiverMayLeaveOrGoAwayWhileTheKeyIsOffered) {
    KeyReceiver scene("scene", true, m_Log);
    auto popup = std::make_unique<KeyReceiver>("popup", false, m_Log);
    KeyReceiver step("step", false, m_Log);
    m_Helper->AddLast(&scene);
    m_Helper->AddLast(popup.get());
    m_Helper->AddLast(&step);
    // The step ends on the key and takes the popup down with it.
    step.OnKey = [&] {
        m_Helper->Remove(&step);
        // The popup dies while the dispatch is still running. It must leave the list by its
        // destructor, or the walk would go on to a destroyed object.
        popup.reset();
    };
    EXPECT_EQ(Ask(), "step scene ");
    EXPECT_EQ(m_Helper->Count(), 1u);
}

TEST_F(InputHelperTest, ReceiverOutlivingTheHelperIsHarmless) {
    auto receiver = std::make_unique<KeyReceiver>("r", true, m_Log);
    m_Helper->AddLast(receiver.get());
    // The receiver's destructor now runs with no helper to unregister from. TearDown calls
    // Destroy() once more, so a repeated call has to be harmless.
    Module::SGT<QXInputHelper>::Destroy();
    receiver.reset();
}

TEST(InputUtilTest, TypedTextChecks) {
    struct Case {
        const char* text;
        bool number;
        bool numberAlphabet;
    };
    // Both checks refuse the empty text, a space, a minus sign and the entries made of bytes above
    // 0x7f.
    const Case cases[] = {
        {"0123", true, true}, {"abcXYZ09", false, true},  {"", false, false},         {"12 3", false, false},
        {"-1", false, false}, {"\xc3\xa9", false, false}, {"\xd9\xa3", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QXInputUtil::IsValid(InputCheckerType::OnlyNumber, c.text), c.number);
        EXPECT_EQ(QXInputUtil::IsValid(InputCheckerType::NumberAlphabet, c.text), c.numberAlphabet);
        EXPECT_FALSE(QXInputUtil::IsValid(InputCheckerType::MaxCount, c.text));
    }
}

} // namespace
