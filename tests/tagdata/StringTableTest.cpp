/*
 * Checks the string table in its two modes, editor and runtime, and its two stored forms, binary
 * and text. The editor manager holds the texts of all languages and writes them out; a runtime
 * manager reads the same data and answers for the one language given to Initialize. Initialize
 * therefore comes before reading or adding in each test. The later tests cover how the editor
 * gives out ids, what it refuses in runtime mode and what malformed text leaves behind.
 */
#include "tagdata/core/QXTagUID.h"
#include "tagdata/format/QXByteReader.h"
#include "tagdata/format/QXByteWriter.h"
#include "tagdata/strings/QXStringManager.h"
#include "tagdata/strings/QXTranslateEditorStringData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

using namespace QXTag;

namespace {

// The loops cast 0 to kLanguages - 1 to TranslateType, so the languages have to be numbered from 0
// without gaps.
constexpr int kLanguages = static_cast<int>(TranslateType::Max_Count);

// The language name makes the texts differ, so a text taken from the wrong language shows up.
std::string TextIn(int language) {
    return std::string(TranslateTypeName(static_cast<TranslateType>(language))) + " text";
}

// An editor table holding id 257 in every language and id 258 in English only.
std::string EditorTableBytes() {
    QXStringManager editor;
    editor.Initialize(TranslateType::ENG, true, 1);
    for (int language = 0; language < kLanguages; ++language) {
        editor.SetText(static_cast<TranslateType>(language), 257, TextIn(language));
    }
    auto only = std::make_unique<QXTranslateEditorStringData>(TranslateType::ENG);
    // Clear comes before SetText, as it would otherwise take the English text away again.
    only->Clear();
    only->SetText(TranslateType::ENG, "english only");
    editor.AddEntry("english only", 258, std::move(only));
    QXByteWriter writer;
    // An ASSERT macro returns without a value and so cannot stand in a function that returns a
    // string.
    EXPECT_TRUE(editor.WriteBinary(writer));
    return writer.TakeBytes();
}

} // namespace

// One manager is initialised again for each language and reads the same bytes, so a text left over
// from the previous round would fail the comparison.
TEST(StringTable, FindsTextsInEveryLanguageAndReloadsInAnother) {
    const std::string bytes = EditorTableBytes();
    QXStringManager strings;
    for (int language = 0; language < kLanguages; ++language) {
        strings.Initialize(static_cast<TranslateType>(language), false, 0);
        QXByteReader reader(bytes, "TagRoot_S");
        ASSERT_TRUE(strings.ReadBinary(reader));
        EXPECT_EQ(strings.GetText(257), TextIn(language));
        // The literal 1 is the number of English. In the other languages id 258 gives the same
        // placeholder as the unknown id 999.
        EXPECT_EQ(strings.GetText(258), language == 1 ? "english only" : "[EmptyString]");
        EXPECT_EQ(strings.GetText(999), "[EmptyString]");
    }
}

// Texts stand between backticks, so the brace in "a}b" must not close the entry. An entry that
// lacks the current language gives an empty text here, not the placeholder: 257 has no Japanese,
// 258 no Korean.
TEST(StringTable, RuntimeTextFormKeepsOnlyTheCurrentLanguage) {
    const std::string text = "{\n\t{\n\t\t257:{\n\t\t\t\"KOR\":`annyeong`\n\t\t\t\"ENG\":`hello`\n\t\t}\n"
                             "\t\t258:{\n\t\t\t\"ENG\":`a}b`\n\t\t\t\"JPN\":`konnichiwa`\n\t\t}\n\t}\n}\n";
    struct Case {
        TranslateType Language;
        std::string First;
        std::string Second;
    };
    const Case cases[] = {{TranslateType::ENG, "hello", "a}b"},
                          {TranslateType::JPN, "", "konnichiwa"},
                          {TranslateType::KOR, "annyeong", ""}};
    for (const auto& c : cases) {
        QXStringManager strings;
        strings.Initialize(c.Language, false, 0);
        EXPECT_TRUE(strings.ParseText(text));
        EXPECT_EQ(strings.GetText(257), c.First);
        EXPECT_EQ(strings.GetText(258), c.Second);
    }
}

// Here the brace is in a language that is not kept, after the wanted text has been found. Ending
// entry 257 at that brace would leave the scan inside "x}y`", and 258 could be missed.
TEST(StringTable, BraceInALaterLanguageResumesTheScanAfterIt) {
    const std::string text = "{\n\t{\n\t\t257:{\n\t\t\t\"ENG\":`hi`\n\t\t\t\"JPN\":`x}y`\n\t\t}\n"
                             "\t\t258:{\n\t\t\t\"ENG\":`next`\n\t\t}\n\t}\n}\n";
    QXStringManager strings;
    strings.Initialize(TranslateType::ENG, false, 0);
    EXPECT_TRUE(strings.ParseText(text));
    EXPECT_EQ(strings.GetText(257), "hi");
    EXPECT_EQ(strings.GetText(258), "next");
}

