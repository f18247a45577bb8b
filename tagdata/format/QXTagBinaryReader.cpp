/*
 * Rebuilds a data set from its binary files. The root file gives the version and the category
 * names, the string table is loaded next, and each category is then created from the class name in
 * its header and filled by walking its class description. Nested records, lists and maps come back
 * through ReadObject, so one routine serves every level. The reader borrows the string table of
 * the root it last worked on, and that root must outlive any further use of it. Damaged data is
 * reported through the byte reader's Fail, which throws.
 */
#include "tagdata/format/QXTagBinaryReader.h"

#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagParserUtils.h"
#include "tagdata/format/QXTagTranslationResolver.h"
#include "tagdata/meta/QXTagConfigration.h"
#include "tagdata/meta/QXTagDataTypeManager.h"

namespace QXTag {

namespace {

// Records nest only as deep as the schema allows; a file that claims more is damaged.
constexpr int kMaxDepth = 64;
// The cache is searched linearly, so it stays small; once it is full, further type names are
// looked up in the type manager each time.
constexpr size_t kTypeCacheSize = 32;

// The least number of bytes one value takes, used to reject impossible counts before memory is
// reserved. A text counts as 1, since even an empty one has its length byte.
size_t EncodedSize(TagType type) {
    switch (type) {
    case TagType::Int64:
    case TagType::UInt64:
    case TagType::Double:
        return 8;
    case TagType::Bool:
        return 1;
    case TagType::Int:
    case TagType::UInt:
    case TagType::Float:
    case TagType::Enum:
    case TagType::UniqueID:
    case TagType::Translation:
        return 4;
    default:
        return 1;
    }
}

} // namespace

QXTagBinaryReader::QXTagBinaryReader() {
    QXTagConfigration::Initialize(nullptr);
}

// The string table has to be loaded before the categories, because ReadObject fills translated
// texts while it reads. The unnamed flag is ignored: ReadRoot initializes the root with editor
// mode off.
std::unique_ptr<QXTagRootData> QXTagBinaryReader::ReadRootFile(const std::filesystem::path& path,
                                                               TranslateType language, bool, uint8_t userId) {
    const std::string rootBytes = QXTagFiles::ReadAll(path);
    QXByteReader rootReader(rootBytes, path.string());
    auto root = ReadRoot(rootReader, language, userId);

    root->StringManager()->LoadBinaryFile(QXTagFiles::Sibling(path, "_S"));
    m_StringManager = root->StringManager();

    // A category file may name a category the root did not list, and adding it
    // grows the list: walk a copy.
    const std::vector<std::string> listed = root->CategoryNameList();
    for (const std::string& name : listed) {
        const auto categoryPath = QXTagFiles::Sibling(path, "_" + name);
        // The byte reader only views this string, so the string must live until the category has
        // been read.
        const std::string bytes = QXTagFiles::ReadAll(categoryPath);
        QXByteReader reader(bytes, categoryPath.string());
        // A category of unknown class comes back null and AddCategory refuses it, leaving its name
        // listed without a loaded category. No bump, so the version stays as the root file gave
        // it.
        root->AddCategory(ReadCategory(reader), false);
    }
    return root;
}

std::unique_ptr<QXTagRootData> QXTagBinaryReader::ReadRoot(QXByteReader& reader, TranslateType language,
                                                           uint8_t userId) {
    std::string name = reader.ReadString();
    const uint32_t version = reader.ReadUInt32();
    // Each name takes at least its one-byte length prefix, hence the minimum of 1.
    const int32_t count = reader.ReadCount(1);
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        names.push_back(reader.ReadString());
    }
    auto root = std::make_unique<QXTagRootData>(std::move(name));
    root->Initialize(language, false, userId);
    root->SetVersionData(version);
    for (auto& categoryName : names) {
        root->CategoryNameList().push_back(std::move(categoryName));
    }
    // Taken after Initialize, which replaces the string table made by the constructor; an earlier
    // pointer would dangle.
    m_StringManager = root->StringManager();
    return root;
}

bool QXTagBinaryReader::ReadStringTable(QXStringManager& stringManager, QXByteReader& reader) {
    return stringManager.ReadBinary(reader);
}

std::unique_ptr<QXTagCategoryData> QXTagBinaryReader::ReadCategory(QXByteReader& reader) {
    auto category = ReadCategoryHeader(reader);
    if (category) {
        // Steps over the two texts of the class header. The record already exists, created from
        // the type name in the category header, so only the reading position matters here.
        reader.ReadStringView();
        reader.ReadStringView();
        ReadObject(reader, *category);
    }
    return category;
}

