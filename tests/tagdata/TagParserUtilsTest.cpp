/*
 * Fixes how value types map to tag kinds and how single values are parsed, formatted and written
 * as bytes. Parsing by type alone handles numbers and booleans, while parsing by member also
 * resolves enum names, since the member knows its enum. Malformed numbers and booleans throw, but
 * an unknown enum name quietly becomes 0.
 */
#include "puzzle/stage/data/QXBlockInfo.h"
#include "puzzle/stage/data/QXStageData.h"
#include "tagdata/format/QXByteWriter.h"
#include "tagdata/format/QXTagParserUtils.h"
#include "tagdata/meta/QXTagTypeOf.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace QXTag;

TEST(TagParserUtils, KindOfEachType) {
    struct Case {
        const QXTagTypeInfo& Type;
        TagType Kind;
        bool NumberOrBool;
        bool ClassType;
    };
    // String is also the fallback kind: the 16-bit integer, the enum and the vector report it.
    // IsClassType is a separate question, as the vector answers yes there while its kind is still
    // String.
    const Case cases[] = {
        {QXTagTypeOf<int32_t>(), TagType::Int, true, false},
        {QXTagTypeOf<uint32_t>(), TagType::UInt, true, false},
        {QXTagTypeOf<int64_t>(), TagType::Int64, true, false},
        {QXTagTypeOf<uint64_t>(), TagType::UInt64, true, false},
        {QXTagTypeOf<float>(), TagType::Float, true, false},
        {QXTagTypeOf<double>(), TagType::Double, true, false},
        {QXTagTypeOf<bool>(), TagType::Bool, true, false},
        {QXTagTypeOf<std::string>(), TagType::String, false, false},
        {QXTagTypeOf<int16_t>(), TagType::String, false, false},
        {QXTagTypeOf<QXBlockKindType>(), TagType::String, false, false},
        {QXTagTypeOf<QXBlockInfo>(), TagType::Class, false, true},
        {QXTagTypeOf<std::vector<int32_t>>(), TagType::String, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXTagParserUtils::GetTagType(c.Type), c.Kind) << c.Type.Name;
        EXPECT_EQ(QXTagParserUtils::IsNumberOrBoolType(c.Type), c.NumberOrBool) << c.Type.Name;
        EXPECT_EQ(QXTagParserUtils::IsClassType(c.Type), c.ClassType) << c.Type.Name;
    }
}

TEST(TagParserUtils, ParsesValueTexts) {
    // A 16-bit unsigned type is parsed into the 32-bit alternative of the value, so callers must
    // fetch a uint32_t.
    EXPECT_EQ(QXTagParserUtils::ParseValue(QXTagTypeOf<uint16_t>(), "65535"), QXTagValue(uint32_t{65535}));
    // From the type alone an enum name cannot be resolved, and the result is the empty value, not
    // an error.
    EXPECT_EQ(QXTagParserUtils::ParseValue(QXTagTypeOf<QXBlockKindType>(), "T_001"), QXTagValue());
    EXPECT_EQ(QXTagParserUtils::ParseValue(QXTagTypeOf<int32_t>(), " +12 "), QXTagValue(int32_t{12}));
    EXPECT_EQ(QXTagParserUtils::ParseValue(QXTagTypeOf<float>(), "-1.5e2"), QXTagValue(-150.0f));
    EXPECT_EQ(QXTagParserUtils::ParseValue(QXTagTypeOf<bool>(), " TRUE\n"), QXTagValue(true));
    // The whole text has to be one decimal integer in range. A trailing letter, a hex prefix or a
    // fraction is refused rather than cut off, and 99999999999 is refused because it exceeds
    // 2147483647.
    for (const char* bad : {"", "12a", "0x10", "99999999999", "1.5"}) {
        EXPECT_THROW(QXTagParserUtils::ParseValue(QXTagTypeOf<int32_t>(), bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(QXTagParserUtils::ParseValue(QXTagTypeOf<bool>(), "1"), std::invalid_argument);
    // A minus sign is refused and does not wrap round to 4294967295.
    EXPECT_THROW(QXTagParserUtils::ParseValue(QXTagTypeOf<uint32_t>(), "-1"), std::invalid_argument);

    const QXMetaData& kind = *QXBlockInfo::StaticTagClass().GetMember("BlockKindType");
    // The name is looked up, not read for its digits: T_024 stands for 25. Bare digits are taken
    // as the value itself, and the lookup is case-sensitive, so t_024 is unknown and gives 0.
    EXPECT_EQ(QXTagParserUtils::ParseMemberValue(kind, "T_024"), QXTagValue(int32_t{25}));
    EXPECT_EQ(QXTagParserUtils::ParseMemberValue(kind, "7"), QXTagValue(int32_t{7}));
    EXPECT_EQ(QXTagParserUtils::ParseMemberValue(kind, "t_024"), QXTagValue(int32_t{0}));
    const QXMetaData& isStatic = *QXBlockInfo::StaticTagClass().GetMember("IsStatic");
    EXPECT_EQ(QXTagParserUtils::ParseMemberValue(isStatic, "true"), QXTagValue(true));
    EXPECT_THROW(QXTagParserUtils::ParseMemberValue(isStatic, "1"), std::invalid_argument);
    const QXMetaData& layer = *QXStageData::StaticTagClass().GetMember("LayerData");
    EXPECT_EQ(QXTagParserUtils::ParseMemberValue(layer, "x"), QXTagValue());
}

TEST(TagParserUtils, WritesOnlyNumbersAndBooleans) {
    QXByteWriter writer;
    // Text is skipped without an error, so a caller has to write strings by another route.
    QXTagParserUtils::WritePrimitive(std::string("text"), QXTagTypeOf<std::string>(), writer);
    EXPECT_TRUE(writer.Bytes().empty());
    // Bytes go out lowest first. The number has no zero byte because the expected string is built
    // from a C literal, which would end there.
    QXTagParserUtils::WritePrimitive(uint32_t{0x01020304}, QXTagTypeOf<uint32_t>(), writer);
    EXPECT_EQ(writer.Bytes(), std::string("\x04\x03\x02\x01"));
    // The alternative held by the value must match the type; an integer is not converted to a
    // float.
    EXPECT_THROW(QXTagParserUtils::WritePrimitive(int32_t{1}, QXTagTypeOf<float>(), writer),
                 std::invalid_argument);
    // Picked to need many digits or an extreme exponent. 16777217 lies just above 2^24 and is
    // already rounded to 16777216 as a float.
    const float reals[] = {0.1f, 1e-30f, 3.4028235e38f, -0.0f, 16777217.0f};
    for (float real : reals) {
        const std::string text = QXTagParserUtils::FormatValue(real);
        EXPECT_EQ(std::get<float>(QXTagParserUtils::ParseValue(QXTagTypeOf<float>(), text)), real) << text;
    }
}
