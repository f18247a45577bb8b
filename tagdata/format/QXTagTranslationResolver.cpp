/*
 * Fills text members from the string ids stored beside them. Resolve walks a record tree depth
 * first, through lists, maps and nested classes, and calls Fill on each record once its children
 * are done; Fill takes the pairs of id member and target from the record's class.
 */
#include "tagdata/format/QXTagTranslationResolver.h"

#include "tagdata/meta/QXMetaClassData.h"

namespace QXTag {

void QXTagTranslationResolver::Fill(QXTagData& record, const QXStringManager* stringManager) {
    for (const auto& [idMember, target] : record.TagClass().TranslationMembers()) {
        const QXTagValue id = idMember->GetValue(record);
        const uint32_t* value = std::get_if<uint32_t>(&id);
        // A value of another type than uint32_t gives a null pointer here and is skipped like id
        // 0.
        if (!value || *value == 0 || !target) {
            continue;
        }
        target->SetValue(record, stringManager ? stringManager->GetText(*value) : std::string());
    }
}

void QXTagTranslationResolver::Resolve(QXTagData& record, const QXStringManager* stringManager) {
    for (const QXMetaData* member : record.TagClass().GetMembers()) {
        switch (member->GetTagType()) {
        case TagType::Map:
        case TagType::List:
            for (size_t i = 0, n = member->Count(record); i < n; ++i) {
                // A slot without a record is passed over.
                if (QXTagData* child = member->RecordAt(record, i)) {
                    Resolve(*child, stringManager);
                }
            }
            break;
        case TagType::Class:
            if (QXTagData* child = member->GetRecord(record)) {
                Resolve(*child, stringManager);
            }
            break;
        default:
            break;
        }
    }
    Fill(record, stringManager);
}

} // namespace QXTag
