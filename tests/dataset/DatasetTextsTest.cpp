#include "DatasetFixture.h"
#include "RecordWalk.h"

#include "engine/gfx/text/FontLibrary.h"
#include "engine/gfx/text/TextLayout.h"
#include "meta/category/item/QXItemCategory.h"
#include "screens/popup/QXPopupUtils.h"
#include "tagdata/strings/QXTranslateEditorStringData.h"
#include "ui/helpers/QXValueAnimation.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

// Every text id a record of the set names, with the member that names it.
std::map<uint32_t, std::string> UsedTextIds(const QXTag::QXTagRootData& root) {
    std::map<uint32_t, std::string> used;
    for (int i = 0; i < root.GetCategoryCount(); ++i) {
        WalkRecords(*root.GetCategoryAt(i), [&](const QXTag::QXTagData& record) {
            for (const auto& [translation, target] : record.TagClass().TranslationMembers()) {
                const QXTag::QXTagValue value = translation->GetValue(record);
                if (const uint32_t* id = std::get_if<uint32_t>(&value); id && *id != 0) {
                    used.emplace(*id, record.TagClass().FullName() + "." + translation->Name());
                }
            }
        });
    }
    return used;
}

void CollectTemplateTextIds(const nlohmann::json& node, const std::string& file,
                            std::map<uint32_t, std::string>& used) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "m_TranslationUID" && value.is_number_unsigned() && value.get<uint32_t>() != 0) {
                used.emplace(value.get<uint32_t>(), file);
            }
            CollectTemplateTextIds(value, file, used);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectTemplateTextIds(value, file, used);
        }
    }
}

// The ids the game's object templates and code show, with the record ids: a
// template or a popup may name a text that no data record uses.
std::map<uint32_t, std::string> UsedTextIdsWithTemplates(const QXTag::QXTagRootData& root) {
    std::map<uint32_t, std::string> used = UsedTextIds(root);
    used.emplace(QXPopupUtils::ErrorTitleTextId, "QXPopupUtils::ErrorTitleTextId");
    used.emplace(QXPopupUtils::StageLoadErrorTextId, "QXPopupUtils::StageLoadErrorTextId");
    used.emplace(QXValueAnimation::BestScoreTextId, "QXValueAnimation::BestScoreTextId");
    const auto resources = std::filesystem::path(VORLA_SOURCE_DIR) / "assets" / "Resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            CollectTemplateTextIds(nlohmann::json::parse(in, nullptr, false), entry.path().string(), used);
        }
    }
    return used;
}

// The language tag whose font draws a display language.
const char* FontTag(QXTag::TranslateType language) {
    switch (language) {
    case QXTag::TranslateType::KOR:
        return "ko";
    case QXTag::TranslateType::JPN:
        return "ja";
    case QXTag::TranslateType::ZH_HANS:
        return "zh-Hans";
    case QXTag::TranslateType::ZH_HANT:
        return "zh-Hant";
    case QXTag::TranslateType::TH:
        return "th";
    case QXTag::TranslateType::HI:
        return "hi";
    default:
        return "en";
    }
}

} // namespace

class DatasetTextsTest : public DatasetFixture {};

TEST_F(DatasetTextsTest, EveryTextIdTheSetUsesHasATextInEveryLanguage) {
    LoadEditorText();
    const std::map<uint32_t, std::string> used = UsedTextIdsWithTemplates(*Manager().Root());
    EXPECT_FALSE(used.empty());
    QXTag::QXStringManager& strings = *Manager().GetStringManager();
    for (const auto& [id, member] : used) {
        SCOPED_TRACE(member + " " + std::to_string(id));
        auto* entry = dynamic_cast<QXTag::QXTranslateEditorStringData*>(strings.FindEntry(id));
        ASSERT_NE(entry, nullptr);
        std::set<QXTag::TranslateType> languages;
        for (const auto& [language, text] : entry->GetTexts()) {
            if (!text.empty()) {
                languages.insert(language);
            }
        }
        EXPECT_EQ(languages.size(), static_cast<size_t>(QXTag::TranslateType::Max_Count));
    }
}

TEST_F(DatasetTextsTest, ARecordShowsTheTextOfTheDisplayLanguage) {
    const std::pair<QXTag::TranslateType, const char*> cases[] = {{QXTag::TranslateType::ENG, "Hint"},
                                                                  {QXTag::TranslateType::KOR, "힌트"},
                                                                  {QXTag::TranslateType::DE, "Tipp"}};
    for (const auto& [language, name] : cases) {
        SCOPED_TRACE(name);
        BootText(language);
        const QXItemCategory* items = Module::SGT<QXItemCategory>::Instance();
        ASSERT_NE(items, nullptr);
        bool found = false;
        for (const auto& [uid, item] : items->Datas) {
            found = found || item->Name == name;
        }
        EXPECT_TRUE(found);
        Manager().Clear();
    }
}

TEST_F(DatasetTextsTest, EveryTextOfTheSetIsDrawnWithoutAMissingGlyph) {
    LoadEditorText();
    eng::FontLibrary fonts;
    QXTag::QXStringManager& strings = *Manager().GetStringManager();
    for (const auto& [id, member] : UsedTextIdsWithTemplates(*Manager().Root())) {
        auto* entry = dynamic_cast<QXTag::QXTranslateEditorStringData*>(strings.FindEntry(id));
        ASSERT_NE(entry, nullptr) << member;
        for (const auto& [language, text] : entry->GetTexts()) {
            eng::TextLayout layout;
            layout.Build(fonts.ForLanguage(FontTag(language)), text, {});
            EXPECT_EQ(layout.MissingGlyphs(), 0) << text;
        }
    }
    EXPECT_TRUE(fonts.MissingFiles().empty());
}
