#pragma once

#include <cstdint>

namespace QXTag {

// A record identifier: the editor user's id in the low byte, that user's running
// number above it. Only the low 24 bits of the number fit into the stored value.
class QXTagUID {
public:
    uint32_t UID = 0;

    uint8_t UserID() const { return static_cast<uint8_t>(UID & 0xFF); }
    void SetUserID(uint8_t userId) { UID = (UID & ~0xFFu) | userId; }
    uint32_t Number() const { return UID >> 8; }
    // Throws std::overflow_error("Overflow") at or above QXTagDefines::MaxNumber.
    void SetNumber(uint32_t number);

    static uint32_t MakeUid(uint8_t userId, uint32_t number);
};

} // namespace QXTag
