/*
 * Writes a text as its byte length in 7-bit groups, followed by the bytes themselves.
 */
#include "tagdata/format/QXByteWriter.h"

namespace QXTag {

void QXByteWriter::WriteString(std::string_view text) {
    auto length = static_cast<uint64_t>(text.size());
    // The body runs at least once, so an empty text still writes one zero byte.
    do {
        auto group = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        if (length != 0) {
            group |= 0x80;
        }
        m_Bytes.push_back(static_cast<char>(group));
    } while (length != 0);
    m_Bytes.append(text);
}

} // namespace QXTag
