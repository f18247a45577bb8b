#pragma once

namespace QXTag {

class QXMetaClassData;

// Base of every stored record. The class description is reached through the
// record so that a list or map of a base class stores each element as its own class.
class QXTagData {
public:
    virtual ~QXTagData() = default;
    virtual const QXMetaClassData& TagClass() const = 0;

protected:
    QXTagData() = default;
    QXTagData(const QXTagData&) = default;
    QXTagData& operator=(const QXTagData&) = default;
};

} // namespace QXTag

// Declares the class description of a record class; the matching definition is
// written with QXTagClassBuilder in the class's source file.
#define QX_TAG_RECORD(ClassName)                                                                             \
public:                                                                                                      \
    static const ::QXTag::QXMetaClassData& StaticTagClass();                                                 \
    const ::QXTag::QXMetaClassData& TagClass() const override {                                              \
        return StaticTagClass();                                                                             \
    }
