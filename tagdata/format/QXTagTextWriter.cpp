/*
 * Writes a tag tree as text: a root file listing the categories, one file for each category, and a
 * string table. Category text is built recursively, with WriteMembers emitting a header and a
 * value block for each member, and WriteMember calling back into it for nested records. Whether
 * names and texts appear as such or in converted form is decided for each category and held in
 * member fields during the walk, so one writer should not serve two walks at once. Converting
 * texts adds them to the string manager, which is why the table is saved last.
 */
#include "tagdata/format/QXTagTextWriter.h"

#include "tagdata/core/QXCategoryOptionFlag.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagParserUtils.h"
#include "tagdata/meta/QXTagConfigration.h"
#include "tagdata/meta/QXTagEnumInfo.h"

namespace QXTag {

namespace {

constexpr const char* NL = "\n";

// True only when every bit of `flag` is set: flags 5 with flag 6 leaves 4, which is not 6, so the
// answer is false.
bool HasFlag(uint32_t flags, uint32_t flag) {
    return (flags & flag) == flag;
}

// `depth` must not be negative, since the cast would turn -1 into an enormous length.
std::string Tabs(int depth) {
    return std::string(static_cast<size_t>(depth), '\t');
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

QXTagTextWriter::QXTagTextWriter() {
    QXTagConfigration::Initialize(nullptr);
}

// The option flags kept here are applied in WriteCategoryHeader, so they have to be set before any
// category is written. GetCategoryText does not call this and works with whatever the last call
// left.
void QXTagTextWriter::Setup(const QXTagRootData& root, uint32_t optionFlags) {
    m_StringManager = root.StringManager();
    m_UseHierarchyParent = HasFlag(optionFlags, QXCategoryOptionFlag::UseHirerarchyParent);
    m_ConvertPropString = HasFlag(optionFlags, QXCategoryOptionFlag::IsUseConvertPropString);
    m_ConvertValueString = HasFlag(optionFlags, QXCategoryOptionFlag::IsUseConvertValueString);
}

bool QXTagTextWriter::WriteAll(const QXTagRootData* root, const std::filesystem::path& path,
                               uint32_t optionFlags) {
    // Success here also proves that `root` is not null, which the loop below relies on.
    if (!WriteRootFile(root, path, optionFlags)) {
        return false;
    }
    for (int i = 0; i < root->GetCategoryCount(); ++i) {
        QXTagCategoryData& category = *root->GetCategoryAt(i);
        QXTagFiles::WriteAll(QXTagFiles::Sibling(path, "_" + category.Name),
                             GetCategoryText(*root, category));
    }
    // Must follow the category loop, because ConvertText may still add entries while categories
    // are written. A null string manager just means that no table is written, and the result stays
    // true.
    WriteStringTableFile(root->StringManager(), path);
    return true;
}

bool QXTagTextWriter::WriteRootFile(const QXTagRootData* root, const std::filesystem::path& path,
                                    uint32_t optionFlags) {
    if (!root || path.empty()) {
        return false;
    }
    Setup(*root, optionFlags);
    const std::string text = WriteRootText(*root);
    QXTagFiles::WriteAll(path, text);
    return !text.empty();
}

std::string QXTagTextWriter::WriteRootText(const QXTagRootData& root) const {
    std::string out = "{";
    out += NL;
    out += "\t\"Name\":\"" + root.Name() + "\"\n";
    out += "\t\"Version\":" + std::to_string(root.VersionData()) + "\n";
    // The count goes ahead of the names because the reader checks the list against it and returns
    // null when names are missing.
    out += "\t\"CategoryCount\":" + std::to_string(root.GetCategoryCount()) + "\n";
    out += "\t\"CategoryList\":\n";
    out += "\t{";
    out += NL;
    for (int i = 0; i < root.GetCategoryCount(); ++i) {
        out += "\t\t\"" + root.GetCategoryAt(i)->Name + "\"\n";
    }
    out += "\t}";
    out += NL;
    out += "}";
    out += NL;
    return out;
}

bool QXTagTextWriter::WriteStringTableFile(QXStringManager* stringManager,
                                           const std::filesystem::path& rootPath) {
    if (!stringManager) {
        return false;
    }
    return stringManager->SaveTextFile(QXTagFiles::Sibling(rootPath, "_S"));
}

std::string QXTagTextWriter::GetCategoryText(const QXTagRootData& root, QXTagCategoryData& category) {
    std::string out;
    WriteCategory(root, category, out);
    return out;
}

void QXTagTextWriter::WriteCategoryHeader(QXTagCategoryData& category, std::string& out) {
    out += "<CategoryOptionData:" + category.Name + "$" + category.Version + "$" +
           category.TagClass().FullName() + ">";
    out += NL;
    out += "{";
    out += NL;
    // Root options are pushed down only in this mode, and only by setting bits: a category that
    // already converts keeps doing so when the root does not. The change stays in the category
    // object after the write.
    if (m_UseHierarchyParent) {
        if (m_ConvertPropString) {
            category.OptionFlag |= QXCategoryOptionFlag::IsUseConvertPropString;
        }
        if (m_ConvertValueString) {
            category.OptionFlag |= QXCategoryOptionFlag::IsUseConvertValueString;
        }
    }
    out += "\t<IsUseConvertPropString:";
    out += BoolText(HasFlag(category.OptionFlag, QXCategoryOptionFlag::IsUseConvertPropString));
    out += ">";
    out += NL;
    out += "\t<IsUseConvertValueString:";
    out += BoolText(HasFlag(category.OptionFlag, QXCategoryOptionFlag::IsUseConvertValueString));
    out += ">";
    out += NL;
    out += "}";
    out += NL;
}

bool QXTagTextWriter::WriteCategory(const QXTagRootData& root, QXTagCategoryData& category,
                                    std::string& out) {
    // Taken again from the root so that GetCategoryText works without a preceding Setup.
    m_StringManager = root.StringManager();
    WriteCategoryHeader(category, out);
    // Read after the header is written, since WriteCategoryHeader may have just added these flags.
    // That keeps the body in the same form as the two options printed above it.
    m_HeaderIds = HasFlag(category.OptionFlag, QXCategoryOptionFlag::IsUseConvertPropString);
    m_ValueIds = HasFlag(category.OptionFlag, QXCategoryOptionFlag::IsUseConvertValueString);
    out += ClassHeader(category.TagClass());
    out += NL;
    out += "{";
    out += NL;
    WriteMembers(category, category.TagClass(), 1, out);
    out += "}";
    out += NL;
    return true;
}

std::string QXTagTextWriter::ClassHeader(const QXMetaClassData& cls) const {
    if (m_HeaderIds) {
        return "<0$0$$>";
    }
    return "<" + cls.TagName() + "$" + cls.FullName() + "$$>";
}

// A header has four fields split by three '$'. A map fills the last two with its key and value
// types, a list fills only the third, and other types leave both empty, as ClassHeader does. The
// member must have an attribute; WriteMembers skips those without one.
std::string QXTagTextWriter::FormatMemberHeader(const QXMetaData& member, int depth) const {
    const QXTagAttribute& attribute = *member.Attribute();
    if (m_HeaderIds) {
        return Tabs(depth) + "<0$0$$>";
    }
    std::string header = Tabs(depth) + "<" + attribute.PropName + "$" + attribute.RealTypeStr() + "$";
    if (attribute.Type == TagType::Map) {
        header += attribute.ArgKeyType()->Name + "$" + attribute.ArgValueType()->Name;
    } else if (attribute.Type == TagType::List) {
        header += attribute.ArgType()->Name + "$";
    } else {
        header += "$";
    }
    return header + ">";
}

// `asClass` picks which members are written and may differ from the record's own class.
// WriteMember's blocks already end in a line break, so the one added here leaves a blank line
// between members.
void QXTagTextWriter::WriteMembers(const QXTagData& record, const QXMetaClassData& asClass, int depth,
                                   std::string& out) {
    for (const QXMetaData* member : asClass.GetMembers()) {
        if (!member->Attribute()) {
            continue;
        }
        out += FormatMemberHeader(*member, depth);
        out += NL;
        out += WriteMember(record, *member, depth);
        out += NL;
    }
}

std::string QXTagTextWriter::ConvertText(const std::string& text) {
    if (!m_ValueIds) {
        return text;
    }
    // The id takes the place of the text between the quotes. Without a string manager the id is
    // 4294967295.
    return std::to_string(m_StringManager ? m_StringManager->AddText(text) : 0xFFFFFFFFu);
}

// Uses the record's own class for both header and members, so list and map entries of differing
// classes each name theirs.
std::string QXTagTextWriter::WriteRecord(const QXTagData& record, int depth) {
    const QXMetaClassData& cls = record.TagClass();
    std::string out = Tabs(depth) + ClassHeader(cls) + NL;
    out += Tabs(depth) + "{" + NL;
    WriteMembers(record, cls, depth + 1, out);
    out += Tabs(depth) + "}" + NL;
    return out;
}

std::string QXTagTextWriter::WriteMember(const QXTagData& record, const QXMetaData& member, int depth) {
    const TagType type = member.GetTagType();
    const std::string tabs = Tabs(depth);
    if (IsTextTagType(type)) {
        const QXTagValue value = member.GetValue(record);
        const std::string* text = std::get_if<std::string>(&value);
        // A value that holds no string is written as an empty text, which still goes through
        // ConvertText and gets an id when ids are on.
        return tabs + "{\"" + ConvertText(text ? *text : std::string()) + "\"}" + NL;
    }
    switch (type) {
    case TagType::Category:
        return {};
    case TagType::Enum: {
        const QXTagValue value = member.GetValue(record);
        const QXTagEnumInfo* info = member.ValueType().EnumInfo;
        // std::get throws when the value is not an int32_t, so an enum member has to deliver
        // exactly that type.
        const int32_t number = std::get<int32_t>(value);
        return tabs + "{" + (info ? info->Format(number) : std::to_string(number)) + "}" + NL;
    }
    case TagType::Map: {
        std::string out = tabs + "{" + NL;
        for (size_t i = 0, n = member.Count(record); i < n; ++i) {
            out += tabs + "\t[" + NL;
            out += tabs + "\t\t" + QXTagParserUtils::FormatValue(member.KeyAt(record, i)) + "," + NL;
            // Each entry is a bracketed pair, the key with a comma and then the record. The
            // brackets sit one tab in from the map's braces and the pair two, hence depth + 2.
            out += WriteRecord(*member.RecordAt(record, i), depth + 2);
            out += NL;
            out += tabs + "\t]" + NL;
        }
        return out + tabs + "}" + NL;
    }
    case TagType::List: {
        const QXTagTypeInfo& element = *member.Attribute()->ArgType();
        std::string out = tabs + "{" + NL;
        for (size_t i = 0, n = member.Count(record); i < n; ++i) {
            if (element.TypeKind == QXTagTypeInfo::Kind::Record) {
                out += WriteRecord(*member.RecordAt(record, i), depth + 1);
                out += NL;
            } else if (QXTagParserUtils::IsNumberOrBoolType(element)) {
                // Numbers and bools stand bare in their braces, while the text elements below are
                // quoted and may become ids.
                out += tabs + "\t{" + QXTagParserUtils::FormatValue(member.ValueAt(record, i)) + "}" + NL;
            } else {
                const QXTagValue value = member.ValueAt(record, i);
                const std::string* text = std::get_if<std::string>(&value);
                out += tabs + "\t{\"" + ConvertText(text ? *text : std::string()) + "\"}" + NL;
            }
        }
        return out + tabs + "}" + NL;
    }
    case TagType::Class: {
        std::string out = tabs + "{" + NL;
        if (const QXTagData* value = member.GetRecord(record)) {
            // Members come from the declared class and no class header is written, unlike list and
            // map records. Members that only a derived class adds are therefore left out, and a
            // null record gives an empty pair of braces.
            WriteMembers(*value, *member.Attribute()->RealValueType->Class, depth + 1, out);
        }
        return out + tabs + "}" + NL;
    }
    default:
        return tabs + "{" + QXTagParserUtils::FormatValue(member.GetValue(record)) + "}" + NL;
    }
}

} // namespace QXTag
