/*
 * Parses the text form of a tag set, in which a member is a header of fields split by $ in angle
 * brackets, followed by a block in braces. ReadRootFile reads the root, the string table and then
 * a file per listed category. ReadCategory checks the category header and hands the body to
 * ReadObject, which calls ReadMember, which in turn calls ReadObject for nested records. The
 * position goes down these calls by reference, and each method must leave it where its caller
 * expects it. ReadRoot sets m_StringManager, from which ReadObject fills the text of each record.
 */
#include "tagdata/format/QXTagTextReader.h"

#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagParserUtils.h"
#include "tagdata/format/QXTagTranslationResolver.h"
#include "tagdata/meta/QXTagConfigration.h"
#include "tagdata/meta/QXTagDataTypeManager.h"
#include "tagdata/meta/QXTagTypeOf.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace QXTag {

namespace {

constexpr size_t npos = QXTagTextStream::npos;
// Bounds the recursion of ReadObject, and with it the stack use, for deeply nested input.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxKeyText = 64;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view WithoutBom(std::string_view text) {
    // substr stops at the end of the text, so one shorter than the mark compares unequal and comes
    // back whole. The result is a view, so the text passed in must outlive it.
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Headers have three or four fields; splitting stops one past that, so a
// damaged header cannot make the field list grow with the input.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    constexpr size_t kMaxFields = 5;
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (fields.size() + 1 < kMaxFields) {
        const size_t at = text.find(separator, start);
        // Empty fields are kept, so a field's index does not shift: a$$b gives three fields, the
        // middle one empty.
        fields.push_back(text.substr(start, at == npos ? npos : at - start));
        if (at == npos) {
            return fields;
        }
        start = at + 1;
    }
    // The rest goes in whole: a$b$c$d$e$f gives a, b, c, d and e$f. Callers that test for exactly
    // three or four fields then refuse the header.
    fields.push_back(text.substr(start));
    return fields;
}

struct DepthGuard {
    int& Depth;
    // Runs when an error is thrown as well, so the depth is right again for the next read.
    ~DepthGuard() { --Depth; }
};

} // namespace

QXTagTextReader::QXTagTextReader() {
    QXTagConfigration::Initialize(nullptr);
}

std::unique_ptr<QXTagRootData> QXTagTextReader::ReadRootFile(const std::filesystem::path& path,
                                                             TranslateType language, bool editorMode,
                                                             uint8_t userId) {
    m_IsEditorMode = editorMode;
    const std::string rootText = QXTagFiles::ReadAll(path);
    QXTagTextStream rootStream(WithoutBom(rootText), path.string());
    auto root = ReadRoot(rootStream, language, editorMode, userId);
    if (!root) {
        return nullptr;
    }
    // The table has to be loaded before the categories, because ReadObject fills text from it as
    // each record ends.
    LoadStringTableFile(*root->StringManager(), path);
    // A category file may name a category the root did not list, and adding it
    // grows the list: walk a copy.
    const std::vector<std::string> listed = root->CategoryNameList();
    for (const std::string& name : listed) {
        const auto categoryPath = QXTagFiles::Sibling(path, "_" + name);
        const std::string text = QXTagFiles::ReadAll(categoryPath);
        QXTagTextStream stream(WithoutBom(text), categoryPath.string());
        root->AddCategory(ReadCategory(stream), false);
    }
    return root;
}

std::unique_ptr<QXTagRootData> QXTagTextReader::ReadRootText(std::string_view text, TranslateType language,
                                                             bool editorMode, uint8_t userId) {
    // TagRoot takes the place of a file name in error messages. Only the root is read here, no
    // string table and no category.
    QXTagTextStream stream(WithoutBom(text), "TagRoot");
    return ReadRoot(stream, language, editorMode, userId);
}

