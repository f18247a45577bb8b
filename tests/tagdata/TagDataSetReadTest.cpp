/*
 * Loads the data set in the test folder through the text reader and through the binary files
 * written from it, and expects both to give equal categories. The other tests hand the readers and
 * writers altered sets: an unknown class, names that point outside the folder, other line ends, a
 * category renamed inside its file. The fixture gives a test an empty temporary folder, so the
 * original set is only read. Categories are compared with TagSampleData::Compare, which returns an
 * empty string when it finds no difference.
 */
#include "TagSampleData.h"

#include "meta/category/item/QXItemCategory.h"
#include "tagdata/format/QXTagBinaryReader.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagTextReader.h"
#include "tagdata/format/QXTagTextWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace QXTag;

namespace {

const std::filesystem::path kDataSet = std::filesystem::path(VORLA_TEST_DIR) / "dataset" / "TagRoot.txt";

class TagDataSetReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of one another's folder.
        // Tests within one process share this path and rely on it being cleared between them.
        m_Dir = std::filesystem::temp_directory_path() / ("vorla_tagset_" + std::to_string(::getpid()));
        // Leftovers of an earlier run with the same process id must go first, because copy_file
        // throws when its target exists.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    std::filesystem::path m_Dir;
};

// Returns a reference into the root, so the root must outlive it. The root must hold an
// ItemCategory with at least one entry, since neither the lookup nor the index is checked here.
const std::string& ItemName(const QXTagRootData& root) {
    const auto& items = static_cast<const QXItemCategory&>(*root.GetCategory("ItemCategory"));
    return items.Datas.At(0).second->Name;
}

} // namespace

TEST_F(TagDataSetReadTest, BinarySetReadsAsTheTextItCameFrom) {
    const auto binaryRoot = m_Dir / "TagRoot";
    // The binary form is written from an editor load, which holds every language.
    auto editorLoad = QXTagTextReader().ReadRootFile(kDataSet, TranslateType::ENG, true, 0);
    ASSERT_NE(editorLoad, nullptr);
    ASSERT_TRUE(QXTagBinaryWriter().WriteAll(editorLoad.get(), binaryRoot, 0));

    // The set was written from an English load but is read as Korean, so a match shows that the
    // written string table carries more than the language chosen at load time.
    auto fromText = QXTagTextReader().ReadRootFile(kDataSet, TranslateType::KOR, false, 0);
    QXTagBinaryReader binary;
    auto fromBinary = binary.ReadRootFile(binaryRoot, TranslateType::KOR, false, 0);
    ASSERT_NE(fromText, nullptr);
    ASSERT_NE(fromBinary, nullptr);
    EXPECT_EQ(fromBinary->VersionData(), fromText->VersionData());
    // The count is fixed here because two roots that both came back empty would agree and leave
    // the loop below with nothing to compare.
    ASSERT_EQ(fromBinary->GetCategoryCount(), 6);
    ASSERT_EQ(fromText->GetCategoryCount(), 6);
    for (int i = 0; i < fromText->GetCategoryCount(); ++i) {
        EXPECT_EQ(TagSampleData::Compare(*fromText->GetCategoryAt(i), *fromBinary->GetCategoryAt(i)), "");
    }
    // Two readers that both picked the wrong language would still agree with each other; this
    // literal catches that.
    EXPECT_EQ(ItemName(*fromBinary), "\xED\x9E\x8C\xED\x8A\xB8");

    // A language change rereads the table and refills the text members in place.
    QXStringManager& strings = *fromBinary->StringManager();
    // The order matters: the language is chosen first, the table is then read under it, and the
    // records are refilled last. Until that last call they still show the Korean text.
    strings.Initialize(TranslateType::DE, false, 0);
    const std::string table = QXTagFiles::ReadAll(QXTagFiles::Sibling(binaryRoot, "_S"));
    QXByteReader reader(table, "TagRoot_S");
    binary.ReadStringTable(strings, reader);
    binary.ResolveAllTranslations(*fromBinary);
    EXPECT_EQ(ItemName(*fromBinary), "Hint (de)");
}

// A category whose header names a class that is not registered is left out as null, while the root
// and the other categories still load.
TEST_F(TagDataSetReadTest, CategoryOfAnUnknownClassIsMissingAndTheRestReads) {
    const auto textDir = m_Dir / "text";
    std::filesystem::create_directories(textDir);
    for (const auto& entry : std::filesystem::directory_iterator(kDataSet.parent_path())) {
        std::filesystem::copy_file(entry.path(), textDir / entry.path().filename());
    }
    // Written after the copy loop, which would throw if a file of this name were already in place.
    QXTagFiles::WriteAll(textDir / "TagRoot_SoundCategory.txt",
                         "<CategoryOptionData:SoundCategory$1.0$QXNope>\n");
    auto root = QXTagTextReader().ReadRootFile(textDir / "TagRoot.txt", TranslateType::ENG, false, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetCategory("SoundCategory"), nullptr);
    EXPECT_NE(root->GetCategory("ItemCategory"), nullptr);
    EXPECT_NE(root->GetCategory("StageCategory"), nullptr);
}

