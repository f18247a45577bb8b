#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Texts by string id for the framework's clocks and labels. The tag manager's
// lookup is plugged in once the data set is loaded; without it every id gives
// none, as the lookup itself does while no data set exists.
class QXTextLookup {
public:
    using Source = std::function<std::optional<std::string>(std::uint32_t id)>;

    static std::optional<std::string> GetText(std::uint32_t id) {
        return ms_Source ? ms_Source(id) : std::nullopt;
    }
    static void SetSource(Source source) { ms_Source = std::move(source); }

private:
    static inline Source ms_Source;
};
