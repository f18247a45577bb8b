/*
 * Fixes the binary tag format byte by byte, for the root file, category files and single records.
 * Expected bytes are put together with TagTestBytes and compared with what QXTagBinaryWriter
 * produces, or fed to QXTagBinaryReader, which fills records by position. Most tests work in
 * memory; the last one writes files to a temporary folder. Since fields carry no names in a record
 * body, a change in the order or width of a member changes the format, and these tests are where
 * it shows.
 */
#include "TagTestBytes.h"

#include "meta/category/reward/QXRewardDropAssign.h"
#include "puzzle/stage/data/QXBlockInfo.h"
#include "puzzle/stage/data/QXStageData.h"
#include "puzzle/tables/QXBotData.h"
#include "puzzle/tables/QXSkillCategory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/format/QXTagBinaryReader.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <unistd.h>

using namespace QXTag;

namespace {

// Gives the bytes of the members alone, without the name and class that stand before a record in a
// list or map.
std::string Body(const QXTagData& record) {
    QXTagBinaryWriter writer;
    QXByteWriter bytes;
    writer.WriteObject(bytes, record);
    return bytes.TakeBytes();
}

// Gives a whole category as it would stand in its own file, header included. The root is there
// because WriteCategory asks for one.
std::string CategoryFile(const QXTagCategoryData& category) {
    QXTagRootData root("TagRoot");
    QXTagBinaryWriter writer;
    QXByteWriter bytes;
    writer.WriteCategory(root, category, bytes);
    return bytes.TakeBytes();
}

} // namespace

// Each prefix byte holds seven bits of the length, the lowest first, and its top bit says that
// another follows. 200 is 1 * 128 + 72, so the first byte is 72 + 128 = 0xC8 and the second 0x01.
TEST(TagBinaryFormat, TextLengthPrefixIsSevenBitGroups) {
    struct Case {
        size_t Length;
        std::string Prefix;
    };
    const Case cases[] = {
        {0, "\x00"}, {127, "\x7F"}, {128, "\x80\x01"}, {200, "\xC8\x01"}, {16384, "\x80\x80\x01"}};
    for (const auto& c : cases) {
        const std::string text(c.Length, 'a');
        QXByteWriter writer;
        writer.WriteString(text);
        // The literal "\x00" makes an empty std::string, as the constructor stops at the zero
        // byte, so the one-byte prefix of length 0 is put in here.
        const std::string expected = std::string(c.Prefix.empty() ? std::string(1, '\0') : c.Prefix) + text;
        EXPECT_EQ(writer.Bytes(), expected) << c.Length;
        QXByteReader reader(writer.Bytes(), "mem");
        EXPECT_EQ(reader.ReadString(), text);
        // Nothing may be left over, or the next field would be read from the wrong place.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(TagBinaryFormat, RootFileBytesAndBack) {
    QXTagRootData root("TagRoot");
    root.SetVersionData(65536);
    root.CategoryNameList().push_back("StageCategory");
    QXTagBinaryWriter writer;
    QXByteWriter bytes;
    writer.WriteRoot(root, bytes);
    // The version 65536 is 0x00010000, lowest byte first: 0, 0, 1, 0. Then come the number of
    // categories and their names.
    const std::string expected =
        TagTestBytes().Text("TagRoot").Raw({0, 0, 1, 0}).I32(1).Text("StageCategory").Str();
    EXPECT_EQ(bytes.Bytes(), expected);

    QXTagBinaryReader reader;
    QXByteReader in(bytes.Bytes(), "TagRoot");
    auto read = reader.ReadRoot(in, TranslateType::ENG, 0);
    EXPECT_EQ(read->Name(), "TagRoot");
    EXPECT_EQ(read->VersionData(), 65536u);
    EXPECT_EQ(read->CategoryNameList(), std::vector<std::string>{"StageCategory"});
    // The root gets a string manager although this input holds no string table.
    ASSERT_NE(read->StringManager(), nullptr);
}

TEST(TagBinaryFormat, MalformedInputEndsTheReadNamingFileAndOffset) {
    QXSkillData skill;
    // A complete default record, used for both entries, so that the repeated key 5 is the only
    // fault in the input.
    const std::string skillBody = Body(skill);
    const std::string duplicateKeys =
        TagTestBytes()
            .Text("SkillCategory")
            .Text("1.0")
            .Text("QXSkillCategory")
            .Text("SkillCategory")
            .Text("QXSkillCategory")
            .I32(2)
            .I32(5)
            .Text("SkillData")
            .Text("QXSkillData")
            .Str() +
        skillBody + TagTestBytes().I32(5).Text("SkillData").Text("QXSkillData").Str() + skillBody;
    // The header has the name, the version text and the class, then name and class once more; the
    // list count follows it.
    const std::string fieldHeader = TagTestBytes()
                                        .Text("FieldCategory")
                                        .Text("1.0")
                                        .Text("QXFieldCategory")
                                        .Text("FieldCategory")
                                        .Text("QXFieldCategory")
                                        .Str();
    struct Case {
        const char* Name;
        std::string Bytes;
        bool Root;
        const char* Expected;
        size_t Offset;
    };
    // Offset is where the reader stands when it gives up. "TagRoot" takes 1 + 7 bytes, so the
    // cut-off version fails at 8. The bad counts fail after themselves, at 2 + 4 + 4 = 10. The
    // prefix 0x7F promises 127 bytes and fails at 1, before the text. The unknown class fails
    // after its name: 4 for the count, 2 for "X" and 14 for the class. The repeated key is noticed
    // only once its record has been read, at the very end.
    const Case cases[] = {
        {"truncated root", TagTestBytes().Text("TagRoot").Raw({0, 0}).Str(), true, "unexpected end", 8},
        {"prefix over 5 bytes", TagTestBytes().Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).Str(), true,
         "longer than 5", 5},
        {"count beyond bytes", TagTestBytes().Text("R").I32(0).I32(1000000).Text("A").Str(), true,
         "larger than the bytes left", 10},
        {"negative count", TagTestBytes().Text("R").I32(0).I32(-1).Str(), true, "negative count", 10},
        {"text beyond end", TagTestBytes().Raw({0x7F, 'a'}).Str(), true, "beyond the end", 1},
        {"unknown list element class",
         fieldHeader + TagTestBytes().I32(1).Text("X").Text("QXNoSuchClass").Str(), false, "unknown class",
         fieldHeader.size() + 4 + 2 + 14},
        {"duplicate map key", duplicateKeys, false, "twice", duplicateKeys.size()},
    };
    for (const auto& c : cases) {
        QXTagBinaryReader reader;
        QXByteReader in(c.Bytes, "TagRoot_Test");
        try {
            if (c.Root) {
                reader.ReadRoot(in, TranslateType::ENG, 0);
            } else {
                reader.ReadCategory(in);
            }
            // Reached only when the read throws nothing; an exception of another type passes the
            // catch and fails the test as well.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const QXTagFormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("TagRoot_Test: byte " + std::to_string(c.Offset)), std::string::npos)
                << c.Name << ": " << message;
            EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
        }
    }
}

