#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

// Composite texts such as "{0} {1}": "{n}" takes the n-th argument, "{{" and
// "}}" stand for the braces themselves. A placeholder without its argument, or
// one that is not closed, stays as written, so a text from the data set can
// never break the label it is meant for.
class QXTextFormat {
public:
    template <typename... Args> static std::string Format(std::string_view pattern, const Args&... args) {
        const std::array<std::string, sizeof...(Args)> texts{ToText(args)...};
        return Apply(pattern, texts);
    }

    static std::string Apply(std::string_view pattern, std::span<const std::string> args);

    static std::string ToText(std::string_view text) { return std::string(text); }
    static std::string ToText(const char* text) {
        return text != nullptr ? std::string(text) : std::string();
    }
    static std::string ToText(const std::string& text) { return text; }
    template <std::integral T> static std::string ToText(T value) { return std::to_string(value); }
    // The shortest digits that read back as the same number: 3.5 is "3.5".
    static std::string ToText(float value);
    static std::string ToText(double value);
};
