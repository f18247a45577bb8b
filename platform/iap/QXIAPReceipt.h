#pragma once

#include <string>
#include <string_view>

// What the contents layer is handed of a store receipt: the purchase data and
// the store's signature over it, both from the receipt's "Payload" text. A
// receipt or payload that is not JSON, or lacks either text, gives empty ones.
struct QXIAPReceipt {
    std::string m_Signature;
    std::string m_Json;

    static QXIAPReceipt Read(std::string_view receipt);
};
