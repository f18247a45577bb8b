/*
 * Checks the text form of tag data in both directions: written text is compared whole or searched
 * for fragments, and the reader gets hand-written texts that are valid, incomplete or faulty. The
 * ReadText helpers wrap a text in a named stream and pass it to a reader; tests that need a string
 * manager or editor mode set up their own reader first. Texts without a usable category give null,
 * while malformed values throw QXTagFormatError. Only the last test writes files.
 */
#include "meta/category/shop/QXShopCategory.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/tables/QXBotDataCategory.h"
#include "puzzle/tables/QXSkillCategory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/core/QXCategoryOptionFlag.h"
#include "tagdata/core/QXTagUID.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagFormatError.h"
#include "tagdata/format/QXTagTextReader.h"
#include "tagdata/format/QXTagTextWriter.h"

#include <gtest/gtest.h>

using namespace QXTag;

namespace {

constexpr const char* kFieldHeader =
    "<CategoryOptionData:FieldCategory$1.0$QXFieldCategory>\n{\n"
    "\t<IsUseConvertPropString:False>\n\t<IsUseConvertValueString:False>\n}\n"
    "<FieldCategory$QXFieldCategory$$>\n";

// The stream's name must appear at the front of error messages, which the fault test checks. The
// caller keeps the reader, so it can be set up before the call and asked for collected ids after
// it.
std::unique_ptr<QXTagCategoryData> ReadText(const std::string& text, QXTagTextReader& reader) {
    QXTagTextStream stream(text, "TagRoot_Test.txt");
    return reader.ReadCategory(stream);
}

std::unique_ptr<QXTagCategoryData> ReadText(const std::string& text) {
    QXTagTextReader reader;
    return ReadText(text, reader);
}

// Supplies the closing braces of the list and the category only. Records bring their own, so a
// case can leave a record open on purpose.
std::string FieldList(const std::string& records) {
    return std::string(kFieldHeader) + "{\n\t<HardFieldList$List[QXFieldData]$QXFieldData$>\n\t{\n" +
           records + "\t}\n}\n";
}

} // namespace

// The root text carries the category names in the order they were added, and none of their
// records, so this round trip needs no category files.
TEST(TagTextFormat, RootTextLayoutAndVersion) {
    QXTagRootData root("TagRoot");
    root.Initialize(TranslateType::ENG, false, 0);
    root.SetVersionData(65536);
    root.AddCategory(std::make_unique<QXFieldCategory>("FieldCategory"), false);
    root.AddCategory(std::make_unique<QXShopCategory>("ShopCategory"), false);
    QXTagTextWriter writer;
    const std::string text = writer.WriteRootText(root);
    EXPECT_EQ(text,
              "{\n\t\"Name\":\"TagRoot\"\n\t\"Version\":65536\n\t\"CategoryCount\":2\n\t\"CategoryList\":\n"
              "\t{\n\t\t\"FieldCategory\"\n\t\t\"ShopCategory\"\n\t}\n}\n");

    QXTagTextReader reader;
    auto read = reader.ReadRootText(text, TranslateType::ENG, false, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Name(), "TagRoot");
    EXPECT_EQ(read->VersionData(), 65536u);
    EXPECT_EQ(read->CategoryNameList(), (std::vector<std::string>{"FieldCategory", "ShopCategory"}));

    // A length of 0 makes replace insert: a blank now stands before 65536, and the root reader
    // throws. Category values are less strict, as { -7 } is accepted further down.
    std::string spaced = text;
    spaced.replace(spaced.find("65536"), 0, " ");
    EXPECT_THROW(reader.ReadRootText(spaced, TranslateType::ENG, false, 0), QXTagFormatError);
    // The count says 3 but two names follow. This gives null instead of an exception, so a caller
    // has to handle both outcomes.
    std::string shortList = text;
    shortList.replace(shortList.find("CategoryCount\":2"), 16, "CategoryCount\":3");
    EXPECT_EQ(reader.ReadRootText(shortList, TranslateType::ENG, false, 0), nullptr);
}

