/*
 * Checks that the data set gives the same answers whether it is booted from its text or its binary
 * form. The set is saved as binary, booted from it and flattened into a map of strings; the
 * manager is then cleared, booted from text and flattened again. The two maps must agree key by
 * key. The maps hold copies, so they stay valid after the manager lets go of its records.
 */
#include "DatasetFixture.h"
#include "RecordWalk.h"

#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/data/QXStageData.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"
#include "tagdata/format/QXTagTextWriter.h"

#include <map>
#include <string>

namespace {

std::string Render(const QXTag::QXTagData& record) {
    return QXTag::QXTagTextWriter().WriteRecord(record, 0);
}

// What the game can reach of a loaded set: each category record by record (the
// stage map aside, which a binary boot starts empty), the kinds, every stage a
// field names through the stage lookup, and the texts the records were given.
std::map<std::string, std::string> Reachable(QXTag::QXTagManager& manager) {
    std::map<std::string, std::string> out;
    const QXTag::QXTagRootData& root = *manager.Root();
    for (int i = 0; i < root.GetCategoryCount(); ++i) {
        const QXTag::QXTagCategoryData& category = *root.GetCategoryAt(i);
        if (category.Name == "StageCategory") {
            continue;
        }
        out["category " + category.Name] = Render(category);
        // Counts every record of the category, with or without texts, so that a text's key names
        // the record's place in the walk. Both forms must therefore keep their records in the same
        // order.
        int record = 0;
        WalkRecords(category, [&](const QXTag::QXTagData& r) {
            for (const auto& [translation, target] : r.TagClass().TranslationMembers()) {
                // A translation member may have no member to receive its text, and then there is
                // nothing to compare.
                if (target) {
                    const QXTag::QXTagValue text = target->GetValue(r);
                    if (const std::string* value = std::get_if<std::string>(&text)) {
                        out["text " + category.Name + " " + std::to_string(record) + " " + target->Name()] =
                            *value;
                    }
                }
            }
            ++record;
        });
    }
    QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance();
    const QXFieldCategory* fields = Module::SGT<QXFieldCategory>::Instance();
    // Without these categories the result stops at the texts; the last check of the test notices
    // if the stages are left out.
    if (!stages || !fields) {
        return out;
    }
    for (const auto& kind : stages->GlobalBlockInfoList) {
        out["kind " + std::to_string(static_cast<int>(kind->BlockKindType))] = Render(*kind);
    }
    for (const auto* list : fields->FieldLists()) {
        for (const auto& field : *list) {
            // This goes through the lookup rather than the map, because the map starts empty after
            // a binary boot. A stage that is not found is noted as "none", so a stage found in one
            // form only shows up as a difference.
            const QXStageData* stage = stages->GetStageData(field->StageMapUID);
            out["stage " + std::to_string(field->StageMapUID)] = stage ? Render(*stage) : "none";
        }
    }
    return out;
}

} // namespace

class DatasetFormsTest : public DatasetFixture {};

TEST_F(DatasetFormsTest, BothFormsOfTheSetAnswerEveryLookupAlike) {
    SaveBinarySet();
    BootBinary(QXTag::TranslateType::JPN);
    ASSERT_NE(Manager().Root(), nullptr);
    // To be checked before Reachable runs, since that looks up stages.
    EXPECT_TRUE(Module::SGT<QXStageCategory>::Instance()->Datas.Empty());
    const auto binary = Reachable(Manager());
    Manager().Clear();

    BootText(QXTag::TranslateType::JPN);
    ASSERT_NE(Manager().Root(), nullptr);
    const auto text = Reachable(Manager());

    // If neither form gave the records their texts, the maps could still be equal. One known
    // Japanese item text in the binary map proves that the display language arrived.
    bool japanese = false;
    for (const auto& [key, value] : binary) {
        // rfind with position 0 matches at the start of the key only, so this is a prefix test.
        japanese = japanese || (key.rfind("text ItemCategory", 0) == 0 && value == "ヒント");
    }
    EXPECT_TRUE(japanese) << "the binary boot gave the records no texts of the display language";
    // Equal sizes, together with each text key being found in the binary map below, mean that
    // neither form has a key the other lacks.
    EXPECT_EQ(binary.size(), text.size());
    for (const auto& [key, value] : text) {
        const auto it = binary.find(key);
        ASSERT_NE(it, binary.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
    // Proves that the comparison got as far as the stages, by looking for the one that the first
    // normal field names.
    EXPECT_EQ(text.count("stage " +
                         std::to_string(
                             Module::SGT<QXFieldCategory>::Instance()->NormalFieldList.front()->StageMapUID)),
              1u);
}
