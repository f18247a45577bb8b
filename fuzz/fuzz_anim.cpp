// Feeds arbitrary bytes to the animation clip and state controller readers and
// samples whatever clip they accept at awkward times.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipSampler.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto clip = eng::AnimationClip::Parse(text, "fuzz", "fuzz", error)) {
        const float times[] = {-1.0f, 0.0f, 0.25f, clip->Length(), clip->Length() * 3.5f, 1e30f};
        for (float t : times) {
            const float local = clip->LocalTime(t);
            for (const eng::AnimationTrack& track : clip->Tracks()) {
                eng::ClipSampler::Evaluate(track, local);
            }
        }
    }
    if (auto controller = eng::AnimatorController::Parse(text, "fuzz", error)) {
        controller->FindState(0, "Idle");
    }
    return 0;
}
