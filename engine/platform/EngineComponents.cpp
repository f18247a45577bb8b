/*
 * Ties engine component types to the text names under which templates look them up.
 */
#include "engine/platform/EngineComponents.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/StatePlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/gfx/components/TextRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

void EngineComponents::Register() {
    // The names are spelled out, not derived from the types. A class can be renamed without
    // touching templates, but a changed string breaks the templates that use it. A new engine
    // component needs its own line here before templates can name it.
    ComponentRegistry::Register<Camera>("eng::Camera");
    ComponentRegistry::Register<AnimationPlayer>("eng::AnimationPlayer");
    ComponentRegistry::Register<StatePlayer>("eng::StatePlayer");
    ComponentRegistry::Register<BoxCollider>("eng::BoxCollider");
    ComponentRegistry::Register<SpriteRenderer>("eng::SpriteRenderer");
    ComponentRegistry::Register<TextRenderer>("eng::TextRenderer");
    ComponentRegistry::Register<ParticleSystem>("eng::ParticleSystem");
    ComponentRegistry::Register<AudioSource>("eng::AudioSource");
    ComponentRegistry::Register<AudioListener>("eng::AudioListener");
}

} // namespace eng
