/*
 * Exercises the popup helpers with popups that record their requests instead of drawing them. A
 * test calls a QXPopupUtils function, takes the newest request out of the recorder, compares its
 * texts, and then answers it with InvokeConfirm or InvokeCancel to see which callbacks run. The
 * text source, the registered input locker and the time scale are static state outside the
 * fixture, so TearDown puts them back and the tests can run in any order.
 */
#include "screens/popup/QXPopupUtils.h"

#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "app/time/QXTime.h"
#include "screens/popup/QXPopup_Common.h"
#include "screens/popup/QXPopup_CommonAutoHide.h"
#include "screens/popup/QXPopup_Error.h"
#include "tests/app_support/AppTest.h"
#include "tests/screens_popup/RecordingPopups.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A popup manager whose popups keep every request they are asked to show.
class PopupUtilsTest : public AppTest {
protected:
    // The base set-up runs first and the base tear-down last, because the recorder creates engine
    // objects and has to live between the two.
    void SetUp() override {
        AppTest::SetUp();
        m_Recorder = std::make_unique<RecordingPopups>(std::initializer_list<QXPopupType>{
            QXPopupType::Common, QXPopupType::Error, QXPopupType::CommonAutoHide});
        // Ids whose wording a test checks get a fixed text. The rest give their own number, so id
        // 7 reads "text 7" and a test can tell which id was looked up without a text table.
        QXTextLookup::SetSource([](uint32_t id) -> std::optional<std::string> {
            if (id == QXPopupUtils::ErrorTitleTextId) {
                return "Notice";
            }
            if (id == QXPopupUtils::StageLoadErrorTextId) {
                return "The stage could not be loaded.";
            }
            if (id == QXPopupUtils::PurchaseErrorTextId) {
                return "The purchase failed.";
            }
            if (id == QXPopupUtils::PurchaseErrorCodeTextId) {
                return "Code:";
            }
            if (id == QXPopupUtils::YesNoResultTitleTextId) {
                return "Watch";
            }
            if (id == QXPopupUtils::YesNoResultTextId) {
                return "Watch an ad?";
            }
            return "text " + std::to_string(id);
        });
    }
    void TearDown() override {
        QXTextLookup::SetSource(nullptr);
        // The recorder's destructor releases the popup manager. After a test that has already
        // reset it, this does nothing.
        m_Recorder.reset();
        // The locker was registered by a single test; left in place, the next test would find it.
        Module::SGT<QXInputLocker>::Clear();
        QXTime::SetTimeScale(1.0f);
        AppTest::TearDown();
    }

    // The checks are EXPECT because ASSERT needs a function returning void. They report but do not
    // stop, so callers first assert that a popup opened. The reference points into a request that
    // m_Requests shares ownership of, and it stays valid until that list is cleared.
    QXPopup_Error::Data& LastError() {
        EXPECT_FALSE(Requests().empty());
        EXPECT_TRUE(QXPopupData::IsType(Requests().back().get(), QXPopupType::Error));
        return static_cast<QXPopup_Error::Data&>(*Requests().back());
    }
    std::vector<std::shared_ptr<QXPopupData>>& Requests() { return m_Recorder->m_Requests; }
    // The same contract as LastError: the caller has asserted beforehand that a request was
    // recorded.
    QXPopup_CommonAutoHide::Data& LastToast() {
        EXPECT_FALSE(Requests().empty());
        EXPECT_TRUE(QXPopupData::IsType(Requests().back().get(), QXPopupType::CommonAutoHide));
        return static_cast<QXPopup_CommonAutoHide::Data&>(*Requests().back());
    }

    std::unique_ptr<RecordingPopups> m_Recorder;
};

TEST_F(PopupUtilsTest, AShownToastStaysUnlessTheNewOneReplacesIt) {
    // The last argument says whether a toast that is already shown may be replaced.
    QXPopupUtils::ShowToast("first", {0.0f, 120.0f, 0.0f}, false);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(LastToast().Text, "first");
    EXPECT_EQ(LastToast().LocalPos, glm::vec3(0.0f, 120.0f, 0.0f));
    LastToast().InvokeConfirm(); // answers that do nothing

    // The recording popup stays shown after "first", so this request is dropped before it reaches
    // a popup and the count stays 1.
    QXPopupUtils::ShowToast("second", {}, false);
    EXPECT_EQ(Requests().size(), 1u) << "the first toast is still shown";

    QXPopupUtils::ShowToast("third", {}, true);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(LastToast().Text, "third");
    EXPECT_TRUE(QXPopupUtils::IsShowPopup(QXPopupType::CommonAutoHide));
}

