#include "ui/text/QXUITextTranslation.h"
#include "app/text/QXTextLookup.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "platform/system/QXSystemInfo.h"
#include "toolkit/widgets/Label.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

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
        });
    }
    void TearDown() override {
        QXTextLookup::SetSource(nullptr);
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
}

} // namespace
