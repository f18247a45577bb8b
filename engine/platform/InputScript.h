#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ScriptCommandKind { Wait = 0, Tap = 1, Drag = 2, Key = 3, Shot = 4, MaxCount = 5 };

struct ScriptCommand {
    ScriptCommandKind m_Kind = ScriptCommandKind::Wait;
    int m_Line = 0;
    int m_Frames = 0;
    glm::vec2 m_From{0.0f};
    glm::vec2 m_To{0.0f};
    std::string m_Name; // key name or screenshot file name
};

// A list of input steps, one per line:
//   wait N                       let N frames pass
//   tap X Y                      press on this frame, release on the next
//   drag X1 Y1 X2 Y2 FRAMES      press at the start, move over FRAMES frames, release
//   key NAME                     press and release a key ("key back" is the back key)
//   shot NAME                    save a screenshot NAME.png after this frame is drawn
// Coordinates are pixels of a screenshot: origin at the top-left corner.
// Blank lines and lines starting with '#' are skipped.
class InputScript {
public:
    // On failure `error` reads "FILE:LINE: what is wrong".
    static std::optional<InputScript> Parse(std::string_view text, std::string_view fileName,
                                            std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<ScriptCommand>& Commands() const { return m_Commands; }

    static constexpr int kMaxFrames = 1000000;
    static constexpr float kMaxCoordinate = 100000.0f;

private:
    std::vector<ScriptCommand> m_Commands;
};

} // namespace eng