// The table pairs each helper with the id it should look up; those ids get the numbered text from
// SetUp, so a helper using another one's id fails by name.
TEST_F(PopupUtilsTest, TheAdToastsShowTheirTextsAtTheOriginReplacingAShownToast) {
    const struct {
        const char* name;
        std::function<void()> show;
        uint32_t text;
    } cases[] = {
        {"offline", QXPopupUtils::ShowOfflineToast, QXPopupUtils::OfflineTextId},
        {"loading", QXPopupUtils::ShowAdsLoadingToast, QXPopupUtils::AdsLoadingTextId},
        {"failed", QXPopupUtils::ShowAdsFailedToast, QXPopupUtils::AdsFailedTextId},
        {"cancelled", QXPopupUtils::ShowAdsCanceledToast, QXPopupUtils::AdsCanceledTextId},
    };
    // A toast away from the origin is shown first. Each helper must therefore ask for replacement,
    // or the count would not grow, and must set its own position, or (5, 5, 0) could remain. Later
    // cases replace the toast of the case before.
    QXPopupUtils::ShowToast("shown before", {5.0f, 5.0f, 0.0f}, false);
    for (const auto& c : cases) {
        const std::size_t before = Requests().size();
        c.show();
        ASSERT_EQ(Requests().size(), before + 1) << c.name;
        EXPECT_EQ(LastToast().Text, "text " + std::to_string(c.text)) << c.name;
        EXPECT_EQ(LastToast().LocalPos, glm::vec3(0.0f)) << c.name;
    }
}

TEST_F(PopupUtilsTest, AnErrorCanAlwaysBeReadAndAnswered) {
    auto* locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
    Module::SGT<QXInputLocker>::Set(locker);
    // Both kinds of lock are held and time stands still: the state in which a player could not
    // answer a popup. Opening the error has to undo all three.
    ASSERT_TRUE(locker->DirectLock("Move"));
    ASSERT_TRUE(locker->NetLock("Purchase"));
    QXTime::SetTimeScale(0.0f);

    int answers = 0;
    ASSERT_TRUE(QXPopupUtils::OpenErrorPopup("Title", "Text", [&](QXPopupData&) { ++answers; }));

    EXPECT_FLOAT_EQ(QXTime::GetTimeScale(), 1.0f);
    EXPECT_FALSE(locker->IsLocking());
    QXPopup_Error::Data& error = LastError();
    EXPECT_EQ(error.Title, "Title");
    EXPECT_EQ(error.Text, "Text");
    // Both answers lead to the same callback, and the first one uses it up. The confirm that
    // follows finds nothing to call, so the count is 1 and not 2.
    error.InvokeCancel();
    error.InvokeConfirm();
    EXPECT_EQ(answers, 1) << "closing and confirming give the one answer, once";
}

TEST_F(PopupUtilsTest, StageLoadErrorShowsItsTextsAndRunsTheConfirmActionOnEitherAnswer) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "closed");
        int runs = 0;
        // This action takes no popup data and must run whichever button is used, so both rounds
        // expect one run.
        ASSERT_TRUE(QXPopupUtils::OpenStageLoadErrorPopup([&] { ++runs; }));
        QXPopup_Error::Data& error = LastError();
        EXPECT_EQ(error.Title, "Notice");
        EXPECT_EQ(error.Text, "The stage could not be loaded.");
        confirm ? error.InvokeConfirm() : error.InvokeCancel();
        EXPECT_EQ(runs, 1);
    }

    ASSERT_TRUE(QXPopupUtils::OpenStageLoadErrorPopup(nullptr));
    LastError().InvokeConfirm(); // no action: nothing to run, nothing to fail
}

TEST_F(PopupUtilsTest, ACommonPopupCarriesItsTextsAndButtonsAndAnswersYesOrNo) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        int yeses = 0;
        int noes = 0;
        // The two callbacks count separately, so a swapped pair shows up as 0 and 1 in the wrong
        // places. The final true must arrive in the request as MuteYesSound.
        ASSERT_TRUE(QXPopupUtils::OpenCommonPopup(
            "Notice", "Start again?", QXCommonPopupType::YesNo, [&](QXPopupData&) { ++yeses; },
            [&](QXPopupData&) { ++noes; }, true));
        ASSERT_TRUE(QXPopupData::IsType(Requests().back().get(), QXPopupType::Common));
        auto& common = static_cast<QXPopup_Common::Data&>(*Requests().back());
        EXPECT_EQ(common.Title, "Notice");
        EXPECT_EQ(common.Text, "Start again?");
        EXPECT_EQ(common.ButtonGroup, QXCommonPopupType::YesNo);
        EXPECT_TRUE(common.MuteYesSound);
        yes ? common.InvokeConfirm() : common.InvokeCancel();
        EXPECT_EQ(yeses, yes ? 1 : 0);
        EXPECT_EQ(noes, yes ? 0 : 1);
    }
}

