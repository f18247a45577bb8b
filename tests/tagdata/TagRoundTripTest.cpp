/*
 * Sends filled sample records through the binary and text forms and expects nothing to change. The
 * helpers write or read one record at a time, and the first test chains them in both orders for
 * each registered class. The second test does the same for a whole set on disk, and the last one
 * records two values that the text form changes. Text members are refilled from a string table
 * while reading, so the readers in the first test are given a table and the writers are not.
 */
#include "TagSampleData.h"

#include "meta/category/shop/QXShopItemData.h"
#include "puzzle/stage/data/QXStageData.h"
#include "tagdata/format/QXTagBinaryReader.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagTextReader.h"
#include "tagdata/format/QXTagTextWriter.h"
#include "tagdata/game/QXTagDataConfigration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace QXTag;

namespace {

// Single-record files: class header, then body.
std::string ToBinary(const QXTagData& record, QXStringManager* strings) {
    QXTagBinaryWriter writer;
    writer.SetStringManager(strings);
    QXByteWriter bytes;
    writer.WriteClassHeader(record.TagClass(), bytes);
    writer.WriteObject(bytes, record);
    return bytes.TakeBytes();
}

// The header names the class, the record is created from that name, and then the body fills it. An
// ASSERT cannot be used in a function that returns a value, hence EXPECT followed by a null check.
std::unique_ptr<QXTagData> FromBinary(const std::string& bytes, QXStringManager* strings) {
    QXTagBinaryReader reader;
    reader.SetStringManager(strings);
    QXByteReader in(bytes, "record");
    auto record = QXTagBinaryReader::CreateRecord(reader.ReadClassHeader(in).second);
    EXPECT_NE(record, nullptr);
    if (record) {
        reader.ReadObject(in, *record);
        // Leftover bytes mean that reader and writer disagree on the size of some member, even if
        // the values happen to look right.
        EXPECT_EQ(in.Remaining(), 0u);
    }
    return record;
}

std::string ToText(const QXTagData& record) {
    return QXTagTextWriter().WriteRecord(record, 0);
}

std::unique_ptr<QXTagData> FromText(const std::string& text, QXStringManager* strings) {
    QXTagTextReader reader;
    reader.SetStringManager(strings);
    QXTagTextStream stream(text, "record.txt");
    size_t position = 0;
    // The header has four parts, with the class name at index 1. The call also moves position past
    // the header, and ReadObject carries on from there.
    const auto header = reader.ReadMemberHeader(stream, 0, position);
    EXPECT_TRUE(header && header->size() == 4);
    auto record = header ? QXTagBinaryReader::CreateRecord((*header)[1]) : nullptr;
    EXPECT_NE(record, nullptr);
    if (record) {
        reader.ReadObject(stream, *record, position);
    }
    return record;
}

// A runtime table in English with the texts of an editor table.
QXStringManager RuntimeCopy(const QXStringManager& editor) {
    QXByteWriter bytes;
    editor.WriteBinary(bytes);
    QXStringManager runtime;
    // The language has to be set before ReadBinary, as in a normal load.
    runtime.Initialize(TranslateType::ENG, false, 0);
    QXByteReader in(bytes.Bytes(), "TagRoot_S");
    runtime.ReadBinary(in);
    return runtime;
}

} // namespace

