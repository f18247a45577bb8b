/*
 * Checks that each text the game can show exists in every language, reaches the records in the
 * display language and can be drawn by that language's font. The ids are gathered from three
 * sources into one map: the data records, the list of texts used in code, and the JSON templates.
 * Two tests load the editor's form, which holds all languages at once, and go through those ids.
 * The third boots the set once for each of three languages.
 */
#include "DatasetFixture.h"
#include "RecordWalk.h"

#include "app/util/render/QXFontLoader.h"
#include "engine/gfx/text/FontLibrary.h"
#include "engine/gfx/text/TextLayout.h"
#include "meta/category/item/QXItemCategory.h"
#include "tagdata/strings/QXTranslateEditorStringData.h"
#include "toolkit/render/UIFont.h"
#include "toolkit/render/UIFonts.h"
#include "tools/stagegen/tables/CodeTexts.h"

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
            // Each pair links the member that holds the text id with the member that receives the
            // text. Only the id is read here, so a missing target does not matter.
            for (const auto& [translation, target] : record.TagClass().TranslationMembers()) {
                const QXTag::QXTagValue value = translation->GetValue(record);
                // An id of 0 stands for no text and is skipped.
                if (const uint32_t* id = std::get_if<uint32_t>(&value); id && *id != 0) {
                    // When several records use an id, emplace keeps the first; the name serves
                    // only to tell where a failing id comes from.
                    used.emplace(*id, record.TagClass().FullName() + "." + translation->Name());
                }
            }
        });
    }
    return used;
}

// Walks a JSON tree and picks up the id wherever the key occurs, at any depth. Only whole numbers
// above 0 count, so a string, a fraction or a negative number under the key is passed over.
void CollectTemplateTextIds(const nlohmann::json& node, const std::string& file,
                            std::map<uint32_t, std::string>& used) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "m_TranslationUID" && value.is_number_unsigned() && value.get<uint32_t>() != 0) {
                used.emplace(value.get<uint32_t>(), file);
            }
            // Also called for plain values, where it does nothing, and that ends the recursion.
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
    // The record ids go in first, so an id that a template uses as well keeps the name of its
    // record.
    std::map<uint32_t, std::string> used = UsedTextIds(root);
    for (const stagegen::CodeText& text : stagegen::kCodeTexts) {
        used.emplace(text.Id, "code text " + std::to_string(text.Id));
    }
    const auto resources = std::filesystem::path(VORLA_SOURCE_DIR) / "assets" / "Resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            // With exceptions turned off, a file that is not valid JSON gives a discarded value.
            // That is neither an object nor an array, so it adds no ids and the scan goes on.
            CollectTemplateTextIds(nlohmann::json::parse(in, nullptr, false), entry.path().string(), used);
        }
    }
    return used;
}

} // namespace

class DatasetTextsTest : public DatasetFixture {};

TEST_F(DatasetTextsTest, EveryTextIdTheSetUsesHasATextInEveryLanguage) {
    LoadEditorText();
    const std::map<uint32_t, std::string> used = UsedTextIdsWithTemplates(*Manager().Root());
    // An empty map would let the loop below pass without checking anything.
    EXPECT_FALSE(used.empty());
    QXTag::QXStringManager& strings = *Manager().GetStringManager();
    for (const auto& [id, member] : used) {
        SCOPED_TRACE(member + " " + std::to_string(id));
        // The editor's entry type is the one that holds the texts of all languages. The cast gives
        // null when the id is unknown and when the entry is of another type.
        auto* entry = dynamic_cast<QXTag::QXTranslateEditorStringData*>(strings.FindEntry(id));
        ASSERT_NE(entry, nullptr);
        std::set<QXTag::TranslateType> languages;
        for (const auto& [language, text] : entry->GetTexts()) {
            // An entry may list a language with an empty text, which does not count as translated.
            if (!text.empty()) {
                languages.insert(language);
            }
        }
        // Max_Count is the number of languages, so a single one without a text fails the check.
        EXPECT_EQ(languages.size(), static_cast<size_t>(QXTag::TranslateType::Max_Count));
    }
}

TEST_F(DatasetTextsTest, ARecordShowsTheTextOfTheDisplayLanguage) {
    // The name of the same kind of item in three languages, the last two of which differ from the
    // English text, so a boot that ignored the language would be noticed.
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
        // The next round boots another language and must not find the records of this one.
        Manager().Clear();
    }
}

// The interface font of each display language draws that language's texts,
// and Hangul too: the language list shows each language's name in its own
// script, whatever the display language.
TEST_F(DatasetTextsTest, EveryTextOfTheSetIsDrawnInItsLanguagesInterfaceFontWithoutAMissingGlyph) {
    LoadEditorText();
    tk::UIFont* common = tk::UIFonts::Find(QXFontLoader::CommonUIFontPath);
    ASSERT_NE(common, nullptr);
    // The interface font is shared, so the font it starts with is remembered here and put back
    // after the loop.
    eng::Font& before = common->DynamicFont();
    QXTag::QXStringManager& strings = *Manager().GetStringManager();
    const std::map<uint32_t, std::string> used = UsedTextIdsWithTemplates(*Manager().Root());
    // Language values run from 0 to Max_Count - 1 without gaps.
    for (int i = 0; i < static_cast<int>(QXTag::TranslateType::Max_Count); ++i) {
        const auto language = static_cast<QXTag::TranslateType>(i);
        SCOPED_TRACE(QXFontLoader::GetFont(language));
        QXFontLoader::ApplyLanguageFont(language);
        // Asked for anew in each round, because ApplyLanguageFont changes the font behind the
        // common one.
        const eng::Font& font = common->DynamicFont();
        // One layout is built again for each text, and its count of missing glyphs is read after
        // each build.
        eng::TextLayout layout;
        layout.Build(font, "한국어 게임을 시작합니다", {});
        EXPECT_EQ(layout.MissingGlyphs(), 0) << "a Hangul line";
        for (const auto& [id, member] : used) {
            auto* entry = dynamic_cast<QXTag::QXTranslateEditorStringData*>(strings.FindEntry(id));
            ASSERT_NE(entry, nullptr) << member;
            // The text and the font belong to the same language; other pairs, apart from the
            // Hangul line, are not required to draw.
            const std::string& text = entry->GetText(language);
            layout.Build(font, text, {});
            EXPECT_EQ(layout.MissingGlyphs(), 0) << text;
        }
    }
    common->SetDynamicFont(before);
    // Checked after the fonts of all languages were in use, so a font file that could not be found
    // is reported even if no glyph was missing.
    EXPECT_TRUE(tk::UIFonts::Library().MissingFiles().empty());
}
