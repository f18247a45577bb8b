#pragma once

#include "app/util/IQXClipboardBoard.h"

// The clipboard board on the system copy buffer.
class QXStandardClipboardBoard : public IQXClipboardBoard {
public:
    void SetText(std::string_view text) override;
    std::string GetText() override;
};