std::unique_ptr<QXTagRootData> QXTagTextReader::ReadRoot(QXTagTextStream& stream, TranslateType language,
                                                         bool editorMode, uint8_t userId) {
    m_IsEditorMode = editorMode;
    // Returns the place right behind the key. An npos from an earlier search may be passed in as
    // from; it is reported here as a missing key at the end of the text.
    auto find = [&](std::string_view key, size_t from) {
        const size_t at = stream.IndexAfter(key, from);
        if (from == npos || at == npos) {
            stream.Fail(from == npos ? stream.Length() : from, "missing " + std::string(key));
        }
        return at;
    };
    // The digits must start right where the key ends: "Version":12 is read, while a space before
    // the 12 is an error. A number above 4294967295 fails as well.
    auto readNumber = [&](size_t at, size_t& next) {
        size_t end = at;
        while (end < stream.Length() && IsDigit(stream.CharAt(end))) {
            ++end;
        }
        uint32_t value = 0;
        const auto digits = stream.Substring(at, end - at);
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || result.ec != std::errc()) {
            stream.Fail(at, "a number must follow the key directly");
        }
        next = end;
        return value;
    };
    // Sets next to the closing quote itself, not behind it. There are no escapes, so the first
    // quote after the opening one ends the string.
    auto readQuoted = [&](size_t from, size_t& next) -> std::optional<std::string> {
        const size_t open = stream.IndexOf('"', from);
        const size_t close = open == npos ? npos : stream.IndexOf('"', open + 1);
        if (close == npos) {
            return std::nullopt;
        }
        next = close;
        return std::string(stream.Substring(open + 1, close - open - 1));
    };

    // Each search starts where the last one ended, so the keys must come in the order Name,
    // Version, CategoryCount, CategoryList.
    size_t position = find("\"Name\":", stream.IndexOf('{'));
    auto name = readQuoted(position, position);
    if (!name) {
        stream.Fail(position, "the root name is not quoted");
    }
    const uint32_t version = readNumber(find("\"Version\":", position), position);
    const uint32_t count = readNumber(find("\"CategoryCount\":", position), position);
    position = stream.IndexOf('{', find("\"CategoryList\"", position));
    if (position == npos) {
        stream.Fail(stream.Length(), "the category list has no block");
    }

    auto root = std::make_unique<QXTagRootData>(std::move(*name));
    root->Initialize(language, editorMode, userId);
    root->SetVersionData(version);
    // Drops whatever the list holds after Initialize, so that it ends up with the names read below
    // and no others.
    root->CategoryNameList().clear();
    // count only bounds the loop and reserves no memory; one that is too large ends at the first
    // name that cannot be found.
    for (uint32_t i = 0; i < count; ++i) {
        auto categoryName = readQuoted(position, position);
        // A missing name, or text that stops at the closing quote, gives null, whereas faults in
        // the keys above throw.
        if (!categoryName || position + 1 >= stream.Length()) {
            return nullptr;
        }
        // Steps over the closing quote, which readQuoted would otherwise take for the next opening
        // one. In {"A","B"} the A closes at 3, the search goes on from 4 and finds the quotes of B
        // at 5 and 7.
        position += 1;
        root->CategoryNameList().push_back(std::move(*categoryName));
    }
    // From here on ReadObject fills text from this root's table, until another root is read or
    // resolved.
    m_StringManager = root->StringManager();
    return root;
}

bool QXTagTextReader::ReadStringTable(QXStringManager& stringManager, std::string_view text) {
    return stringManager.ParseText(text);
}

bool QXTagTextReader::LoadStringTableFile(QXStringManager& stringManager,
                                          const std::filesystem::path& rootPath) {
    return stringManager.LoadTextFile(QXTagFiles::Sibling(rootPath, "_S"));
}

std::unique_ptr<QXTagCategoryData> QXTagTextReader::ReadCategory(QXTagTextStream& stream) {
    auto category = ReadCategoryHeader(stream);
    if (!category) {
        return nullptr;
    }
    // ReadCategoryHeader left the stream at the end of the options block and has already checked
    // the class header behind it. That header is read again just to move position past it, to
    // where the body starts.
    size_t position = stream.GetPosition();
    ReadMemberHeader(stream, position, position);
    ReadObject(stream, *category, position);
    return category;
}

