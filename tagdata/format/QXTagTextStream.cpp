/*
 * Searches a borrowed text by byte index, reports misses as npos, and turns a position into a line
 * number when a read has to fail. The text is not copied, so its buffer must outlive the stream.
 */
#include "tagdata/format/QXTagTextStream.h"

#include "tagdata/format/QXTagFormatError.h"

#include <algorithm>

namespace QXTag {

QXTagTextStream::QXTagTextStream(std::string_view text, std::string sourceName)
    : m_Text(text), m_SourceName(std::move(sourceName)) {}

size_t QXTagTextStream::IndexAfter(std::string_view text, size_t start) const {
    const size_t found = m_Text.find(text, start);
    // The miss is tested first because npos plus a length would wrap round to a small,
    // valid-looking index.
    return found == npos ? npos : std::min(found + text.size(), m_Text.size());
}

size_t QXTagTextStream::SkipWhitespace(size_t start) const {
    for (size_t i = start; i < m_Text.size(); ++i) {
        const char c = m_Text[i];
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ') {
            return i;
        }
    }
    return npos;
}

// After a search from 10 finds 40, starts 10 to 40 reuse it and 41 searches again. A cached miss
// answers every later start.
size_t QXTagTextStream::CachedFind(Cache& cache, char c, size_t start) const {
    // A find from `From` that gave `Found` answers every start between the two.
    if (cache.From != npos && start >= cache.From && (cache.Found == npos || start <= cache.Found)) {
        return cache.Found;
    }
    cache.From = start;
    cache.Found = m_Text.find(c, start);
    return cache.Found;
}

size_t QXTagTextStream::NextHeaderClose(size_t start) {
    return CachedFind(m_Close, '>', start);
}

size_t QXTagTextStream::NextHeaderOpen(size_t start) {
    return CachedFind(m_Open, '<', start);
}

void QXTagTextStream::Fail(size_t position, const std::string& what) const {
    // Clamping lets npos be passed; it reports the last line.
    const size_t end = std::min(position, m_Text.size());
    const auto line = 1 + std::count(m_Text.begin(), m_Text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    std::string message = m_SourceName;
    message += ": line ";
    message += std::to_string(line);
    message += ": ";
    message += what;
    throw QXTagFormatError(message);
}

} // namespace QXTag