// An unknown class for the category itself gives null, while an unknown class inside a list
// throws, as tested above. The input ends after the class name, so nothing beyond it may be
// needed.
TEST(TagBinaryFormat, CategoryOfUnknownClassGivesNoCategory) {
    const std::string bytes = TagTestBytes().Text("ActorCategory").Text("1.0").Text("QXActorCategory").Str();
    QXTagBinaryReader reader;
    QXByteReader in(bytes, "TagRoot_ActorCategory");
    EXPECT_EQ(reader.ReadCategory(in), nullptr);
}

TEST(TagBinaryFormat, RecordBodyIsPositionalAndLenientOnBoolAndTrailingBytes) {
    // Four integers take bytes 0 to 15, three bools bytes 16 to 18, and three more integers
    // follow.
    const std::string body =
        TagTestBytes().I32(3).I32(-4).I32(7).I32(2).Raw({2, 0, 1}).I32(1).I32(2).I32(3).Str();
    for (const std::string& bytes : {body, body + "trailing"}) {
        QXBlockInfo block;
        QXTagBinaryReader reader;
        QXByteReader in(bytes, "Stage_1");
        reader.ReadObject(in, block);
        EXPECT_EQ(block.X, 3);
        EXPECT_EQ(block.Y, -4);
        // Enum members are stored as numbers, and the number need not match the name: 7 is T_006.
        EXPECT_EQ(block.BlockKindType, QXBlockKindType::T_006);
        EXPECT_EQ(block.BlockRotateType, QXBlockRotateType::CW_180);
        EXPECT_TRUE(block.IsStatic);
        EXPECT_FALSE(block.IsNew);
        EXPECT_TRUE(block.IsUnUseRandomRotate);
        EXPECT_EQ(block.Value03, 3);
        std::string normalised = body;
        // The first bool came in as 2, which reads as true and is written back as 1. The trailing
        // bytes are not written again.
        normalised[16] = 1;
        EXPECT_EQ(Body(block), normalised);
    }
}