std::unique_ptr<QXTagCategoryData> QXTagTextReader::ReadCategoryHeader(QXTagTextStream& stream) {
    const size_t open = stream.IndexOf('<');
    const size_t close = open == npos ? npos : stream.IndexOf('>', open);
    if (close == npos) {
        return nullptr;
    }
    std::string inner(stream.Substring(open + 1, close - open - 1));
    constexpr std::string_view kPrefix = "CategoryOptionData:";
    // Each search starts from the front again. The text gets shorter with every erase, so the loop
    // ends.
    for (size_t at = inner.find(kPrefix); at != std::string::npos; at = inner.find(kPrefix)) {
        inner.erase(at, kPrefix.size());
    }
    // The fields are views into inner, which has to live until the name and version are copied
    // below. Item$1.0$x gives the name Item and the version 1.0.
    const auto fields = Split(inner, '$');
    if (fields.size() != 3) {
        return nullptr;
    }
    const size_t block = stream.IndexOf('{', close);
    const size_t blockEnd = block == npos ? npos : stream.IndexOf('}', block);
    if (blockEnd == npos) {
        return nullptr;
    }
    const size_t optionsStart = stream.SkipWhitespace(block + 1);
    const uint32_t options =
        ReadCategoryOptions(stream, optionsStart == npos ? blockEnd : optionsStart, blockEnd);
    // ReadCategory goes on from here. The look at the class header below uses its own end and does
    // not move the stream.
    stream.SetPosition(blockEnd);

    size_t end = 0;
    const auto header = ReadMemberHeader(stream, blockEnd, end);
    if (!header || header->size() != 4) {
        return nullptr;
    }
    const QXTagTypeInfo* type = QXTagDataTypeManager::FindType((*header)[1]);
    if (!type || !type->Class || !type->Class->IsCategory()) {
        return nullptr;
    }
    // The cast is valid only because IsCategory held above. release gives up the base pointer's
    // ownership, so the object has one owner throughout.
    std::unique_ptr<QXTagCategoryData> category(
        static_cast<QXTagCategoryData*>(type->Class->Create().release()));
    category->Name = std::string(fields[0]);
    category->Version = std::string(fields[1]);
    category->OptionFlag = options;
    return category;
}

uint32_t QXTagTextReader::ReadCategoryOptions(QXTagTextStream& stream, size_t start, size_t end) {
    // Options not named in the block leave their bit at 0. <IsUseConvertPropString:true> gives 8,
    // and with IsUseConvertValueString true in an entry of its own the result is 8 | 16 = 24.
    uint32_t flags = 0;
    auto isTrue = [](std::string_view text) {
        // Text that is not a boolean counts as false here and does not end the read.
        try {
            return std::get<bool>(QXTagParserUtils::ParseValue(QXTagTypeOf<bool>(), text));
        } catch (const std::invalid_argument&) {
            return false;
        }
    };
    auto apply = [&](std::string_view entry) {
        constexpr std::string_view kProp = "IsUseConvertPropString";
        constexpr std::string_view kValue = "IsUseConvertValueString";
        // The value is all that follows the first colon behind the name; characters between the
        // two are passed over. A name without a colon leaves the bit clear.
        if (const size_t at = entry.find(kProp); at != npos) {
            const size_t colon = entry.find(':', at + kProp.size());
            if (colon != npos && isTrue(entry.substr(colon + 1))) {
                flags |= 8;
            }
        } else if (const size_t valueAt = entry.find(kValue); valueAt != npos) {
            const size_t colon = entry.find(':', valueAt + kValue.size());
            if (colon != npos && isTrue(entry.substr(colon + 1))) {
                flags |= 16;
            }
        }
    };
    size_t entryStart = npos;
    for (size_t i = start; i < end; ++i) {
        const char c = stream.CharAt(i);
        // A second opening bracket before the closing one starts the entry anew, and a closing
        // bracket without an open entry is ignored.
        if (c == '<') {
            entryStart = i + 1;
        } else if (c == '>' && entryStart != npos) {
            apply(stream.Substring(entryStart, i - entryStart));
            entryStart = npos;
        }
    }
    return flags;
}

std::optional<QXTagTextReader::HeaderFields> QXTagTextReader::ReadMemberHeader(QXTagTextStream& stream,
                                                                               size_t start, size_t& end) {
    // start may lie before the header, as the search runs forward to the next opening bracket. end
    // is written only on success, so a caller that passes its own position keeps it when nothing
    // is returned.
    const size_t open = stream.NextHeaderOpen(start);
    const size_t close = open == npos ? npos : stream.NextHeaderClose(open);
    if (close == npos) {
        return std::nullopt;
    }
    // A header never holds a '<'; refusing one keeps a run of them from being
    // split over and over.
    const size_t nextOpen = stream.NextHeaderOpen(open + 1);
    if (nextOpen != npos && nextOpen < close) {
        return std::nullopt;
    }
    end = close + 1;
    // The fields are views into the stream's text, not copies, so they must not be kept longer
    // than that text.
    return Split(stream.Substring(open + 1, close - open - 1), '$');
}

