/*
 * Carries the type of one sound to play, on top of the base record's delay and clock.
 */
#pragma once

#include "puzzle/render/data/QXIngameRenderProcessorData.h"
#include "puzzle/sound/QXIngameSoundType.h"

class QXIngameRenderProcessorData_PlaySound : public QXIngameRenderProcessorData {
public:
    static constexpr QXIngameRenderProcessorType ms_Type = QXIngameRenderProcessorType::PlaySound;

    QXIngameRenderProcessorData_PlaySound() : QXIngameRenderProcessorData(ms_Type) {}

    /* Call it on each reuse, or the former sound type stays. */
    void Set(QXIngameSoundType soundType) { SoundType = soundType; }

    QXIngameSoundType SoundType = QXIngameSoundType::None;
};
