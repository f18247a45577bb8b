#pragma once

#include "meta/category/QXFieldType.h"
#include "tools/stagegen/layout/StagePlan.h"

#include <cstdint>
#include <vector>

class QXFieldCategory;
class QXStageCategory;

namespace stagegen {

// Lays out every plan and files it: the stage into the stage category's map, and
// a field entry numbered from 1 into the list of its field type.
class StageRecords {
public:
    // UIDs of the data set: editor user 1, numbers in blocks per kind of record.
    static constexpr uint8_t UserId = 1;
    static uint32_t StageUid(QXFieldType type, int level);
    static uint32_t FieldUid(QXFieldType type, int level);

    static void AddList(QXFieldType type, const std::vector<StagePlan>& plans, QXStageCategory& stages,
                        QXFieldCategory& fields);
};

} // namespace stagegen