size_t QXTagTextReader::SkipBlock(QXTagTextStream& stream, size_t start) {
    const size_t open = stream.IndexOf('{', start);
    if (open == npos) {
        stream.Fail(start, "a block was expected");
    }
    // For {a{b}c}d the depth goes 1, 2, 1, 0 and the result is 7, the index of d. The decrement
    // sits behind the && so that it runs for closing braces only.
    int depth = 0;
    for (size_t i = open; i < stream.Length(); ++i) {
        const char c = stream.CharAt(i);
        if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    stream.Fail(open, "unbalanced braces");
}

void QXTagTextReader::ReadObject(QXTagTextStream& stream, QXTagData& record, size_t& position) {
    // The guard is in place before the check, so the throw below brings the count down again. The
    // category record itself counts as one level.
    DepthGuard guard{++m_Depth};
    if (m_Depth > kMaxDepth) {
        stream.Fail(position, "records nested deeper than " + std::to_string(kMaxDepth));
    }
    const QXMetaClassData& cls = record.TagClass();
    while (position < stream.Length()) {
        const char c = stream.CharAt(position);
        // The end mark is consumed here, so the caller goes on behind it. Text that runs out
        // before the mark simply ends the loop.
        if (c == '}' || c == ']') {
            ++position;
            break;
        }
        // The opening brace of the body, separators and blanks all pass through here.
        if (c != '<') {
            ++position;
            continue;
        }
        size_t end = 0;
        const auto fields = ReadMemberHeader(stream, position, end);
        // A bracket that starts no four-field header is not an error; the scan goes on one
        // character further.
        if (!fields || fields->size() != 4) {
            ++position;
            continue;
        }
        position = end;
        const QXMetaData* member = cls.GetMember((*fields)[0]);
        // A field the class does not have is skipped with its whole block, nested braces included.
        // Otherwise the headers inside it would be taken for members of this record.
        if (!member) {
            position = SkipBlock(stream, position);
            continue;
        }
        if (!member->Attribute()) {
            const size_t close = stream.IndexOf('}', position);
            if (close == npos) {
                stream.Fail(position, "the value of " + member->Name() + " has no closing brace");
            }
            position = close + 1;
            continue;
        }
        ReadMember(stream, record, *member, *fields, position);
        // A text value leaves position on its closing brace, and this step passes it. Other values
        // leave it behind the brace, so the step takes one more character: the form needs a
        // separator between such a value and the closing brace of the record.
        ++position;
    }
    // Comes after the loop so that it works on the members just read. Nested records had their own
    // call before this one.
    QXTagTranslationResolver::Fill(record, m_StringManager);
}

void QXTagTextReader::ReadMember(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member,
                                 const HeaderFields& fields, size_t& position) {
    const QXTagAttribute& attribute = *member.Attribute();
    const TagType type = attribute.Type;
    if (!IsStoredTagType(type) || type == TagType::Category) {
        return;
    }
    if (type == TagType::Map || type == TagType::List) {
        // The header names the container and its element types; only the
        // member's own declared types can be stored in it.
        if (QXTagDataTypeManager::FindType(fields[1]) != attribute.RealValueType) {
            return;
        }
        if (type == TagType::Map) {
            // Types are compared by address, which rests on FindType giving the same object the
            // attribute holds. A mismatch leaves the member as it was, since Clear runs only
            // inside the Read methods below.
            if (QXTagDataTypeManager::FindType(fields[2]) != attribute.ArgKeyType() ||
                QXTagDataTypeManager::FindType(fields[3]) != attribute.ArgValueType()) {
                return;
            }
            ReadMap(stream, record, member, position);
        } else {
            if (QXTagDataTypeManager::FindType(fields[2]) != attribute.ArgType()) {
                return;
            }
            if (attribute.ArgType()->TypeKind == QXTagTypeInfo::Kind::Record) {
                ReadRecordList(stream, record, member, position);
            } else {
                ReadValueList(stream, record, member, position);
            }
        }
        return;
    }
    if (type == TagType::Class) {
        const QXTagTypeInfo* named = QXTagDataTypeManager::FindType(fields[1]);
        if (!named || !named->Class) {
            return;
        }
        auto value = named->Class->Create();
        ReadObject(stream, *value, position);
        // Stored only when complete: if ReadObject throws, the member is untouched and the new
        // record is freed.
        member.SetRecord(record, std::move(value));
        return;
    }
    // Kept because ReadValueText moves position, while an error should point to the start of the
    // value.
    const size_t valueAt = position;
    const auto text = ReadValueText(stream, position, &member);
    if (!text) {
        stream.Fail(valueAt, "the value of " + member.Name() + " has no braces");
    }
    QXTagValue value;
    try {
        value = QXTagParserUtils::ParseMemberValue(member, *text);
    } catch (const std::invalid_argument& error) {
        stream.Fail(valueAt, member.Name() + ": " + error.what());
    }
    // std::get cannot fail here, as ParseMemberValue gives a uint32_t for UniqueID.
    if (type == TagType::UniqueID && m_IsEditorMode) {
        RecordUid(std::get<uint32_t>(value));
    }
    member.SetValue(record, value);
}

std::optional<std::string_view> QXTagTextReader::ReadValueText(QXTagTextStream& stream, size_t& position,
                                                               const QXMetaData* member) {
    if (member && IsTextTagType(member->GetTagType())) {
        // Text ends at a quote directly followed by a brace, so either may occur inside it alone,
        // but not the two in that order. {"a}b"} has open 0 and close 5 and gives the three
        // characters a}b.
        const size_t open = stream.IndexOf("{\"", position);
        // Starting at open + 2 keeps the opening quote from serving as the closing one. {""} gives
        // close 2 and an empty text.
        const size_t close = open == npos ? npos : stream.IndexOf("\"}", open + 2);
        if (close == npos) {
            return std::nullopt;
        }
        position = close + 1;
        return stream.Substring(open + 2, close - open - 2);
    }
    if (member && !IsStoredTagType(member->GetTagType())) {
        return std::nullopt;
    }
    const size_t open = stream.IndexOf('{', position);
    // A plain value holds no braces, so the first closing one ends it: {42} gives 42.
    const size_t close = open == npos ? npos : stream.IndexOf('}', open);
    if (close == npos) {
        return std::nullopt;
    }
    position = close + 1;
    return stream.Substring(open + 1, close - open - 1);
}

size_t QXTagTextReader::BlockStart(QXTagTextStream& stream, size_t position, const QXMetaData& member) {
    const size_t open = stream.IndexOf('{', position);
    if (open == npos) {
        stream.Fail(position, "the value of " + member.Name() + " has no block");
    }
    return open + 1;
}

void QXTagTextReader::ReadRecordList(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member,
                                     size_t& position) {
    // Emptied first, so a list that appears twice in one record ends with the elements of the
    // later one, not of both.
    member.Clear(record);
    position = BlockStart(stream, position, member);
    while (position < stream.Length()) {
        const char c = stream.CharAt(position);
        if (c == '}') {
            ++position;
            return;
        }
        if (c == '<') {
            size_t end = 0;
            const auto fields = ReadMemberHeader(stream, position, end);
            // Two fields are enough, as only the second, the class, is used. A name without a
            // record class ends the loop, and the elements read so far stay.
            const QXTagTypeInfo* type =
                fields && fields->size() >= 2 ? QXTagDataTypeManager::FindType((*fields)[1]) : nullptr;
            if (!type || !type->Class) {
                return;
            }
            position = end;
            auto element = type->Class->Create();
            // The element is read in full before it is appended, so one that throws halfway never
            // joins the list.
            ReadObject(stream, *element, position);
            member.AppendRecord(record, std::move(element));
        }
        ++position;
    }
}

void QXTagTextReader::ReadValueList(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member,
                                    size_t& position) {
    const QXTagTypeInfo& elementType = *member.Attribute()->ArgType();
    member.Clear(record);
    position = BlockStart(stream, position, member);
    while (position < stream.Length()) {
        const char c = stream.CharAt(position);
        if (c == '}') {
            ++position;
            return;
        }
        if (c == '{') {
            // A quoted text element ends at its closing quote and brace, so that
            // a brace inside the text stays part of it.
            const bool quoted = QXTagParserUtils::IsStringType(elementType) &&
                                position + 1 < stream.Length() && stream.CharAt(position + 1) == '"';
            // IndexOf finds the quote, and + 1 moves on to the brace. When nothing is found, npos
            // + 1 wraps to 0, which is why the check below tests for 0 as well as npos. For {"a}"}
            // at position 0 the quote is at 4 and close is 5.
            const size_t close =
                quoted ? stream.IndexOf("\"}", position + 1) + 1 : stream.IndexOf('}', position);
            if (close == npos || close == 0) {
                stream.Fail(position, "an element of " + member.Name() + " has no closing brace");
            }
            std::string_view text = stream.Substring(position + 1, close - position - 1);
            // Takes off the quotes, so "a}" becomes a}. The size test matters for a lone quote,
            // where size() - 2 would wrap to a huge length.
            if (QXTagParserUtils::IsStringType(elementType) && text.size() >= 2 && text.front() == '"') {
                text = text.substr(1, text.size() - 2);
            }
            try {
                member.AppendValue(record, QXTagParserUtils::ParseValue(elementType, text));
            } catch (const std::invalid_argument& error) {
                stream.Fail(position, member.Name() + ": " + error.what());
            }
            // Left on the element's closing brace for the step below to pass; seen by the loop,
            // that brace would end the list.
            position = close;
        }
        ++position;
    }
}

void QXTagTextReader::ReadMap(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member,
                              size_t& position) {
    const QXTagTypeInfo& keyType = *member.Attribute()->ArgKeyType();
    member.Clear(record);
    position = BlockStart(stream, position, member);
    while (position < stream.Length()) {
        const char c = stream.CharAt(position);
        if (c == '}') {
            ++position;
            return;
        }
        if (c == '[') {
            // The key is the decimal digits before the comma; anything else there, a sign too, is dropped.
            // A key runs a few characters at most: a comma far away is a damaged map, not a key.
            std::string digits;
            size_t at = position + 1;
            const size_t keyEnd = std::min(stream.Length(), at + kMaxKeyText);
            while (at < keyEnd && stream.CharAt(at) != ',') {
                if (IsDigit(stream.CharAt(at))) {
                    digits += stream.CharAt(at);
                }
                ++at;
            }
            // No digit, or no comma within the limit, ends the map with the entries read so far.
            if (digits.empty() || at >= keyEnd) {
                return;
            }
            // Errors about the key point to its opening bracket, even after the whole record
            // behind it has been read.
            const size_t keyAt = position;
            position = at + 1;
            QXTagValue key;
            try {
                // Digits can still be out of range for the key type, such as 70000 for UInt16.
                key = QXTagParserUtils::ParseValue(keyType, digits);
            } catch (const std::invalid_argument& error) {
                stream.Fail(keyAt, member.Name() + ": " + error.what());
            }
            size_t end = 0;
            // position is just behind the comma here, and the search runs forward from there to
            // the header of the entry's record.
            const auto fields = ReadMemberHeader(stream, position, end);
            const QXTagTypeInfo* type =
                fields && fields->size() == 4 ? QXTagDataTypeManager::FindType((*fields)[1]) : nullptr;
            if (!type || !type->Class) {
                return;
            }
            position = end;
            auto value = type->Class->Create();
            ReadObject(stream, *value, position);
            // A repeated key ends the read, so neither of the two records is lost without notice.
            if (member.AddEntry(record, key, std::move(value)) == QXMetaData::AddResult::Duplicate) {
                stream.Fail(keyAt, "map " + member.Name() + " holds the key " + digits + " twice");
            }
            // ReadObject has consumed the record's closing brace. Blanks up to the entry's closing
            // bracket are passed here and the bracket itself by the step below; if only blanks are
            // left, position goes to the end and the loop stops.
            const size_t next = stream.SkipWhitespace(position);
            position = next == npos ? stream.Length() : next;
        }
        ++position;
    }
}

void QXTagTextReader::RecordUid(uint32_t value) {
    // The low byte is the user id and the upper 24 bits are the number: 1283 is 5 * 256 + 3, so
    // user 3 and number 5.
    const auto userId = static_cast<uint8_t>(value & 0xFF);
    const uint32_t number = value >> 8;
    // emplace leaves an existing entry alone, so it only stores the first number of a user; the
    // comparison raises it later. The list thus holds the highest number per user, whatever the
    // order of the records.
    auto [it, inserted] = m_UniqueIDList.emplace(userId, number);
    if (!inserted && number > it->second) {
        it->second = number;
    }
}

QXTagRootData* QXTagTextReader::ResolveAllTranslations(QXTagRootData& root) {
    // The reader may have read another set last, so it switches to the table of this root before
    // any record is resolved.
    m_StringManager = root.StringManager();
    for (int i = 0; i < root.GetCategoryCount(); ++i) {
        ResolveTranslations(*root.GetCategoryAt(i));
    }
    return &root;
}

void QXTagTextReader::ResolveTranslations(QXTagData& record) {
    // Works with the current string manager, so when called directly it uses the one set last, for
    // instance by ReadRoot.
    QXTagTranslationResolver::Resolve(record, m_StringManager);
}

} // namespace QXTag
