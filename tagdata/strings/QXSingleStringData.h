#pragma once

#include "tagdata/strings/QXStringData.h"

namespace QXTag {

// The run-time entry: the text of the current language only.
class QXSingleStringData : public QXStringData {
public:
    QXSingleStringData() : QXStringData(QXStringType::Single) {}

    std::string Value() const override { return m_Value; }
    void SetValue(std::string value) override { m_Value = std::move(value); }
    void Clear() override { m_Value.clear(); }

private:
    std::string m_Value;
};

} // namespace QXTag