TEST(TagBinaryFormat, DerivedRecordWritesItsOwnMembersBeforeInherited) {
    QXRewardDropAssign assign;
    assign.UID = 0x01020304;
    const std::string body = Body(assign);
    // The first four bytes belong to the derived class and are zero by default; the inherited UID
    // comes only after them.
    EXPECT_EQ(body.substr(0, 8), TagTestBytes().I32(0).I32(0x01020304).Str());
}

TEST(TagBinaryFormat, TranslationIdsFillTheirTextMember) {
    QXStringManager strings;
    strings.Initialize(TranslateType::ENG, false, 0);
    strings.GetOrCreateEntry(257).SetValue("Bob");
    struct Case {
        uint32_t Id;
        bool WithStrings;
        std::string Expected;
    };
    // Id 0 leaves the member as it was, an unknown id puts in the placeholder, and without a
    // string manager the member is emptied.
    const Case cases[] = {
        {257, true, "Bob"}, {0, true, "kept"}, {999, true, "[EmptyString]"}, {257, false, ""}};
    for (const auto& c : cases) {
        const std::string bytes = TagTestBytes().I32(c.Id).I32(12).Str();
        QXBotData bot;
        // Set beforehand so that a member left alone can be told from one that was emptied.
        bot.Name = "kept";
        QXTagBinaryReader reader;
        reader.SetStringManager(c.WithStrings ? &strings : nullptr);
        QXByteReader in(bytes, "mem");
        reader.ReadObject(in, bot);
        EXPECT_EQ(bot.Name, c.Expected) << c.Id;
        // Shows that the id takes its four bytes in every case, whatever becomes of the text.
        EXPECT_EQ(bot.Value, 12);
    }
}

TEST(TagBinaryFormat, MissingClassMemberComesBackAsFreshRecord) {
    QXStageData stage;
    stage.UID = 9;
    // LayerData is not set before writing. The reader still has to make an object for it, so code
    // that uses a loaded stage finds an empty layer instead of null.
    const std::string bytes = Body(stage);
    QXStageData read;
    QXTagBinaryReader reader;
    QXByteReader in(bytes, "Stage_9");
    reader.ReadObject(in, read);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.UID, 9u);
    ASSERT_NE(read.LayerData, nullptr);
    EXPECT_EQ(read.LayerData->SizeX, 0);
    EXPECT_TRUE(read.LayerData->BlockList.empty());
}

TEST(TagBinaryFormat, EmptyContainersReadBackEmpty) {
    QXFieldCategory fields("FieldCategory");
    auto entry = std::make_unique<QXFieldData>();
    entry->Level = 4;
    // Only the second list is filled. The empty one must still leave its count in the bytes, or
    // the entry would be read into the wrong list.
    fields.HardFieldList.push_back(std::move(entry));
    const std::string bytes = CategoryFile(fields);
    QXTagBinaryReader reader;
    QXByteReader in(bytes, "TagRoot_FieldCategory");
    auto read = reader.ReadCategory(in);
    ASSERT_NE(read, nullptr);
    // The cast relies on the class name in the header having produced a QXFieldCategory.
    const auto& category = static_cast<const QXFieldCategory&>(*read);
    EXPECT_EQ(category.Name, "FieldCategory");
    EXPECT_TRUE(category.NormalFieldList.empty());
    ASSERT_EQ(category.HardFieldList.size(), 1u);
    EXPECT_EQ(category.HardFieldList[0]->Level, 4);
}

TEST(TagBinaryFormat, RootWithoutCategoriesWritesRootAndStringTableOnly) {
    QXTagRootData root("Empty");
    // Editor mode is needed, because a string table refuses to be written in runtime mode.
    root.Initialize(TranslateType::ENG, true, 1);
    root.StringManager()->SetText(TranslateType::ENG, 257, "x");
    const auto dir =
        std::filesystem::temp_directory_path() / ("vorla_tag_empty_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    QXTagBinaryWriter writer;
    // A missing root and an empty path are refused with false, not with an exception.
    EXPECT_FALSE(writer.WriteAll(nullptr, dir / "Empty", 0));
    EXPECT_FALSE(writer.WriteAll(&root, "", 0));
    ASSERT_TRUE(writer.WriteAll(&root, dir / "Empty", 0));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        files.push_back(entry.path().filename().string());
    }
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Empty", "Empty_S"}));
    // The name, version 0 and a category count of 0; the texts are in "Empty_S" alone.
    EXPECT_EQ(QXTagFiles::ReadAll(dir / "Empty"), TagTestBytes().Text("Empty").I32(0).I32(0).Str());
    EXPECT_EQ(writer.WriteRootText(root), "");
    std::filesystem::remove_all(dir);
}