// Reads the name, the version and the class name, in that order. OptionFlag is not read here and
// keeps its default.
std::unique_ptr<QXTagCategoryData> QXTagBinaryReader::ReadCategoryHeader(QXByteReader& reader) {
    std::string name = reader.ReadString();
    std::string version = reader.ReadString();
    auto record = CreateRecord(reader.ReadStringView());
    if (!record || !record->TagClass().IsCategory()) {
        return nullptr;
    }
    // The downcast relies on the IsCategory check above; without it, any registered record class
    // could be treated as a category.
    std::unique_ptr<QXTagCategoryData> category(static_cast<QXTagCategoryData*>(record.release()));
    category->Name = std::move(name);
    category->Version = std::move(version);
    return category;
}

// Returns copies of both texts, unlike FindHeaderType, which hands out a view into the reader's
// bytes.
std::pair<std::string, std::string> QXTagBinaryReader::ReadClassHeader(QXByteReader& reader) {
    std::string name = reader.ReadString();
    std::string type = reader.ReadString();
    return {std::move(name), std::move(type)};
}

// Null when the name is unknown or belongs to a type that is not a record; callers must check.
std::unique_ptr<QXTagData> QXTagBinaryReader::CreateRecord(std::string_view fullName) {
    const QXTagTypeInfo* type = QXTagDataTypeManager::FindType(fullName);
    if (!type || type->TypeKind != QXTagTypeInfo::Kind::Record) {
        return nullptr;
    }
    return type->Class->Create();
}

QXTagValue QXTagBinaryReader::ReadValue(TagType type, QXByteReader& reader) {
    switch (type) {
    case TagType::Int:
    case TagType::Enum:
        return reader.ReadInt32();
    case TagType::UInt:
    case TagType::UniqueID:
    case TagType::Translation:
        return reader.ReadUInt32();
    case TagType::Int64:
        return reader.ReadInt64();
    case TagType::UInt64:
        return reader.ReadUInt64();
    case TagType::Float:
        return reader.ReadFloat();
    case TagType::Double:
        return reader.ReadDouble();
    case TagType::Bool:
        return reader.ReadBool();
    // Containers and records are read elsewhere; here they give "no value" and consume no bytes.
    case TagType::Category:
    case TagType::Map:
    case TagType::List:
    case TagType::Class:
        return {};
    default:
        if (IsTextTagType(type)) {
            return reader.ReadString();
        }
        return {};
    }
}

// Members are read in the order of the class description, and plain values have no name or marker
// in the bytes. One member more or less than the writer had shifts everything after it.
void QXTagBinaryReader::ReadObject(QXByteReader& reader, QXTagData& record) {
    // The destructor lowers the depth even when a nested read throws, so the reader does not start
    // its next record with a stale depth.
    struct DepthGuard {
        int& Depth;
        ~DepthGuard() { --Depth; }
    } guard{++m_Depth};
    // A depth of 64 still passes and 65 fails, which stops damaged data from exhausting the call
    // stack.
    if (m_Depth > kMaxDepth) {
        reader.Fail("records nested deeper than " + std::to_string(kMaxDepth));
    }
    for (const QXMetaData* member : record.TagClass().GetMembers()) {
        if (IsStoredTagType(member->GetTagType())) {
            ReadMember(reader, record, *member);
        }
    }
    // Runs after the member loop because the text ids must have been read before their texts can
    // be looked up.
    QXTagTranslationResolver::Fill(record, m_StringManager);
}

void QXTagBinaryReader::ReadMember(QXByteReader& reader, QXTagData& record, const QXMetaData& member) {
    switch (member.GetTagType()) {
    case TagType::Category:
        return;
    case TagType::Map:
        ReadMap(reader, record, member);
        return;
    case TagType::List: {
        const QXTagTypeInfo* element = member.Attribute()->ArgType();
        if (!element) {
            return;
        }
        if (element->TypeKind == QXTagTypeInfo::Kind::Record) {
            ReadRecordList(reader, record, member);
        } else {
            ReadValueList(reader, record, member);
        }
        return;
    }
    case TagType::Class: {
        std::string_view typeName;
        auto value = ReadRecord(reader, FindHeaderType(reader, typeName));
        // An unknown class, or a type that is not a record, gives null after the header alone was
        // read; the member then keeps its current value.
        if (value) {
            member.SetRecord(record, std::move(value));
        }
        return;
    }
    default:
        // The member may read its value straight from the bytes; when it reports false, the value
        // goes through a QXTagValue instead.
        if (!member.ReadBinary(record, reader)) {
            member.SetValue(record, ReadValue(member.GetTagType(), reader));
        }
        return;
    }
}