TEST(StringTable, EditorTextFormRoundTripsAndContinuesIdNumbers) {
    QXStringManager editor;
    editor.Initialize(TranslateType::ENG, true, 1);
    // This is a backslash followed by n, two characters; the text form holds a real line break
    // instead, and reading it back keeps the line break.
    editor.SetText(TranslateType::ENG, 257, "first\\nline");
    editor.SetText(TranslateType::KOR, 1281, "ko");
    editor.SetText(TranslateType::ENG, 514, "user two");
    const std::string text = editor.BuildText();
    // rfind with position 0 matches only at the start, so this is a prefix test. It also shows
    // that Korean is written although it has no text.
    EXPECT_EQ(text.rfind("{\n\t{\n\t\t257:{\n\t\t\t\"KOR\":``\n\t\t\t\"ENG\":`first\nline`\n", 0), 0u);

    QXStringManager read;
    read.Initialize(TranslateType::ENG, true, 1);
    ASSERT_TRUE(read.ParseText(text));
    EXPECT_EQ(read.GetText(257), "first\nline");
    auto* entry = dynamic_cast<QXTranslateEditorStringData*>(read.FindEntry(1281));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetText(TranslateType::KOR), "ko");
    // The ids fit number * 256 + user: 257 is 1 * 256 + 1, 1281 is 5 * 256 + 1 and 514 is 2 * 256
    // + 2. The highest number of user 1 is 5, so 6 comes next, and 514 does not count.
    EXPECT_EQ(read.NextStringId(), QXTagUID::MakeUid(1, 6));
    // A known text gives its existing id, even one of another user.
    EXPECT_EQ(read.AddText("user two"), 514u);
}

TEST(StringTable, EditorFindsOrAddsEntriesByTextAndKey) {
    QXStringManager editor;
    editor.Initialize(TranslateType::KOR, true, 3);
    const uint32_t id = editor.AddText("anyeong");
    EXPECT_EQ(id, QXTagUID::MakeUid(3, 1));
    EXPECT_EQ(editor.AddText("anyeong"), id);
    EXPECT_EQ(editor.FindOrAddEntry("anyeong"), editor.FindEntry(id));
    auto* byKey = editor.FindOrAddEntryByKey("Hello");
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->Key(), "Hello");
    EXPECT_EQ(editor.FindOrAddEntryByKey("Hello"), byKey);
    // The key already has an entry, so the text goes into it and no third id is used. Number 1
    // went to "anyeong" above.
    EXPECT_EQ(editor.AddText(TranslateType::JPN, "Hello", "konnichiwa"), QXTagUID::MakeUid(3, 2));
    EXPECT_EQ(byKey->GetText(TranslateType::JPN), "konnichiwa");
    editor.RemoveText(id);
    EXPECT_FALSE(editor.Contains(id));
    // The removed text is no longer found, and its old id is not given out again.
    EXPECT_NE(editor.AddText("anyeong"), id);
}

// Each call reports the wrong mode in its own way: an exception, the id 0xFFFFFFFF, a null pointer
// or false.
TEST(StringTable, EditorOperationsOutsideEditorMode) {
    QXStringManager strings;
    strings.Initialize(TranslateType::ENG, false, 0);
    EXPECT_THROW(strings.NextStringId(), std::logic_error);
    EXPECT_EQ(strings.AddText("x"), 0xFFFFFFFFu);
    EXPECT_EQ(strings.FindOrAddEntry("x"), nullptr);
    EXPECT_EQ(strings.FindOrAddEntryByKey("x"), nullptr);
    QXByteWriter writer;
    EXPECT_FALSE(strings.WriteBinary(writer));
    const auto path =
        std::filesystem::temp_directory_path() / ("vorla_runtime_S_" + std::to_string(::getpid()));
    EXPECT_FALSE(strings.SaveBinaryFile(path));
    // The refused save must not leave a file behind; the load below relies on that, as it has to
    // fail on a missing file.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_THROW(strings.LoadBinaryFile(path), std::runtime_error);
}

// The faults are an unknown language, a text that is never closed and a language without quotes.
// Each comes after a complete entry 257, which must stay readable although ParseText returns
// false.
TEST(StringTable, MalformedTextFormKeepsWhatWasRead) {
    const std::string cases[] = {
        "{ 257:{ \"ENG\":`ok` } 258:{ \"XX\":`bad` } }",
        "{ 257:{ \"ENG\":`ok` } 258:{ \"ENG\":`open",
        "{ 257:{ \"ENG\":`ok` } 258:{ ENG }",
    };
    for (const auto& text : cases) {
        QXStringManager strings;
        strings.Initialize(TranslateType::ENG, false, 0);
        EXPECT_FALSE(strings.ParseText(text)) << text;
        EXPECT_EQ(strings.GetText(257), "ok") << text;
    }
}
