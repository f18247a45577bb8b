/*
 * Text clipboard interface, so callers need not know the store behind it.
 */
#pragma once

#include <string>
#include <string_view>

class IQXClipboardBoard {
public:
    virtual ~IQXClipboardBoard() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() = 0;
};
