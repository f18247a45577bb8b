/*
 * Turns the program's arguments into an options struct. One pass splits each argument into name
 * and value and checks the value at once; a last step checks options that depend on each other.
 * The argc form drops the program name and hands the rest to the span form. The first error stops
 * the parse, and the caller then gets a message and no options.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <vector>

namespace eng {
namespace {

// The whole text must be one number within min and max. "12a" fails because parsing stops before
// the end, "+5" because from_chars takes no plus sign, and a number too large for int through the
// error code. On failure `out` keeps its value.
bool ParseInt(std::string_view text, int min, int max, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

// Empty parts are kept, so callers can rely on the number of parts: "720x" gives "720" and "", and
// the empty one then fails in ParseInt. Text without the separator comes back as one part. The
// parts are views into `text` and last no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

} // namespace

std::optional<CommandLineOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args, error);
}

std::optional<CommandLineOptions> CommandLine::Parse(std::span<const std::string_view> args,
                                                     std::string& error) {
    CommandLineOptions options;
    auto fail = [&](std::string_view option, std::string_view why) {
        error = "option ";
        error += option;
        error += ": ";
        error += why;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // The first equals sign splits, so "--script=a=b" has the value "a=b". Names with a single
        // dash are not split, which makes "-h=1" an unknown option.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const bool isFlag = name == "--headless" || name == "--help" || name == "-h";
        const bool isValued = name == "--frames" || name == "--script" || name == "--screenshots" ||
                              name == "--screen" || name == "--safe-area" || name == "--data-dir";
        if (!isFlag && !isValued) {
            std::string what = name.starts_with("-") ? "unknown option" : "unexpected argument";
            error = what + " \"";
            error += name;
            error += "\"";
            return std::nullopt;
        }
        if (isFlag) {
            if (inlineValue) {
                return fail(name, "takes no value");
            }
            if (name == "--headless") {
                options.m_Headless = true;
            } else {
                // Parsing goes on after a help flag, so a wrong option later in the line still
                // fails.
                options.m_Help = true;
            }
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The value is taken whatever it looks like, and the raised index keeps the loop from
            // reading it again as an option.
            value = args[++i];
        } else {
            return fail(name, "needs a value");
        }
        if (name == "--frames") {
            int frames = 0;
            if (!ParseInt(value, 1, 100000000, frames)) {
                return fail(name, "needs a whole number of frames, at least 1");
            }
            // When an option is given twice, the later value replaces the earlier one.
            options.m_Frames = frames;
        } else if (name == "--screen") {
            const auto parts = Split(value, 'x');
            ScreenSize size;
            // Exactly two parts are required, so "720x1280x2" fails, as does a side of 0.
            if (parts.size() != 2 || !ParseInt(parts[0], 1, kMaxScreenSide, size.m_Width) ||
                !ParseInt(parts[1], 1, kMaxScreenSide, size.m_Height)) {
                return fail(name, "needs WIDTHxHEIGHT in pixels, for example 720x1280");
            }
            options.m_Screen = size;
        } else if (name == "--safe-area") {
            const auto parts = Split(value, ',');
            SafeAreaInsets insets;
            if (parts.size() != 4 || !ParseInt(parts[0], 0, kMaxScreenSide, insets.m_Top) ||
                !ParseInt(parts[1], 0, kMaxScreenSide, insets.m_Bottom) ||
                !ParseInt(parts[2], 0, kMaxScreenSide, insets.m_Left) ||
                !ParseInt(parts[3], 0, kMaxScreenSide, insets.m_Right)) {
                return fail(name, "needs TOP,BOTTOM,LEFT,RIGHT in pixels, for example 88,68,0,0");
            }
            options.m_SafeArea = insets;
        } else if (value.empty()) {
            // The remaining options hold paths. An empty path means "not given" in the options, so
            // "--script=" is refused here instead of being silently ignored.
            return fail(name, "needs a path");
        } else if (name == "--script") {
            options.m_Script = std::string(value);
        } else if (name == "--screenshots") {
            options.m_ScreenshotDir = std::string(value);
        } else {
            options.m_DataDir = std::string(value);
        }
    }
    // Checked after the loop because the two options may come in either order. Insets without a
    // screen size are not compared with anything here.
    if (options.m_Screen && options.m_SafeArea) {
        const auto& s = *options.m_Screen;
        const auto& a = *options.m_SafeArea;
        // At least one pixel must stay free each way: on a height of 1280, insets of 700 and 580
        // add up to 1280 and fail. Each inset is at most kMaxScreenSide, so the sums cannot
        // overflow.
        if (a.m_Top + a.m_Bottom >= s.m_Height || a.m_Left + a.m_Right >= s.m_Width) {
            return fail("--safe-area", "leaves no room on the screen given by --screen");
        }
    }
    return options;
}

// This text shares no table with Parse, so a new option has to be added in both.
std::string CommandLine::Usage(std::string_view program) {
    std::string text = "Usage: ";
    text += program;
    text += " [options]\n"
            "  --headless              run without a display (offscreen video, silent audio)\n"
            "  --frames N              stop after N frames\n"
            "  --script FILE           play an input script (wait, tap, drag, key, shot lines);\n"
            "                          without --frames the run ends when the script has finished\n"
            "  --screenshots DIR       folder for the script's screenshots and the last frame\n"
            "  --screen WxH            emulate a screen of W x H pixels (default 720x1280)\n"
            "  --safe-area T,B,L,R     emulate a notch: pixels kept free at top, bottom, left, right\n"
            "  --data-dir DIR          keep saves and preferences in DIR\n"
            "  --help                  show this text\n";
    return text;
}

} // namespace eng
