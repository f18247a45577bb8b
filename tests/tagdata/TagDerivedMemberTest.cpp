/*
 * Checks that a record member declared as a base class is stored as that base class, even when it
 * holds a subclass. A holder owning a circle through a shape pointer is written in both forms and
 * read back; the shape's field must survive and the circle's own field is dropped.
 */
#include "tagdata/core/QXTagData.h"
#include "tagdata/format/QXTagBinaryReader.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagTextReader.h"
#include "tagdata/format/QXTagTextWriter.h"
#include "tagdata/meta/QXTagClassBuilder.h"

#include <gtest/gtest.h>

using namespace QXTag;

// No data class of the game holds a record member of a class with subclasses,
// so these stand in for one.
class TestShape : public QXTagData {
    QX_TAG_RECORD(TestShape)

public:
    int32_t Size = 0;
};

class TestCircle : public TestShape {
    QX_TAG_RECORD(TestCircle)

public:
    float Radius = 0;
};

class TestHolder : public QXTagData {
    QX_TAG_RECORD(TestHolder)

public:
    std::unique_ptr<TestShape> Shape;
};

const QXMetaClassData& TestShape::StaticTagClass() {
    // The function-local static is built on the first call and keeps one address from then on,
    // which is what lets the test compare classes by address.
    static const QXMetaClassData data(
        QXTagClassBuilder<TestShape>("TestShape", "Shape").Member("Size", &TestShape::Size).Done());
    return data;
}

const QXMetaClassData& TestCircle::StaticTagClass() {
    // Derives calls the base's StaticTagClass, so the base description is built first whichever
    // class is asked for first.
    static const QXMetaClassData data(QXTagClassBuilder<TestCircle>("TestCircle", "Circle")
                                          .Member("Radius", &TestCircle::Radius)
                                          .Derives(TestShape::StaticTagClass())
                                          .Done());
    return data;
}

const QXMetaClassData& TestHolder::StaticTagClass() {
    static const QXMetaClassData data(
        QXTagClassBuilder<TestHolder>("TestHolder", "Holder").Member("Shape", &TestHolder::Shape).Done());
    return data;
}

TEST(TagDerivedMember, RecordMemberComesBackAsItsDeclaredClass) {
    // Called for its effect alone: the subclass description exists before the holder is written.
    TestCircle::StaticTagClass();
    TestHolder holder;
    auto circle = std::make_unique<TestCircle>();
    circle->Size = 4;
    circle->Radius = 2.5f;
    holder.Shape = std::move(circle);

    QXByteWriter bytes;
    QXTagBinaryWriter().WriteObject(bytes, holder);
    TestHolder fromBinary;
    QXByteReader in(bytes.Bytes(), "holder");
    QXTagBinaryReader().ReadObject(in, fromBinary);

    const std::string text = QXTagTextWriter().WriteRecord(holder, 0);
    // The circle's field is already absent from the written text, so it is the writer that drops
    // it and not the reader.
    EXPECT_EQ(text.find("Radius"), std::string::npos);
    TestHolder fromText;
    QXTagTextStream stream(text, "holder.txt");
    // WriteRecord puts a header before the body, and ReadObject starts at the opening brace. The
    // binary side needs no such step because WriteObject was called without a header.
    size_t position = text.find('{');
    QXTagTextReader().ReadObject(stream, fromText, position);

    for (const TestHolder* read : {&fromBinary, &fromText}) {
        ASSERT_NE(read->Shape, nullptr);
        EXPECT_EQ(&read->Shape->TagClass(), &TestShape::StaticTagClass());
        EXPECT_EQ(read->Shape->Size, 4);
    }
}
