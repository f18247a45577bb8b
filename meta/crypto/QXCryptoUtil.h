#pragma once

#include <string>
#include <string_view>

// Short texts under AES-128-CBC with PKCS7: key and IV are the UTF-8 bytes of their
// texts and must be 16 bytes each.
class QXCryptoUtil {
public:
    // Base64 of the cipher text; on failure the failure's message instead.
    static std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
    // The plain text; "" on any failure.
    static std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv);
};
