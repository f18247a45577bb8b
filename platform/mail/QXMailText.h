/*
 * Holds the mail's fixed wording as compile-time constants, in which each braced number is a
 * position in the list of values.
 */
#pragma once

#include <string_view>

// The report's fixed texts; QXTextFormat fills their "{n}".
class QXMailText {
public:
    static constexpr std::string_view DeviceBody =
        "OS : {0}\nDevice : {1}\nProcessor : {2}\nTelephoneRegion : "
        "{3}\nRegion Time Hour : {4}\nRegion : {5}\nVersion : {6}\n{7}";
    static constexpr std::string_view Subject = "Vorlamere {0}";
    static constexpr std::string_view TimedBody = "Time(utc) : {0}\n{1}";
};
