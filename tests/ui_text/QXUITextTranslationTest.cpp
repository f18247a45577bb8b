#include "ui/text/QXUITextTranslation.h"
#include "app/text/QXTextLookup.h"
<<<<<<< HEAD
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/app_support/AppTest.h"
#include "toolkit/widgets/Label.h"

#include <map>
#include <optional>
=======
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "platform/system/QXSystemInfo.h"
#include "toolkit/widgets/Label.h"

#include <gtest/gtest.h>
#include <map>
>>>>>>> refs/heads/uilayer
#include <string>

namespace {

<<<<<<< HEAD
using QXTag::TranslateType;

// Templates in this test hold labels; the name is the toolkit's own spelling.
VORLA_COMPONENT(tk::Label);

// A string table of two languages; id 9 has no text.
class QXUITextTranslationTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        QXSystemInfo::TranslateType(TranslateType::ENG);
        QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
            static const std::map<std::uint32_t, std::string> eng{{1, "Please wait"}, {2, "Cancel"}};
            static const std::map<std::uint32_t, std::string> kor{{1, "잠시만 기다려 주세요"}, {2, "취소"}};
            const auto& table = QXSystemInfo::GetTranslateType() == TranslateType::KOR ? kor : eng;
            const auto found = table.find(id);
            return found != table.end() ? std::optional<std::string>(found->second) : std::nullopt;
=======
// Texts by id in two languages; id 5 has none.
class QXUITextTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Get().Reset();
        m_OldLanguage = QXSystemInfo::TranslateType();
        QXSystemInfo::TranslateType(QXTag::TranslateType::ENG);
        QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
            const bool korean = QXSystemInfo::TranslateType() == QXTag::TranslateType::KOR;
            const std::map<std::uint32_t, std::string> texts{{1, korean ? "시작" : "Start"},
                                                             {4000000000u, "Far"}};
            const auto it = texts.find(id);
            return it != texts.end() ? std::optional<std::string>(it->second) : std::nullopt;
>>>>>>> refs/heads/uilayer
        });
    }
    void TearDown() override {
        QXTextLookup::SetSource(nullptr);
<<<<<<< HEAD
        QXSystemInfo::TranslateType(TranslateType::KOR);
        AppTest::TearDown();
    }
    // A label that already shows "old", with a translation of the id beside it,
    // set up before the object wakes as a template would.
    QXUITextTranslation* Make(std::uint32_t id, tk::Label*& label) {
        eng::Object* object = eng::Object::Create("Text");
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
    translation->SetTranslationUID(9);
    EXPECT_EQ(label->Text(), "Cancel");
    EXPECT_EQ(translation->TranslationValue(), "Cancel");
    EXPECT_EQ(translation->TranslationUID(), 9u);
}

TEST_F(QXUITextTranslationTest, FetchesAgainWhenEnabledAfterALanguageChange) {
    tk::Label* label = nullptr;
    QXUITextTranslation* translation = Make(1, label);
    eng::Object& object = translation->GetObject();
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
    const auto source = eng::ObjectTemplate::Parse(R"({"name": "Text", "components": [
        {"type": "tk::Label", "text": "old"},
        {"type": "QXUITextTranslation", "m_TranslationUID": 1, "m_UpdateAtEnable": true}]})",
                                                   "Text", error);
    ASSERT_TRUE(source) << error;
    eng::Object* object = eng::Instantiate(*source);
    ASSERT_NE(object, nullptr);
    tk::Label* label = object->GetComponent<tk::Label>();
    EXPECT_EQ(label->Text(), "Please wait");

    label->SetText("changed by hand");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "Please wait");
}

TEST_F(QXUITextTranslationTest, WithoutATextSourceIdsShowNothingNew) {
    QXTextLookup::SetSource(nullptr);
    tk::Label* label = nullptr;
    QXUITextTranslation* translation = Make(1, label);
    EXPECT_EQ(label->Text(), "old");
    EXPECT_EQ(translation->TranslationValue(), "");
=======
        QXSystemInfo::TranslateType(m_OldLanguage);
        eng::World::Get().Reset();
    }
    QXUITextTranslation* Make(const std::string& fields) {
        std::string json =
            R"({"name": "Text", "components": [{"type": "tk::Label"}, {"type": "QXUITextTranslation")";
        json += fields;
        json += "}]}";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "text", error);
        eng::Object* o = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(o, nullptr) << error;
        m_Label = o != nullptr ? o->GetComponent<tk::Label>() : nullptr;
        return o != nullptr ? o->GetComponent<QXUITextTranslation>() : nullptr;
    }

    QXTag::TranslateType m_OldLanguage{};
    tk::Label* m_Label = nullptr;
};

TEST_F(QXUITextTranslationTest, ShowsTheTextOfItsIdFromTheStart) {
    const struct {
        const char* fields;
        const char* shown;
    } cases[] = {
        {R"(, "m_TranslationUID": 1)", "Start"},
        {R"(, "m_TranslationUID": 4000000000)", "Far"},
        {R"(, "m_TranslationUID": 0)", ""},
        {R"(, "m_TranslationUID": -3)", ""},
    };
    for (const auto& c : cases) {
        QXUITextTranslation* text = Make(c.fields);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(m_Label->Text(), c.shown) << c.fields;
        EXPECT_EQ(text->TranslationValue(), c.shown) << c.fields;
    }
}

TEST_F(QXUITextTranslationTest, AnIdWithoutTextKeepsThePreviousTextAndIdZeroClears) {
    QXUITextTranslation* text = Make(R"(, "m_TranslationUID": 1)");
    text->SetTranslationUID(5);
    EXPECT_EQ(m_Label->Text(), "Start");
    EXPECT_EQ(text->TranslationUID(), 5u);
    text->SetTranslationUID(0);
    EXPECT_EQ(m_Label->Text(), "");
    EXPECT_EQ(text->TranslationValue(), "");
}

TEST_F(QXUITextTranslationTest, ShownAgainAfterALanguageChangeItFollows) {
    QXUITextTranslation* text = Make(R"(, "m_TranslationUID": 1)");
    text->GetObject().SetActive(false);
    QXSystemInfo::TranslateType(QXTag::TranslateType::KOR);
    EXPECT_EQ(m_Label->Text(), "Start");
    text->GetObject().SetActive(true);
    EXPECT_EQ(m_Label->Text(), "시작");
>>>>>>> refs/heads/uilayer
}

} // namespace
