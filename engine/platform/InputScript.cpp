/*
 * Turns script text into a list of commands, or into one message that names the file and line at
 * fault. Load reads the file and hands its text to Parse, which cuts it into lines, splits each
 * line into words and picks the command by the first word. Parsing stops at the first bad line, so
 * the caller gets the whole script or nothing. Coordinates are stored as written; the player
 * converts them when it sends the touch.
 */
#include "engine/platform/InputScript.h"

#include "engine/io/Files.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

// The words are views into the line, so they hold only as long as the script text does. "tap
// 10\t20" gives three words, however many blanks separate them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        // Blanks at the end of a line leave start at the end too, and without this test they would
        // add an empty word and upset the word counts in Parse.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

bool ParseInt(std::string_view word, int min, int max, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing must use up the whole word, so "12x" and "1.5" are refused, as is a number too big
    // for int. Both limits are allowed values, and out is written only on success.
    if (ec != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

bool ParseCoordinate(std::string_view word, float& out) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan". NaN needs the isfinite test, because comparing it
    // with the limit is false and would let it through. Negative values pass, so a touch may lie
    // off the screen.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        std::fabs(value) > InputScript::kMaxCoordinate) {
        return false;
    }
    out = value;
    return true;
}

// Key and screenshot names: the screenshot name becomes a file name, so it may
// not name a folder or climb out of the screenshot folder.
bool IsPlainName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".."; a dot further in, as in "menu.v2", is fine.
    // Slashes fail the character test below.
    if (name.empty() || name.size() > 64 || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view fileName,
                                              std::string& error) {
    InputScript script;
    int lineNumber = 0;
    size_t pos = 0;
    // The last line needs no newline: its end becomes the text size and pos then passes it, ending
    // the loop. Empty text gives a valid script with no commands.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Words does not treat a carriage return as a blank, so "wait 5\r" would otherwise fail on
        // its number.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto words = Words(line);
        // A '#' counts only at the first word. "wait 5 # pause" has four words and is refused.
        if (words.empty() || words[0].starts_with("#")) {
            continue;
        }
        auto fail = [&](std::string_view what) {
            error.assign(fileName);
            error += ':';
            error += std::to_string(lineNumber);
            error += ": ";
            error += what;
            return std::nullopt;
        };
        ScriptCommand command;
        command.m_Line = lineNumber;
        const std::string_view verb = words[0];
        if (verb == "wait") {
            if (words.size() != 2 || !ParseInt(words[1], 0, kMaxFrames, command.m_Frames)) {
                return fail("expected \"wait FRAMES\" with a whole number of frames from 0 to 1000000");
            }
            command.m_Kind = ScriptCommandKind::Wait;
        } else if (verb == "tap") {
            if (words.size() != 3 || !ParseCoordinate(words[1], command.m_From.x) ||
                !ParseCoordinate(words[2], command.m_From.y)) {
                return fail("expected \"tap X Y\" with pixel coordinates");
            }
            command.m_Kind = ScriptCommandKind::Tap;
        } else if (verb == "drag") {
            // At least one frame is required, so that the player sends a move between the press
            // and the release.
            if (words.size() != 6 || !ParseCoordinate(words[1], command.m_From.x) ||
                !ParseCoordinate(words[2], command.m_From.y) || !ParseCoordinate(words[3], command.m_To.x) ||
                !ParseCoordinate(words[4], command.m_To.y) ||
                !ParseInt(words[5], 1, kMaxFrames, command.m_Frames)) {
                return fail(
                    "expected \"drag X1 Y1 X2 Y2 FRAMES\" with pixel coordinates and at least one frame");
            }
            command.m_Kind = ScriptCommandKind::Drag;
        } else if (verb == "key") {
            if (words.size() != 2 || !IsPlainName(words[1])) {
                return fail("expected \"key NAME\", for example \"key back\"");
            }
            command.m_Kind = ScriptCommandKind::Key;
            command.m_Name = std::string(words[1]);
        } else if (verb == "shot") {
            if (words.size() != 2 || !IsPlainName(words[1])) {
                return fail("expected \"shot NAME\" with a name of letters, digits, '-', '_' or '.'");
            }
            command.m_Kind = ScriptCommandKind::Shot;
            command.m_Name = std::string(words[1]);
            // "shot menu" saves as menu.png, and "shot menu.png" keeps its name. The test is
            // case-sensitive, so "menu.PNG" becomes "menu.PNG.png".
            if (!command.m_Name.ends_with(".png")) {
                command.m_Name += ".png";
            }
        } else {
            std::string what = "unknown command \"";
            // Only the first 32 characters are quoted, which keeps the message short when the word
            // is very long.
            what += verb.substr(0, 32);
            what += "\" (expected wait, tap, drag, key or shot)";
            return fail(what);
        }
        script.m_Commands.push_back(std::move(command));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    const auto text = Files::ReadAll(file);
    if (!text) {
        // There is no line to name yet, so this message carries just the file.
        error = file.string() + ": cannot read the input script";
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

} // namespace eng
