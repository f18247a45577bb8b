// Any bytes as an input script: parsing must fail cleanly or give a script that
// plays to its end without touching anything outside the input queue.
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputScriptPlayer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script =
        eng::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (!script) {
        return 0;
    }
    eng::Input& input = eng::Input::Get();
    input.Reset();
    eng::InputScriptPlayer player(std::move(*script));
    std::vector<std::string> shots;
    // Bounded: a long wait must not make one input run for ever.
    for (int frame = 0; frame < 512 && !player.IsDone(); ++frame) {
        shots.clear();
        player.Step(input, shots);
        input.BeginFrame();
        for (const auto& shot : shots) {
            if (shot.find('/') != std::string::npos) {
                __builtin_trap();
            }
        }
    }
    input.Reset();
    return 0;
}