TEST_F(PopupUtilsTest, WithoutAPopupManagerNothingOpens) {
    // Destroying the recorder releases the manager, so what follows runs with no popup to open.
    // The helpers must return false and leave the callbacks uncalled, unlike OpenYesNoResultPopup,
    // which answers "no" in that case.
    m_Recorder.reset();
    bool answered = false;
    EXPECT_FALSE(QXPopupUtils::OpenStageLoadErrorPopup([&] { answered = true; }));
    EXPECT_FALSE(QXPopupUtils::OpenCommonPopup(
        "Notice", "Start again?", QXCommonPopupType::YesNo, [&](QXPopupData&) { answered = true; }, nullptr,
        false));
    EXPECT_FALSE(answered);
    // This helper returns nothing; the check is that it comes back and that no toast counts as
    // shown.
    QXPopupUtils::ShowAdsFailedToast();
    EXPECT_FALSE(QXPopupUtils::IsShowPopup(QXPopupType::CommonAutoHide));
    EXPECT_FALSE(QXPopupUtils::ClosePopup(QXPopupType::CommonAutoHide));
}

TEST_F(PopupUtilsTest, APurchaseErrorNamesItsCodeUnderTheFixedMessage) {
    auto* locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
    Module::SGT<QXInputLocker>::Set(locker);
    ASSERT_TRUE(locker->NetLock("BuyProdect"));

    ASSERT_TRUE(QXPopupUtils::OpenPurchaseErrorPopup("UserCancelled"));
    EXPECT_FALSE(locker->IsLocking());
    QXPopup_Error::Data& error = LastError();
    EXPECT_EQ(error.Title, "Notice");
    // The message is put together from two looked-up texts and the argument: the fixed message, a
    // blank line, then the code label and "UserCancelled" in brackets.
    EXPECT_EQ(error.Text, "The purchase failed.\n\n[Code: UserCancelled]");
    // No callback was passed, so answering has nothing to run and must still not throw.
    EXPECT_NO_THROW(error.InvokeConfirm());
}

TEST_F(PopupUtilsTest, TheYesNoQuestionAnswersOnceAndNoWhenItCannotBeAsked) {
    // m_Opens false makes the popup refuse, and a null m_Answer leaves the question unanswered.
    // m_Results lists every answer expected, so both their number and their values are checked.
    struct Case {
        const char* m_Name;
        bool m_Opens;
        void (*m_Answer)(QXPopupData&);
        std::vector<bool> m_Results;
    };
    const Case cases[] = {
        {"yes", true, [](QXPopupData& p) { p.InvokeConfirm(); }, {true}},
        {"no", true, [](QXPopupData& p) { p.InvokeCancel(); }, {false}},
        {"closed twice",
         true,
         [](QXPopupData& p) {
             // The second answer must add nothing: {false}, not {false, true}.
             p.InvokeCancel();
             p.InvokeConfirm();
         },
         {false}},
        {"refused", false, nullptr, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // With the list emptied, the request of this case is at index 0 even when earlier cases
        // recorded theirs.
        Requests().clear();
        // The recording popups read this flag through a pointer, so the change takes effect at the
        // next show.
        m_Recorder->m_Opens = c.m_Opens;
        std::vector<bool> results;
        EXPECT_EQ(QXPopupUtils::OpenYesNoResultPopup([&](bool yes) { results.push_back(yes); }), c.m_Opens);
        // A refused request is recorded too, because the popup passes it on before it returns
        // m_Opens. That is why the texts can be checked in each case.
        ASSERT_EQ(Requests().size(), 1u);
        ASSERT_TRUE(QXPopupData::IsType(Requests()[0].get(), QXPopupType::Common));
        auto& question = static_cast<QXPopup_Common::Data&>(*Requests()[0]);
        EXPECT_EQ(question.ButtonGroup, QXCommonPopupType::YesNo);
        EXPECT_EQ(question.Title, "Watch");
        EXPECT_EQ(question.Text, "Watch an ad?");
        EXPECT_TRUE(question.MuteYesSound);
        if (c.m_Answer != nullptr) {
            c.m_Answer(question);
        }
        // In the refused case the single false was given by the opening call itself.
        EXPECT_EQ(results, c.m_Results);
    }
    m_Recorder.reset();
    std::vector<bool> results;
    EXPECT_FALSE(QXPopupUtils::OpenYesNoResultPopup([&](bool yes) { results.push_back(yes); }));
    EXPECT_EQ(results, std::vector<bool>{false}) << "without a popup manager";
    // The "no" given for a question that cannot be asked must also cope with having no callback.
    EXPECT_NO_THROW(QXPopupUtils::OpenYesNoResultPopup(nullptr));
}

} // namespace