TEST(TagRoundTrip, EveryClassComesBackThroughBothFormsInBothOrders) {
    QXTagDataConfigration::Initialize();
    // The number is fixed so that a class dropped from the registry is noticed here; adding a
    // class means raising it.
    ASSERT_EQ(QXTagDataConfigration::Classes().size(), 71u);
    QXStringManager editor;
    editor.Initialize(TranslateType::ENG, true, 1);
    TagSampleData sample(editor);
    std::vector<std::unique_ptr<QXTagData>> records;
    for (const QXMetaClassData* cls : QXTagDataConfigration::Classes()) {
        records.push_back(sample.Make(*cls));
    }
    // The copy has to wait until the records are made, because Make adds their texts to the editor
    // table. An earlier copy would lack them.
    QXStringManager strings = RuntimeCopy(editor);
    for (const auto& record : records) {
        const std::string name = record->TagClass().FullName();
        // A member still at its default would compare equal even if neither form stored it, so the
        // sample has to differ from the default throughout.
        EXPECT_EQ(TagSampleData::FirstDefaultMember(*record), "") << name;
        auto viaBinary = FromBinary(ToBinary(*record, nullptr), &strings);
        ASSERT_NE(viaBinary, nullptr) << name;
        // The text is made from the record read out of binary, not from the original, so the
        // comparison below covers both steps. The second half runs the same chain the other way
        // round.
        auto binaryThenText = FromText(ToText(*viaBinary), &strings);
        ASSERT_NE(binaryThenText, nullptr) << name;
        EXPECT_EQ(TagSampleData::Compare(*record, *binaryThenText), "") << name;

        auto viaText = FromText(ToText(*record), &strings);
        ASSERT_NE(viaText, nullptr) << name;
        auto textThenBinary = FromBinary(ToBinary(*viaText, nullptr), &strings);
        ASSERT_NE(textThenBinary, nullptr) << name;
        EXPECT_EQ(TagSampleData::Compare(*record, *textThenBinary), "") << name;
    }
}

TEST(TagRoundTrip, WholeDataSetThroughFilesInEitherForm) {
    auto root = MakeSampleRoot();
    const auto dir = std::filesystem::temp_directory_path() / ("vorla_tag_set_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(QXTagBinaryWriter().WriteAll(root.get(), dir / "TagRoot", 0));
    ASSERT_TRUE(QXTagTextWriter().WriteAll(root.get(), dir / "TagRoot.txt", 0));

    auto fromBinary = QXTagBinaryReader().ReadRootFile(dir / "TagRoot", TranslateType::ENG, false, 0);
    auto fromText = QXTagTextReader().ReadRootFile(dir / "TagRoot.txt", TranslateType::ENG, false, 0);
    // The loop takes raw pointers; fromBinary and fromText keep ownership until the test ends.
    for (const auto* read : {fromBinary.get(), fromText.get()}) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->VersionData(), root->VersionData());
        EXPECT_EQ(read->CategoryNameList(), root->CategoryNameList());
        ASSERT_EQ(read->GetCategoryCount(), root->GetCategoryCount());
        for (int i = 0; i < root->GetCategoryCount(); ++i) {
            EXPECT_EQ(read->GetCategoryAt(i)->Name, root->GetCategoryAt(i)->Name);
            EXPECT_EQ(TagSampleData::Compare(*root->GetCategoryAt(i), *read->GetCategoryAt(i)), "");
        }
    }
    // Writing a set twice gives the same files.
    const auto again = dir / "again";
    std::filesystem::create_directories(again);
    ASSERT_TRUE(QXTagTextWriter().WriteAll(root.get(), again / "TagRoot.txt", 0));
    // Walks the second folder, because the first also holds the binary set and the second folder
    // itself.
    for (const auto& entry : std::filesystem::directory_iterator(again)) {
        EXPECT_EQ(QXTagFiles::ReadAll(entry.path()), QXTagFiles::ReadAll(dir / entry.path().filename()))
            << entry.path();
    }
    std::filesystem::remove_all(dir);
}

TEST(TagRoundTrip, ValuesTheTextFormCannotCarry) {
    // A missing record comes back as a fresh one of the declared class.
    QXStageData stage;
    // LayerData stays null here but is an empty record after the round trip, so null cannot be
    // used to mark a missing layer once a stage has been through text.
    stage.UID = 4;
    auto read = FromText(ToText(stage), nullptr);
    ASSERT_NE(read, nullptr);
    const auto& back = static_cast<const QXStageData&>(*read);
    EXPECT_EQ(back.UID, 4u);
    ASSERT_NE(back.LayerData, nullptr);
    EXPECT_EQ(back.LayerData->SizeX, 0);

    // A text holding a quote before a closing brace ends there, and so does its record.
    QXShopItemData item;
    item.Desc = "say \"}\" then";
    // Set to a non-zero value to make the loss visible. The quote and brace inside Desc end both
    // the text and the record, so RewardID, stored after it, is never read and keeps its default
    // 0.
    item.RewardID = 77;
    auto cut = FromText(ToText(item), nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(static_cast<const QXShopItemData&>(*cut).Desc, "say ");
    EXPECT_EQ(static_cast<const QXShopItemData&>(*cut).RewardID, 0u);
}
