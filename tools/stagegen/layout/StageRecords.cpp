/*
 * Turns stage plans into the game's records. AddList walks one list of plans; for each it derives
 * the level from the plan's position, has MakeStage build the stage around the tiles LayoutSolver
 * returns, and pairs it with a field entry that points back to the stage by UID. Stage and field
 * UIDs are computed from type and level alone, so the same list gives the same numbers at every
 * run. Nothing is kept between calls: the results live in the two categories the caller passes in.
 */
#include "tools/stagegen/layout/StageRecords.h"

#include "puzzle/stage/data/QXBlockInfo.h"
#include "puzzle/stage/data/QXLayerData.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/data/QXStageData.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"
#include "tagdata/core/QXTagUID.h"
#include "tools/stagegen/layout/LayoutSolver.h"

#include <cstddef>
#include <memory>

namespace stagegen {

namespace {

// Size of the number range each field type gets for its stages. Levels start at 1, so a list may
// hold up to 1000 stages: level 1000 of type value 0 is number 2000, still free, while level 1001
// would be 2001, the first stage of type value 1.
constexpr uint32_t kStageBlock = 1000;
// The same for field entries, in a wider range that starts above the stage numbers. With type
// values 0 to 3 and at most 1000 levels a list, stages use 1001 to 5000 and fields start at 10001,
// so the two kinds never share a number. Changing either size renumbers the records already
// written.
constexpr uint32_t kFieldBlock = 10000;

// Folds the field types into the fewer map types: whatever is neither Hard nor Normal becomes
// Daily. A field type added later therefore lands there too, unless it gets a case of its own.
QXStageMapType MapType(QXFieldType type) {
    return type == QXFieldType::Hard     ? QXStageMapType::Hard
           : type == QXFieldType::Normal ? QXStageMapType::Normal
                                         : QXStageMapType::Daily;
}

// Builds a readable label from the type's name and the level, such as "Hard 7" for type value 1
// and level 7.
std::string ToolName(QXFieldType type, int level) {
    // Indexed by the number of the field type, so the order must follow QXFieldType, and the type
    // must lie between 0 and 3. A new field type needs its name added here before a list of it is
    // built.
    static const char* const names[] = {"Normal", "Hard", "Daily", "DailyRandom"};
    std::string name = names[static_cast<int>(type)];
    name += " ";
    name += std::to_string(level);
    return name;
}

// Builds one complete stage and hands its ownership to the caller. The plan's pool, holes and
// layout seed are not copied into the record; they go to the solver as part of the plan, and only
// the resulting tiles are stored. The level serves the UID and the label and has no effect on the
// layout. If the solver throws, the half-built stage is freed by its unique_ptr.
std::unique_ptr<QXStageData> MakeStage(QXFieldType type, int level, const StagePlan& plan) {
    auto stage = std::make_unique<QXStageData>();
    stage->UID = StageRecords::StageUid(type, level);
    stage->Author = "Vorlamere";
    stage->NameTool = ToolName(type, level);
    stage->StageMapType = MapType(type);
    stage->Difficulty = plan.Difficulty;
    // This is the seed for scattering the tiles at play, separate from the plan's LayoutSeed. A 0
    // is passed on as it is, since it has a meaning of its own.
    stage->RandomSeed = plan.RandomSeed;
    // The board-width table of the game settings picks the snap size.
    stage->SnapSize = QXStageData::DefaultSnapSize;
    // The layer has to exist before its sizes are set here and before the loop below fills its
    // block list.
    stage->LayerData = std::make_unique<QXLayerData>();
    stage->LayerData->SizeX = plan.Width;
    stage->LayerData->SizeY = plan.Height;

    // The tiles are expected row by row from the first row on, plan.Width to a row, because their
    // position on the board is worked out from the index alone.
    const std::vector<PlacedTile> cells = LayoutSolver::Solve(plan);
    for (size_t i = 0; i < cells.size(); ++i) {
        const PlacedTile& cell = cells[i];
        auto block = std::make_unique<QXBlockInfo>();
        // Index to column and row: on a board 4 wide, cell 6 gets X = 6 % 4 = 2 and Y = 6 / 4 = 1.
        // Both divide by the width, not the height, which matters on boards that are not square.
        // The width must not be 0.
        block->X = static_cast<int32_t>(i) % plan.Width;
        block->Y = static_cast<int32_t>(i) / plan.Width;
        block->BlockKindType = cell.Kind;
        // A plain cast without a check, so the solver's rotation numbers have to match the values
        // of QXBlockRotateType.
        block->BlockRotateType = static_cast<QXBlockRotateType>(cell.Rotation);
        block->IsStatic = cell.IsStatic;
        // The same for every tile of the stage: with KeepRotation set, the tiles are left in the
        // turn they belong in and the player only has to place them.
        block->IsUnUseRandomRotate = plan.KeepRotation;
        // Marks every tile of a taught kind, not just the first one. The old value is kept in the
        // "or", so a later kind that does not match cannot clear a mark set by an earlier one.
        // With an empty Teaches list the flag keeps its default.
        for (const QXBlockKindType taught : plan.Teaches) {
            block->IsNew = block->IsNew || cell.Kind == taught;
        }
        // No cell is skipped, whatever its kind, so the list gets one entry for each cell the
        // solver returned, in the same order.
        stage->LayerData->BlockList.push_back(std::move(block));
    }
    return stage;
}

} // namespace

// Type value 0 with level 12 gives 1000 * (0 + 1) + 12 = 1012, and type value 1 with the same
// level gives 2012. The 1 added to the type keeps the first type's numbers from starting at 1.
// MakeUid then combines the number with the editor user.
uint32_t StageRecords::StageUid(QXFieldType type, int level) {
    const uint32_t number = kStageBlock * (static_cast<uint32_t>(type) + 1) + static_cast<uint32_t>(level);
    return QXTag::QXTagUID::MakeUid(UserId, number);
}

// Same scheme with the field range: type value 0 with level 12 gives 10012. Stage and field of one
// level share type and level but not the UID, so one cannot stand in for the other.
uint32_t StageRecords::FieldUid(QXFieldType type, int level) {
    const uint32_t number = kFieldBlock * (static_cast<uint32_t>(type) + 1) + static_cast<uint32_t>(level);
    return QXTag::QXTagUID::MakeUid(UserId, number);
}

// Appends to what the categories already hold and clears nothing. The numbering starts at 1 in
// each call, so a second call for the same type would produce the same levels and UIDs again; pass
// the whole list at once. An empty list of plans adds nothing.
void StageRecords::AddList(QXFieldType type, const std::vector<StagePlan>& plans, QXStageCategory& stages,
                           QXFieldCategory& fields) {
    // A reference to the category's own list, so the entries pushed below end up in the category.
    // The type's number picks the list, which ties the order of FieldLists to QXFieldType.
    QXFieldCategory::FieldList& list = *fields.FieldLists()[static_cast<std::size_t>(type)];
    for (size_t i = 0; i < plans.size(); ++i) {
        // Levels count from 1 while the index counts from 0: plans[0] is level 1. Inserting a plan
        // in the middle of a list therefore shifts the level and the UIDs of every plan after it.
        const int level = static_cast<int>(i) + 1;
        std::unique_ptr<QXStageData> stage = MakeStage(type, level, plans[i]);
        auto field = std::make_unique<QXFieldData>();
        field->UID = FieldUid(type, level);
        field->Level = level;
        // The link from field to stage. It is read while this function still owns the stage, as
        // the pointer must not be used once the stage has been handed to the category below.
        field->StageMapUID = stage->UID;
        field->FieldType = type;
        stages.Datas.Add(stage->UID, std::move(stage));
        list.push_back(std::move(field));
    }
}

} // namespace stagegen
