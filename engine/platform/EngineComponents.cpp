#include "engine/platform/EngineComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/gfx/components/TextRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

void EngineComponents::Register() {
    ComponentRegistry::Register<SpriteRenderer>("eng::SpriteRenderer");
    ComponentRegistry::Register<TextRenderer>("eng::TextRenderer");
    ComponentRegistry::Register<ParticleSystem>("eng::ParticleSystem");
    ComponentRegistry::Register<AudioSource>("eng::AudioSource");
    ComponentRegistry::Register<AudioListener>("eng::AudioListener");
}

} // namespace eng
