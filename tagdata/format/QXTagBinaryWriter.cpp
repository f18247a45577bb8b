/*
 * Turns a loaded tag set into the binary form by walking class metadata, and puts the bytes in one
 * root file, one file per category and a string table file. WriteAll drives it: each category goes
 * through WriteCategory and WriteObject to WriteMember, which calls WriteRecord for nested records
 * and so recurses. Plain values carry no name in the stream, so the order of GetMembers is the
 * layout and a reader must walk the members in the same order. Text met in nested records and text
 * lists is added to the root's string manager on the way, which is why the string table is saved
 * last.
 */
#include "tagdata/format/QXTagBinaryWriter.h"

#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagParserUtils.h"
#include "tagdata/meta/QXTagConfigration.h"

#include <stdexcept>

namespace QXTag {

QXTagBinaryWriter::QXTagBinaryWriter() {
    QXTagConfigration::Initialize(nullptr);
}

bool QXTagBinaryWriter::WriteAll(const QXTagRootData* root, const std::filesystem::path& path, uint32_t) {
    if (!root || path.empty()) {
        return false;
    }
    // Borrowed from the root, not owned. RegisterText adds to it while the categories below are
    // written.
    m_StringManager = root->StringManager();
    QXByteWriter rootWriter;
    WriteRoot(*root, rootWriter);
    // The bytes of each file are complete in memory before the file is opened, so a value that
    // WriteValue refuses leaves that file as it was. Files written earlier in the run stay on
    // disk.
    QXTagFiles::WriteAll(path, rootWriter.Bytes());
    for (int i = 0; i < root->GetCategoryCount(); ++i) {
        const QXTagCategoryData& category = *root->GetCategoryAt(i);
        QXByteWriter writer;
        WriteCategory(*root, category, writer);
        QXTagFiles::WriteAll(QXTagFiles::Sibling(path, "_" + category.Name), writer.Bytes());
    }
    WriteStringTableFile(root->StringManager(), path);
    return true;
}

bool QXTagBinaryWriter::WriteRoot(const QXTagRootData& root, QXByteWriter& writer) {
    writer.WriteString(root.Name());
    writer.WriteUInt32(root.VersionData());
    // The count must match the names that follow, so it comes from the same list and not from
    // GetCategoryCount.
    writer.WriteInt32(static_cast<int32_t>(root.CategoryNameList().size()));
    for (const std::string& name : root.CategoryNameList()) {
        writer.WriteString(name);
    }
    return true;
}

bool QXTagBinaryWriter::WriteCategory(const QXTagRootData& root, const QXTagCategoryData& category,
                                      QXByteWriter& writer) {
    // Set again here so that a category can be written on its own, without WriteAll.
    m_StringManager = root.StringManager();
    WriteCategoryHeader(category, writer);
    WriteClassHeader(category.TagClass(), writer);
    WriteObject(writer, category);
    return true;
}

void QXTagBinaryWriter::WriteCategoryHeader(const QXTagCategoryData& category, QXByteWriter& writer) {
    writer.WriteString(category.Name);
    writer.WriteString(category.Version);
    // The full class name is stored here and once more by the WriteClassHeader call that follows
    // in WriteCategory.
    writer.WriteString(category.TagClass().FullName());
}

void QXTagBinaryWriter::WriteClassHeader(const QXMetaClassData& classData, QXByteWriter& writer) {
    writer.WriteString(classData.TagName());
    writer.WriteString(classData.FullName());
}

void QXTagBinaryWriter::WriteObject(QXByteWriter& writer, const QXTagData& record) {
    for (const QXMetaData* member : record.TagClass().GetMembers()) {
        const TagType type = member->GetTagType();
        if (!IsStoredTagType(type)) {
            continue;
        }
        // These three need counts or headers, which only WriteMember writes; WriteValue has no
        // case for them.
        if (type == TagType::Map || type == TagType::List || type == TagType::Class) {
            WriteMember(record, *member, writer);
        } else {
            WriteValue(member->GetValue(record), type, writer);
        }
    }
}

void QXTagBinaryWriter::WriteRecord(const QXTagData& record, const QXMetaClassData& asClass,
                                    QXByteWriter& writer) {
    // asClass decides which members are written. It must be the class named in the header before
    // the body, or a reader would expect other members than the ones stored.
    for (const QXMetaData* member : asClass.GetMembers()) {
        if (IsStoredTagType(member->GetTagType())) {
            WriteMember(record, *member, writer);
        }
    }
}

void QXTagBinaryWriter::WriteMember(const QXTagData& record, const QXMetaData& member, QXByteWriter& writer) {
    const TagType type = member.GetTagType();
    switch (type) {
    case TagType::Category:
        return;
    case TagType::Map: {
        // A map is its count, then for each entry the key, a class header and the record body. The
        // header names the value's own class, so entries of one map may differ in class.
        const size_t count = member.Count(record);
        const TagType keyType = QXTagParserUtils::GetTagType(*member.Attribute()->ArgKeyType());
        writer.WriteInt32(static_cast<int32_t>(count));
        for (size_t i = 0; i < count; ++i) {
            const QXTagData& value = *member.RecordAt(record, i);
            WriteValue(member.KeyAt(record, i), keyType, writer);
            WriteClassHeader(value.TagClass(), writer);
            WriteRecord(value, value.TagClass(), writer);
        }
        return;
    }
    case TagType::List: {
        const QXTagTypeInfo& element = *member.Attribute()->ArgType();
        const size_t count = member.Count(record);
        writer.WriteInt32(static_cast<int32_t>(count));
        for (size_t i = 0; i < count; ++i) {
            if (element.TypeKind == QXTagTypeInfo::Kind::Record) {
                const QXTagData& value = *member.RecordAt(record, i);
                WriteClassHeader(value.TagClass(), writer);
                WriteRecord(value, value.TagClass(), writer);
            } else if (QXTagParserUtils::IsNumberOrBoolType(element)) {
                QXTagParserUtils::WritePrimitive(member.ValueAt(record, i), element, writer);
            } else {
                // Elements that are neither records nor numbers nor booleans are stored as text.
                // One that holds no string becomes an empty string, so the elements still add up
                // to the count.
                const QXTagValue value = member.ValueAt(record, i);
                const std::string* text = std::get_if<std::string>(&value);
                // The string built here is a temporary, and RegisterText returns a reference to
                // it. It lives to the end of this statement, after WriteString has used it.
                writer.WriteString(RegisterText(text ? *text : std::string()));
            }
        }
        return;
    }
    case TagType::Class: {
        // A missing record is stored as a fresh one of the declared class: the
        // reader always expects a header and body here, and the text form reads
        // an empty block back the same way.
        const QXMetaClassData& declared = *member.Attribute()->RealValueType->Class;
        const QXTagData* value = member.GetRecord(record);
        std::unique_ptr<QXTagData> placeholder;
        if (!value) {
            placeholder = declared.Create();
            value = placeholder.get();
        }
        writer.WriteString(member.Name());
        writer.WriteString(declared.FullName());
        // The body follows the declared class even when the record's own class is another, because
        // the header above names the declared one.
        WriteRecord(*value, declared, writer);
        return;
    }
    default: {
        const QXTagValue value = member.GetValue(record);
        if (IsTextTagType(type)) {
            const std::string* text = std::get_if<std::string>(&value);
            // A value that is not a string is not handled here; WriteValue below throws for it.
            if (text) {
                RegisterText(*text);
            }
        }
        WriteValue(value, type, writer);
        return;
    }
    }
}

void QXTagBinaryWriter::WriteValue(const QXTagValue& value, TagType type, QXByteWriter& writer) {
    // The argument only carries the type to fetch, its value is not used. Nothing is converted: an
    // int32_t given for an Int64 member throws instead of being widened.
    auto get = [&](auto tag) {
        using T = decltype(tag);
        const T* typed = std::get_if<T>(&value);
        if (!typed) {
            std::string message = "a value of another type than ";
            message += TagTypeName(type);
            throw std::invalid_argument(message);
        }
        return *typed;
    };
    switch (type) {
    case TagType::Int:
    case TagType::Enum:
        // An enum is stored as its 32-bit number, not as its name.
        writer.WriteInt32(get(int32_t{}));
        return;
    case TagType::Int64:
        writer.WriteInt64(get(int64_t{}));
        return;
    case TagType::UInt:
    case TagType::UniqueID:
    case TagType::Translation:
        writer.WriteUInt32(get(uint32_t{}));
        return;
    case TagType::UInt64:
        writer.WriteUInt64(get(uint64_t{}));
        return;
    case TagType::Float:
        writer.WriteFloat(get(float{}));
        return;
    case TagType::Double:
        writer.WriteDouble(get(double{}));
        return;
    case TagType::Bool:
        writer.WriteBool(get(bool{}));
        return;
    default:
        if (IsTextTagType(type)) {
            writer.WriteString(get(std::string{}));
        }
        return;
    }
}

bool QXTagBinaryWriter::WriteStringTableFile(QXStringManager* stringManager,
                                             const std::filesystem::path& rootPath) {
    if (!stringManager) {
        return false;
    }
    // A root file Tags.bin gets its table in Tags_S.bin.
    return stringManager->SaveBinaryFile(QXTagFiles::Sibling(rootPath, "_S"));
}

const std::string& QXTagBinaryWriter::RegisterText(const std::string& text) {
    // Without a manager the text is still returned for writing, it just joins no table.
    if (m_StringManager) {
        m_StringManager->AddText(text);
    }
    return text;
}

} // namespace QXTag
