/*
 * Gives a string table one interface to its entries, however many languages each stores; the kind
 * passed to the constructor stays fixed for the object's life.
 */
#pragma once

#include "tagdata/strings/QXStringType.h"

#include <string>

namespace QXTag {

// One entry of a string table.
class QXStringData {
public:
    virtual ~QXStringData() = default;
    QXStringType StringType() const { return m_StringType; }

    virtual std::string Value() const = 0;
    virtual void SetValue(std::string value) = 0;
    virtual void Clear() = 0;

protected:
    explicit QXStringData(QXStringType type) : m_StringType(type) {}

private:
    QXStringType m_StringType;
};

} // namespace QXTag
