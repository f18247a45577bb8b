#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace QXTag {

// A cursor over one text of the text form. Positions are byte indices; every
// character the grammar looks for is ASCII, so UTF-8 texts pass through whole.
class QXTagTextStream {
public:
    static constexpr size_t npos = std::string_view::npos;

    QXTagTextStream(std::string_view text, std::string sourceName);

    size_t IndexOf(char c, size_t start = 0) const { return m_Text.find(c, start); }
    size_t IndexOf(std::string_view text, size_t start = 0) const { return m_Text.find(text, start); }
    // Just past the next occurrence at or after `start`; npos when there is none.
    size_t IndexAfter(std::string_view text, size_t start) const;
    // First index at or after `start` that is not a tab, line end or space; npos at the end.
    size_t SkipWhitespace(size_t start) const;
    // The next '>' at or after `start`, remembered so that runs of '<' stay linear.
    size_t NextHeaderClose(size_t start);
    size_t NextHeaderOpen(size_t start);

    char CharAt(size_t index) const { return m_Text[index]; }
    std::string_view Substring(size_t start, size_t length) const { return m_Text.substr(start, length); }
    size_t Length() const { return m_Text.size(); }
    size_t GetPosition() const { return m_Position; }
    void SetPosition(size_t position) { m_Position = position; }
    bool IsAtEnd() const { return m_Position >= m_Text.size(); }

    const std::string& SourceName() const { return m_SourceName; }
    // Throws QXTagFormatError naming the source and the line of `position`.
    [[noreturn]] void Fail(size_t position, const std::string& what) const;

private:
    struct Cache {
        size_t From = npos;
        size_t Found = npos;
    };
    size_t CachedFind(Cache& cache, char c, size_t start) const;

    std::string_view m_Text;
    std::string m_SourceName;
    size_t m_Position = 0;
    Cache m_Close;
    Cache m_Open;
};

} // namespace QXTag