TEST(TagTextFormat, ValuesAreWrittenByKind) {
    QXTagRootData root("TagRoot");
    root.Initialize(TranslateType::ENG, false, 0);
    QXShopCategory shop("ShopCategory");
    auto data = std::make_unique<QXShopData>();
    auto item = std::make_unique<QXShopItemData>();
    item->IsUseable = false;
    item->ItemBuyType = ShopItemBuyType::Once_Ads;
    item->ShopItemKeys = {"a", ""};
    data->ShopItemDatas.push_back(std::move(item));
    shop.Datas.Add(3, std::move(data));
    shop.Datas.Add(12, std::make_unique<QXShopData>());
    QXTagTextWriter writer;
    const std::string text = writer.GetCategoryText(root, shop);
    for (const char* expected : {"\t\t\t\t\t\t{False}\n", "{Once_Ads}\n", "{\"\"}\n", "\t{\"a\"}\n"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    // A key stands on its own line after three tabs, with a comma behind it. Keys 3 and 12 tell
    // number order from text order, where 12 would come first.
    const size_t three = text.find("\t\t\t3,\n");
    const size_t twelve = text.find("\t\t\t12,\n");
    ASSERT_NE(three, std::string::npos);
    ASSERT_NE(twelve, std::string::npos);
    EXPECT_LT(three, twelve);
    // A second pass must give the same text, so nothing may carry over from the first.
    EXPECT_EQ(writer.GetCategoryText(root, shop), text);
}

// The first record holds a member its class lacks, whose nested braces must be skipped in pairs to
// reach Level behind it. The second names an enum value that does not exist and ends as Normal
// without an error. 4000000000 is above 2147483647, so it comes through only if read as unsigned.
TEST(TagTextFormat, MembersAreFoundByNameInAnyOrder) {
    const std::string text = FieldList("\t\t<FieldData$QXFieldData$$>\n\t\t{\n"
                                       "\t\t\t<FieldType$QXFieldType$$>\n\t\t\t{Daily}\n"
                                       "\t\t\t<Unknown$Int32$$>\n\t\t\t{ {nested} }\n"
                                       "\t\t\t<Level$Int32$$>\n\t\t\t{ -7 }\n"
                                       "\t\t}\n"
                                       "\t\t<FieldData$QXFieldData$$>\n\t\t{\n"
                                       "\t\t\t<FieldType$QXFieldType$$>\n\t\t\t{NoSuchName}\n"
                                       "\t\t\t<StageMapUID$UInt32$$>\n\t\t\t{4000000000}\n"
                                       "\t\t}\n");
    auto category = ReadText(text);
    ASSERT_NE(category, nullptr);
    const auto& fields = static_cast<QXFieldCategory&>(*category);
    EXPECT_EQ(fields.Name, "FieldCategory");
    ASSERT_EQ(fields.HardFieldList.size(), 2u);
    EXPECT_EQ(fields.HardFieldList[0]->FieldType, QXFieldType::Daily);
    EXPECT_EQ(fields.HardFieldList[0]->Level, -7);
    EXPECT_EQ(fields.HardFieldList[0]->UID, 0u);
    EXPECT_EQ(fields.HardFieldList[1]->FieldType, QXFieldType::Normal);
    EXPECT_EQ(fields.HardFieldList[1]->StageMapUID, 4000000000u);

    // A member the text leaves out keeps the value the class gives it.
    const std::string shop =
        "<CategoryOptionData:ShopCategory$1.0$QXShopCategory>\n{\n}\n"
        "<ShopCategory$QXShopCategory$$>\n{\n"
        "\t<Datas$Dictionary[UInt32,QXShopData]$UInt32$QXShopData>\n\t{\n\t\t[\n\t\t\t1,\n"
        "\t\t\t<ShopData$QXShopData$$>\n\t\t\t{\n"
        "\t\t\t\t<ShopItemDatas$List[QXShopItemData]$QXShopItemData$>\n\t\t\t\t{\n"
        "\t\t\t\t\t<ShopItemData$QXShopItemData$$>\n\t\t\t\t\t{\n"
        "\t\t\t\t\t\t<RewardID$UInt32$$>\n\t\t\t\t\t\t{9}\n"
        "\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t]\n\t}\n}\n";
    auto shopCategory = ReadText(shop);
    ASSERT_NE(shopCategory, nullptr);
    const auto& item = *static_cast<QXShopCategory&>(*shopCategory).Datas.Find(1)->ShopItemDatas.at(0);
    EXPECT_EQ(item.RewardID, 9u);
    EXPECT_TRUE(item.IsUseable);
}

// Name has a value in the text, yet the record ends with the string stored under NameUID: 300
// leads to Rex. Value stands after both and shows that the skip stopped at the right brace.
TEST(TagTextFormat, UntaggedMemberIsSkippedToItsClosingBrace) {
    QXTagRootData root("TagRoot");
    root.Initialize(TranslateType::ENG, false, 0);
    root.StringManager()->GetOrCreateEntry(300).SetValue("Rex");
    const std::string text = "<CategoryOptionData:BotDataCategory$1.0$QXBotDataCategory>\n{\n}\n"
                             "<BotDataCategory$QXBotDataCategory$$>\n{\n"
                             "\t<BotDataList$List[QXBotData]$QXBotData$>\n\t{\n"
                             "\t\t<BotData$QXBotData$$>\n\t\t{\n"
                             "\t\t\t<Name$String$$>\n\t\t\t{\"ignored\"}\n"
                             "\t\t\t<NameUID$UInt32$$>\n\t\t\t{300}\n"
                             "\t\t\t<Value$Int32$$>\n\t\t\t{5}\n"
                             "\t\t}\n\t}\n}\n";
    QXTagTextReader reader;
    // Has to come before the read, which resolves NameUID through this manager.
    reader.SetStringManager(root.StringManager());
    auto category = ReadText(text, reader);
    ASSERT_NE(category, nullptr);
    const auto& bots = static_cast<QXBotDataCategory&>(*category);
    ASSERT_EQ(bots.BotDataList.size(), 1u);
    EXPECT_EQ(bots.BotDataList[0]->Name, "Rex");
    EXPECT_EQ(bots.BotDataList[0]->Value, 5);
}

// The minus sign of -12 is passed over, so the key becomes 12 and no error is raised.
TEST(TagTextFormat, MapKeysReadOnlyTheirDigits) {
    const std::string text = "<CategoryOptionData:SkillCategory$1.0$QXSkillCategory>\n{\n}\n"
                             "<SkillCategory$QXSkillCategory$$>\n{\n"
                             "\t<Datas$Dictionary[UInt32,QXSkillData]$UInt32$QXSkillData>\n\t{\n"
                             "\t\t[\n\t\t\t-12,\n\t\t\t<SkillData$QXSkillData$$>\n\t\t\t{\n"
                             "\t\t\t\t<Value03$Int32$$>\n\t\t\t\t{8}\n\t\t\t}\n\t\t]\n"
                             "\t\t[\n\t\t\t3,\n\t\t\t<SkillData$QXSkillData$$>\n\t\t\t{\n\t\t\t}\n\t\t]\n"
                             "\t}\n}\n";
    auto category = ReadText(text);
    ASSERT_NE(category, nullptr);
    const auto& skills = static_cast<QXSkillCategory&>(*category);
    ASSERT_EQ(skills.Datas.Size(), 2u);
    // Entries keep the order of the text: 12 is at index 0 although 3 is smaller.
    EXPECT_EQ(skills.Datas.At(0).first, 12u);
    EXPECT_EQ(skills.Datas.Find(12)->Value03, 8);
    EXPECT_NE(skills.Datas.Find(3), nullptr);
}

// The line break and the braces inside the quoted text must come back unchanged, although bare
// braces delimit values in this format.
TEST(TagTextFormat, TextListElementsAndLineBreaks) {
    QXTagRootData root("TagRoot");
    root.Initialize(TranslateType::ENG, false, 0);
    QXShopCategory shop("ShopCategory");
    auto data = std::make_unique<QXShopData>();
    auto item = std::make_unique<QXShopItemData>();
    item->Desc = "two\nlines {braced}";
    item->ShopItemKeys = {"a", "", "b c"};
    data->ShopItemDatas.push_back(std::move(item));
    shop.Datas.Add(1, std::move(data));
    QXTagTextWriter writer;
    std::string text = writer.GetCategoryText(root, shop);
    // The first quoted empty text shrinks to bare braces. The list must still come back with three
    // elements, the middle one empty.
    text.replace(text.find("{\"\"}"), 4, "{}");
    auto read = ReadText(text);
    ASSERT_NE(read, nullptr);
    const auto& back = *static_cast<QXShopCategory&>(*read).Datas.Find(1)->ShopItemDatas.at(0);
    EXPECT_EQ(back.Desc, "two\nlines {braced}");
    EXPECT_EQ(back.ShopItemKeys, (std::vector<std::string>{"a", "", "b c"}));
}

// The list stops at the element whose class is unknown. The third is lost although its class is
// known, but the first element and the category are kept.
TEST(TagTextFormat, UnknownElementClassEndsTheList) {
    const std::string text =
        FieldList("\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<Level$Int32$$>\n\t\t\t{1}\n\t\t}\n"
                  "\t\t<FieldData$QXNoSuchData$$>\n\t\t{\n\t\t\t<Level$Int32$$>\n\t\t\t{2}\n\t\t}\n"
                  "\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<Level$Int32$$>\n\t\t\t{3}\n\t\t}\n");
    auto category = ReadText(text);
    ASSERT_NE(category, nullptr);
    const auto& fields = static_cast<QXFieldCategory&>(*category);
    ASSERT_EQ(fields.HardFieldList.size(), 1u);
    EXPECT_EQ(fields.HardFieldList[0]->Level, 1);
}

// The low byte of a uid is the user and the rest a running number: 257 is 1 * 256 + 1, 1281 is 5 *
// 256 + 1 and 513 is 2 * 256 + 1. All three belong to user 1, and the highest number, 5, stays
// even though 513 is read last.
TEST(TagTextFormat, EditorModeRecordsTheHighestUidPerUser) {
    const std::string text =
        FieldList("\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<UID$UInt32$$>\n\t\t\t{257}\n\t\t}\n"
                  "\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<UID$UInt32$$>\n\t\t\t{1281}\n\t\t}\n"
                  "\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<UID$UInt32$$>\n\t\t\t{513}\n\t\t}\n");
    QXTagTextReader reader;
    reader.SetEditorMode();
    ASSERT_NE(ReadText(text, reader), nullptr);
    EXPECT_EQ(reader.UniqueIDList(), (std::map<uint8_t, uint32_t>{{1, 5}}));
}

TEST(TagTextFormat, MissingHeadersGiveNoCategory) {
    // In order: no header; an option header without its class; a second header naming a record
    // class instead of a category; a category class that gives no result here; an option block
    // with nothing after it. None of them throws, so callers must test for null.
    const std::string cases[] = {
        "{ no header }",
        "<CategoryOptionData:FieldCategory$1.0>\n{\n}\n<FieldCategory$QXFieldCategory$$>\n{\n}\n",
        "<CategoryOptionData:FieldCategory$1.0$QXFieldCategory>\n{\n}\n<FieldCategory$QXFieldData$$>\n{\n}\n",
        "<CategoryOptionData:ActorCategory$1.0$QXActorCategory>\n{\n}\n<ActorCategory$QXActorCategory$$>\n{"
        "\n}\n",
        "<CategoryOptionData:FieldCategory$1.0$QXFieldCategory>\n{\n}\n",
    };
    for (const auto& text : cases) {
        EXPECT_EQ(ReadText(text), nullptr) << text;
    }
}

TEST(TagTextFormat, FaultsEndTheReadNamingFileAndLine) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"value without braces",
         FieldList("\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<Level$Int32$$>\n\t\t\t7\n"),
         "line 12: the value of Level has no braces"},
        {"bad number",
         FieldList("\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<Level$Int32$$>\n\t\t\t{seven}\n"),
         "line 12: Level: not a number"},
        {"number out of range",
         FieldList("\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<UID$UInt32$$>\n\t\t\t{4294967296}\n"),
         "line 12: UID"},
        {"unbalanced unknown block",
         FieldList("\t\t<FieldData$QXFieldData$$>\n\t\t{\n\t\t\t<Nope$Int32$$>\n\t\t\t{{{\n"),
         "unbalanced braces"},
        {"duplicate map key",
         "<CategoryOptionData:SkillCategory$1.0$QXSkillCategory>\n{\n}\n<SkillCategory$QXSkillCategory$$>\n{"
         "\n"
         "\t<Datas$Dictionary[UInt32,QXSkillData]$UInt32$QXSkillData>\n\t{\n"
         "\t\t[\n\t\t\t4,\n\t\t\t<SkillData$QXSkillData$$>\n\t\t\t{\n\t\t\t}\n\t\t]\n"
         "\t\t[\n\t\t\t4,\n\t\t\t<SkillData$QXSkillData$$>\n\t\t\t{\n\t\t\t}\n\t\t]\n\t}\n}\n",
         "line 14: map Datas holds the key 4 twice"},
        {"bad boolean",
         "<CategoryOptionData:ShopCategory$1.0$QXShopCategory>\n{\n}\n<ShopCategory$QXShopCategory$$>\n{\n"
         "\t<Datas$Dictionary[UInt32,QXShopData]$UInt32$QXShopData>\n\t{\n\t\t[\n\t\t\t1,\n"
         "\t\t\t<ShopData$QXShopData$$>\n\t\t\t{\n\t\t\t\t<ShopItemDatas$List[QXShopItemData]$QXShopItemData$"
         ">\n"
         "\t\t\t\t{\n\t\t\t\t\t<ShopItemData$QXShopItemData$$>\n\t\t\t\t\t{\n"
         "\t\t\t\t\t\t<IsUseable$Boolean$$>\n\t\t\t\t\t\t{1}\n",
         "not a boolean"},
    };
    for (const auto& c : cases) {
        try {
            ReadText(c.Text);
            // Reached when the read returns at all, with or without a category. The failure is not
            // fatal, so the remaining cases still run.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const QXTagFormatError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("TagRoot_Test.txt: line ", 0), 0u) << c.Name << ": " << message;
            EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
        }
    }
}

