#pragma once

#include <string_view>

// The player's GDPR consent, an integer in the preference store.
class QXGDPRLocalData {
public:
    static constexpr std::string_view Key = "0BA8EB35-162D-4403-83D5-A257325C2122";

    // Any value but 0 is consent.
    static bool IsAgreed();
    static void SetAgreed(bool agreed);
    static void Reset();
};
