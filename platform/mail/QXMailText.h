#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The report's fixed texts and their "{n}" fill-in.
class QXMailText {
public:
    static constexpr std::string_view DeviceBody =
        "OS : {0}\nDevice : {1}\nProcessor : {2}\nTelephoneRegion : "
        "{3}\nRegion Time Hour : {4}\nRegion : {5}\nVersion : {6}\n{7}";
    static constexpr std::string_view Subject = "Vorlamere {0}";
    static constexpr std::string_view TimedBody = "Time(utc) : {0}\n{1}";

    // Each "{n}" with a value at index n becomes that value, unscanned; everything
    // else, other braces included, stays as it stands.
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> values);
};