// With the convert flag set, a text member is written as the id of a string entry, and the text
// itself is kept in the root's string manager. Gold is the one text set here and is found under
// MakeUid(1, 1).
TEST(TagTextFormat, ConvertValueModeWritesStringIds) {
    QXTagRootData root("TagRoot");
    root.Initialize(TranslateType::ENG, true, 1);
    root.AddCategory(std::make_unique<QXShopCategory>("ShopCategory"), false);
    auto& shop = static_cast<QXShopCategory&>(*root.GetCategory("ShopCategory"));
    auto data = std::make_unique<QXShopData>();
    auto item = std::make_unique<QXShopItemData>();
    item->Desc = "Gold";
    data->ShopItemDatas.push_back(std::move(item));
    shop.Datas.Add(1, std::move(data));

    const auto dir = std::filesystem::temp_directory_path() / "vorla_tag_convert";
    std::filesystem::create_directories(dir);
    QXTagTextWriter writer;
    ASSERT_TRUE(writer.WriteAll(&root, dir / "TagRoot.txt",
                                QXCategoryOptionFlag::UseHirerarchyParent |
                                    QXCategoryOptionFlag::IsUseConvertValueString));
    // The category has a file of its own beside the root file, with its name added to the root
    // file's.
    const std::string text = QXTagFiles::ReadAll(dir / "TagRoot_ShopCategory.txt");
    EXPECT_NE(text.find("<IsUseConvertValueString:True>"), std::string::npos);
    EXPECT_NE(text.find("{\"" + std::to_string(QXTagUID::MakeUid(1, 1)) + "\"}"), std::string::npos);
    EXPECT_EQ(root.StringManager()->GetText(QXTagUID::MakeUid(1, 1)), "Gold");
    std::filesystem::remove_all(dir);
}