// Consumes both header texts and returns the type, or null when the name is unknown. typeName is a
// view into the reader's bytes, meant for error messages while those bytes exist.
const QXTagTypeInfo* QXTagBinaryReader::FindHeaderType(QXByteReader& reader, std::string_view& typeName) {
    reader.ReadStringView();
    typeName = reader.ReadStringView();
    for (const auto& [name, type] : m_TypeCache) {
        if (name == typeName) {
            return type;
        }
    }
    const QXTagTypeInfo* type = QXTagDataTypeManager::FindType(typeName);
    // Unknown names are cached too, as null, so a repeated one does not reach the type manager
    // again.
    if (m_TypeCache.size() < kTypeCacheSize) {
        m_TypeCache.emplace_back(typeName, type);
    }
    return type;
}

std::unique_ptr<QXTagData> QXTagBinaryReader::ReadRecord(QXByteReader& reader, const QXTagTypeInfo* type) {
    if (!type || type->TypeKind != QXTagTypeInfo::Kind::Record) {
        return nullptr;
    }
    auto value = type->Class->Create();
    ReadObject(reader, *value);
    return value;
}

void QXTagBinaryReader::ReadRecordList(QXByteReader& reader, QXTagData& record, const QXMetaData& member) {
    // Each element starts with two header texts of at least one byte each, so a count of 10 needs
    // 20 bytes left.
    const int32_t count = reader.ReadCount(2);
    // Clearing first makes a read replace the list instead of adding to it.
    member.Clear(record);
    member.Reserve(record, static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        std::string_view typeName;
        const QXTagTypeInfo* type = FindHeaderType(reader, typeName);
        // Nothing in the header tells how long a record is, so an element of unknown class cannot
        // be skipped and reading has to stop.
        if (!type) {
            reader.Fail("list element of unknown class \"" + std::string(typeName) + "\"");
        }
        auto element = ReadRecord(reader, type);
        if (element && member.AppendRecord(record, std::move(element)) != QXMetaData::AddResult::Added) {
            reader.Fail("list element of class \"" + std::string(typeName) + "\" does not fit list " +
                        member.Name());
        }
    }
}

void QXTagBinaryReader::ReadValueList(QXByteReader& reader, QXTagData& record, const QXMetaData& member) {
    // Plain elements carry no header; their type comes from the member's declaration and holds for
    // the whole list.
    const TagType elementType = QXTagParserUtils::GetTagType(*member.Attribute()->ArgType());
    // Three Int64 elements, for example, need at least 3 * 8 = 24 bytes left.
    const int32_t count = reader.ReadCount(EncodedSize(elementType));
    member.Clear(record);
    member.Reserve(record, static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        member.AppendValue(record, ReadValue(elementType, reader));
    }
}

void QXTagBinaryReader::ReadMap(QXByteReader& reader, QXTagData& record, const QXMetaData& member) {
    const QXTagTypeInfo* keyType = member.Attribute()->ArgKeyType();
    const QXTagTypeInfo* valueType = member.Attribute()->ArgValueType();
    if (!keyType || !valueType) {
        return;
    }
    const TagType keyTag = QXTagParserUtils::GetTagType(*keyType);
    // An entry is its key plus the two header texts of its value: with a UInt key that is at least
    // 4 + 2 = 6 bytes.
    const int32_t count = reader.ReadCount(EncodedSize(keyTag) + 2);
    member.Clear(record);
    member.Reserve(record, static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        QXTagValue key = ReadValue(keyTag, reader);
        std::string_view typeName;
        auto value = ReadRecord(reader, FindHeaderType(reader, typeName));
        if (!value) {
            continue;
        }
        switch (member.AddEntry(record, key, std::move(value))) {
        // A repeated key ends the load instead of silently keeping one of the two records. Fail
        // does not return, so no case falls through.
        case QXMetaData::AddResult::Duplicate:
            reader.Fail("map " + member.Name() + " holds the key " + QXTagParserUtils::FormatValue(key) +
                        " twice");
        case QXMetaData::AddResult::Rejected:
            reader.Fail("map value of class \"" + std::string(typeName) + "\" does not fit map " +
                        member.Name());
        default:
            break;
        }
    }
}

// Switches the reader to this root's string table first, and the reader keeps using that table
// afterwards. The result points to the root passed in, not to a copy.
QXTagRootData* QXTagBinaryReader::ResolveAllTranslations(QXTagRootData& root) {
    m_StringManager = root.StringManager();
    for (int i = 0; i < root.GetCategoryCount(); ++i) {
        ResolveTranslations(*root.GetCategoryAt(i));
    }
    return &root;
}

// Uses the string table of the root last read or resolved, so the record should belong to that
// data set.
void QXTagBinaryReader::ResolveTranslations(QXTagData& record) {
    QXTagTranslationResolver::Resolve(record, m_StringManager);
}

} // namespace QXTag