// Checks the name rule from both sides: the text reader refuses a listed name with forward
// slashes, and both writers refuse a category name with a backslash.
TEST_F(TagDataSetReadTest, CategoryNamesCannotLeaveTheDataFolder) {
    const auto textDir = m_Dir / "text";
    std::filesystem::create_directories(textDir);
    QXTagFiles::WriteAll(textDir / "TagRoot.txt",
                         "{\n\t\"Name\":\"TagRoot\"\n\t\"Version\":1\n\t\"CategoryCount\":1\n"
                         "\t\"CategoryList\":\n\t{\n\t\t\"../../outside\"\n\t}\n}\n");
    // An empty string table is supplied so that a missing one cannot be the reason for the
    // exception.
    QXTagFiles::WriteAll(textDir / "TagRoot_S.txt", "{\n}\n");
    EXPECT_THROW(QXTagTextReader().ReadRootFile(textDir / "TagRoot.txt", TranslateType::ENG, false, 0),
                 std::runtime_error);

    QXTagRootData root("TagRoot");
    root.Initialize(TranslateType::ENG, true, 0);
    // A backslash is an ordinary character in a POSIX file name, so this name has to be refused
    // for its spelling and not for where it would lead.
    root.AddCategory(std::make_unique<QXItemCategory>("..\\evil"), false);
    // The set goes one folder down, so a name that climbed one level would land in m_Dir, where
    // the last check looks.
    std::filesystem::create_directories(m_Dir / "out");
    // A plain try block is used because the message is checked too, which EXPECT_THROW does not
    // offer. ADD_FAILURE covers the case where nothing is thrown.
    try {
        QXTagBinaryWriter().WriteAll(&root, m_Dir / "out" / "TagRoot", 0);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("not a plain file name"), std::string::npos) << error.what();
    }
    EXPECT_THROW(QXTagTextWriter().WriteAll(&root, m_Dir / "out" / "TagRoot.txt", 0), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "evil"));
}

TEST_F(TagDataSetReadTest, WindowsLineEndsAndByteOrderMarksReadTheSame) {
    const auto textDir = m_Dir / "crlf";
    std::filesystem::create_directories(textDir);
    for (const auto& entry : std::filesystem::directory_iterator(kDataSet.parent_path())) {
        std::string text = QXTagFiles::ReadAll(entry.path());
        std::string converted = "\xEF\xBB\xBF";
        // The rfind call with position 0 is a starts-with test. A mark already present is skipped,
        // so the result has one mark and not two; "a\nb" becomes the mark followed by "a\r\nb".
        for (char c : text.substr(text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0)) {
            converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        QXTagFiles::WriteAll(textDir / entry.path().filename(), converted);
    }
    auto plain = QXTagTextReader().ReadRootFile(kDataSet, TranslateType::KOR, false, 0);
    auto crlf = QXTagTextReader().ReadRootFile(textDir / "TagRoot.txt", TranslateType::KOR, false, 0);
    ASSERT_NE(crlf, nullptr);
    ASSERT_EQ(crlf->GetCategoryCount(), plain->GetCategoryCount());
    for (int i = 0; i < plain->GetCategoryCount(); ++i) {
        EXPECT_EQ(TagSampleData::Compare(*plain->GetCategoryAt(i), *crlf->GetCategoryAt(i)), "");
    }
}

TEST_F(TagDataSetReadTest, CategoryFileNamingAnUnlistedCategoryStillReadsTheRest) {
    const auto textDir = m_Dir / "renamed";
    std::filesystem::create_directories(textDir);
    for (const auto& entry : std::filesystem::directory_iterator(kDataSet.parent_path())) {
        std::string text = QXTagFiles::ReadAll(entry.path());
        if (entry.path().filename() == "TagRoot_ItemCategory.txt") {
            const std::string listed = "CategoryOptionData:ItemCategory$";
            // The search text includes the prefix and the closing $, so a longer category name
            // cannot match. If it is not found, replace throws on npos and the test stops instead
            // of passing on unchanged data.
            text.replace(text.find(listed), listed.size(), "CategoryOptionData:SpareItemCategory$");
        }
        QXTagFiles::WriteAll(textDir / entry.path().filename(), text);
    }
    auto root = QXTagTextReader().ReadRootFile(textDir / "TagRoot.txt", TranslateType::ENG, false, 0);
    ASSERT_NE(root, nullptr);
    // The name in the category file's own header decides what the category is called, not the name
    // in the root's list.
    EXPECT_NE(root->GetCategory("SpareItemCategory"), nullptr);
    EXPECT_NE(root->GetCategory("TutorialCategory"), nullptr);
}
