/*
 * Packs a user id and a running number into one 32-bit record id.
 */
#include "tagdata/core/QXTagUID.h"

#include "tagdata/core/QXTagDefines.h"

#include <stdexcept>

namespace QXTag {

void QXTagUID::SetNumber(uint32_t number) {
    if (number >= QXTagDefines::MaxNumber) {
        throw std::overflow_error("Overflow");
    }
    // Keeps the user byte: user 3 with number 5 gives 5 * 256 + 3 = 1283.
    UID = (UID & 0xFFu) | (number << 8);
}

uint32_t QXTagUID::MakeUid(uint8_t userId, uint32_t number) {
    QXTagUID uid;
    uid.SetUserID(userId);
    uid.SetNumber(number);
    return uid.UID;
}

} // namespace QXTag
