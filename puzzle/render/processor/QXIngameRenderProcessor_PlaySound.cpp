/*
 * Plays the record's sound within OnBegin, so no update is needed.
 */
#include "puzzle/render/processor/QXIngameRenderProcessor_PlaySound.h"

#include "puzzle/render/data/QXIngameRenderProcessorData_PlaySound.h"
#include "puzzle/sound/QXIngameSoundSystem.h"

bool QXIngameRenderProcessor_PlaySound::OnBegin(QXIngameRenderProcessorData& data) {
    const auto* sound = dynamic_cast<const QXIngameRenderProcessorData_PlaySound*>(&data);
    if (sound != nullptr && Context().SoundSystem != nullptr) {
        Context().SoundSystem->PlaySound(sound->SoundType);
    }
    // Set even when nothing was played, because the empty OnUpdate would never end the processor.
    SetDone();
    return true;
}
