/*
 * Hands the object's position to the shared AudioSystem on enabling, so sounds started before the
 * first LateUpdate already fade from the right place, then again after each frame's updates have
 * moved things.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"

namespace eng {

void AudioListener::OnEnable() {
    AudioSystem::Get().SetListenerPosition(GetTransform().Position());
}

void AudioListener::LateUpdate() {
    AudioSystem::Get().SetListenerPosition(GetTransform().Position());
}

} // namespace eng
