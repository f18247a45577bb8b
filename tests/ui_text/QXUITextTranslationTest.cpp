/*
 * Checks when QXUITextTranslation looks up its text and writes it to the label beside it. The
 * fixture replaces the source of QXTextLookup with a small table that depends on the language in
 * QXSystemInfo. A lookup happens as the object wakes, when the id is set on an awake object, and
 * when it is enabled again after a language change or with m_UpdateAtEnable. An id that has no
 * text leaves the label as it was.
 */
#include "ui/text/QXUITextTranslation.h"
#include "app/text/QXTextLookup.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/app_support/AppTest.h"
#include "toolkit/widgets/Label.h"

#include <map>
#include <optional>
#include <string>

namespace {

using QXTag::TranslateType;

// A string table of two languages; id 9 has no text.
class QXUITextTranslationTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        QXSystemInfo::TranslateType(TranslateType::ENG);
        QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
            static const std::map<std::uint32_t, std::string> eng{{1, "Please wait"}, {2, "Cancel"}};
            static const std::map<std::uint32_t, std::string> kor{{1, "잠시만 기다려 주세요"}, {2, "취소"}};
            // The language is read at each lookup, so a test can switch it without installing a
            // new source. A language other than KOR gets the English table.
            const auto& table = QXSystemInfo::GetTranslateType() == TranslateType::KOR ? kor : eng;
            const auto found = table.find(id);
            return found != table.end() ? std::optional<std::string>(found->second) : std::nullopt;
        });
    }
    void TearDown() override {
        // The source and the language are global, so both are put back for the tests that follow.
        QXTextLookup::SetSource(nullptr);
        QXSystemInfo::TranslateType(TranslateType::KOR);
        AppTest::TearDown();
    }
    // A label that already shows "old", with a translation of the id beside it,
    // set up before the object wakes as a template would.
    QXUITextTranslation* Make(std::uint32_t id, tk::Label*& label) {
        eng::Object* object = eng::Object::Create("Text");
        // While the object is inactive its components do not wake, so the id is in place before
        // the first lookup. Activating it below triggers that lookup, and the text is there when
        // Make returns.
        object->SetActive(false);
        label = object->AddComponent<tk::Label>();
        label->SetText("old");
        auto* translation = object->AddComponent<QXUITextTranslation>();
        translation->SetTranslationUID(id);
        object->SetActive(true);
        return translation;
    }
};

TEST_F(QXUITextTranslationTest, ShowsTheTextOfItsId) {
    struct Case {
        std::uint32_t id;
        const char* shown;
        const char* stored;
    };
    // Id 0 empties the label, while id 9, which is not in the table, leaves "old" standing and
    // stores nothing.
    const Case cases[] = {{1, "Please wait", "Please wait"}, {0, "", ""}, {9, "old", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        tk::Label* label = nullptr;
        QXUITextTranslation* translation = Make(c.id, label);
        EXPECT_EQ(label->Text(), c.shown);
        EXPECT_EQ(translation->TranslationValue(), c.stored);
    }
}

TEST_F(QXUITextTranslationTest, AnIdWithoutTextKeepsThePreviousOne) {
    tk::Label* label = nullptr;
    QXUITextTranslation* translation = Make(2, label);
    // The object is awake by now, so setting the id looks it up at once. The new id is kept even
    // though both texts stay those of id 2.
    translation->SetTranslationUID(9);
    EXPECT_EQ(label->Text(), "Cancel");
    EXPECT_EQ(translation->TranslationValue(), "Cancel");
    EXPECT_EQ(translation->TranslationUID(), 9u);
}

TEST_F(QXUITextTranslationTest, FetchesAgainWhenEnabledAfterALanguageChange) {
    tk::Label* label = nullptr;
    QXUITextTranslation* translation = Make(1, label);
    eng::Object& object = translation->GetObject();
    // Enabling again in the same language must not disturb the text.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(label->Text(), "Please wait");

    object.SetActive(false);
    QXSystemInfo::TranslateType(TranslateType::KOR);
    EXPECT_EQ(label->Text(), "Please wait"); // nothing happens while hidden
    object.SetActive(true);
    EXPECT_EQ(label->Text(), "잠시만 기다려 주세요");
}

TEST_F(QXUITextTranslationTest, UpdateAtEnableFetchesOnEveryEnable) {
    std::string error;
    // Builds the object from a template, which sets m_UpdateAtEnable by its field name; Make
    // leaves that option alone.
    const auto source = eng::ObjectTemplate::Parse(R"({"name": "Text", "components": [
        {"type": "tk::Label", "text": "old"},
        {"type": "QXUITextTranslation", "m_TranslationUID": 1, "m_UpdateAtEnable": true}]})",
                                                   "Text", error);
    ASSERT_TRUE(source) << error;
    eng::Object* object = eng::Instantiate(*source);
    ASSERT_NE(object, nullptr);
    tk::Label* label = object->GetComponent<tk::Label>();
    EXPECT_EQ(label->Text(), "Please wait");

    // The language stays the same here, so only m_UpdateAtEnable can bring the translated text
    // back over this one.
    label->SetText("changed by hand");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "Please wait");
}

TEST_F(QXUITextTranslationTest, WithoutATextSourceIdsShowNothingNew) {
    // Id 1 has a text in the fixture's table, so what fails here is the missing source and not the
    // id.
    QXTextLookup::SetSource(nullptr);
    tk::Label* label = nullptr;
    QXUITextTranslation* translation = Make(1, label);
    EXPECT_EQ(label->Text(), "old");
    EXPECT_EQ(translation->TranslationValue(), "");
}

} // namespace
