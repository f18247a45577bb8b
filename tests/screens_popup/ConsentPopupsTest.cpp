#include "screens/popup/QXPopup_EUGDPR.h"
#include "tests/screens_popup/PopupKindsFixture.h"

#include <string>
#include <vector>

namespace {

using Type = QXPopupType;
using Layout = QXGDPRPopupType;
using Answers = std::vector<std::string>;

constexpr const char* kBackKey = "back key";

class ConsentPopupsTest : public PopupKindsTest {
protected:
    bool OpenConsent(Layout layout, bool showCloseButton) {
        return m_Manager->OpenPopup(
            Answered(std::make_shared<QXPopup_EUGDPR::Data>(layout, showCloseButton)));
    }
};

TEST_F(ConsentPopupsTest, TheConsentPopupShowsTheButtonsOfItsLayoutAndTheCloseButtonWhenAsked) {
    const char* groups[] = {"Window/AppStart", "Window/Agree_Disagree", "Window/YesNo"};
    for (const Layout layout : {Layout::AppStart, Layout::Agree_Disagree, Layout::YesNo}) {
        for (const bool close : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(layout) << (close ? " with close" : ""));
            ASSERT_TRUE(OpenConsent(layout, close));
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(Part(Type::GDPR, groups[i]).ActiveSelf(), i == static_cast<int>(layout));
            }
            EXPECT_EQ(Part(Type::GDPR, "Window/CloseButton").ActiveSelf(), close);
            Popup(Type::GDPR)->CloseNoResponse();
        }
    }
}

TEST_F(ConsentPopupsTest, EachLayoutAnswersItsButtonsOnceAndTheFirstStartCannotBeLeft) {
    struct Case {
        Layout layout;
        const char* action; // a button's path, or the back key
        const char* answer; // none: the popup stays
    };
    const Case cases[] = {
        {Layout::AppStart, "Window/AppStart/Agree", "confirm"},
        {Layout::AppStart, "Window/AppStart/Disagree", "cancel"},
        {Layout::AppStart, "Window/CloseButton", nullptr},
        {Layout::AppStart, kBackKey, nullptr},
        {Layout::AppStart, "Window/AppStart/LearnMore", nullptr},
        {Layout::Agree_Disagree, "Window/Agree_Disagree/Disagree", "confirm"},
        {Layout::Agree_Disagree, "Window/Agree_Disagree/Agree", "cancel"},
        {Layout::Agree_Disagree, "Window/CloseButton", "cancel"},
        {Layout::Agree_Disagree, kBackKey, "cancel"},
        {Layout::YesNo, "Window/YesNo/Yes", "confirm"},
        {Layout::YesNo, "Window/YesNo/No", "cancel"},
        {Layout::YesNo, kBackKey, "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.layout) << " " << c.action);
        m_Answers.clear();
        ASSERT_TRUE(OpenConsent(c.layout, true));
        Seconds(1.0);
        for (int i = 0; i < 2; ++i) {
            if (c.action == kBackKey) {
                BackKey();
            } else {
                Tap(Type::GDPR, c.action);
            }
        }
        Seconds(1.0);
        EXPECT_EQ(m_Answers, c.answer != nullptr ? Answers{c.answer} : Answers{});
        EXPECT_EQ(m_Manager->IsShowPopup(Type::GDPR), c.answer == nullptr);
        Popup(Type::GDPR)->CloseNoResponse();
    }
}

} // namespace
