/*
 * Walks a tree of records depth first by reflection, asking a record's class for its members and
 * recursing into those that hold records; visited records are not remembered, so one reachable by
 * two paths is visited twice.
 */
#pragma once

#include "tagdata/core/QXTagData.h"
#include "tagdata/meta/QXMetaClassData.h"
#include "tagdata/meta/QXMetaData.h"
#include "tagdata/meta/TagType.h"

#include <functional>

// Visits a record and every record reachable from it through its list, map and
// class members, parents first.
inline void WalkRecords(const QXTag::QXTagData& record,
                        const std::function<void(const QXTag::QXTagData&)>& visit) {
    visit(record);
    for (const QXTag::QXMetaData* member : record.TagClass().GetMembers()) {
        switch (member->GetTagType()) {
        case QXTag::TagType::List:
        case QXTag::TagType::Map:
            for (size_t i = 0; i < member->Count(record); ++i) {
                // An element without a record gives null and is passed over, and the loop goes on
                // to the next.
                if (const QXTag::QXTagData* element = member->RecordAt(record, i)) {
                    WalkRecords(*element, visit);
                }
            }
            break;
        case QXTag::TagType::Class:
            if (const QXTag::QXTagData* inner = member->GetRecord(record)) {
                WalkRecords(*inner, visit);
            }
            break;
        default:
            break;
        }
    }
}
