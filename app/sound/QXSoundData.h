/*
 * Holds one sound record; by default it has UID 0, type BGM, zero volume and no looping.
 */
#pragma once

#include "app/sound/QXSoundType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXSoundData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXSoundData)

public:
    uint32_t UID = 0;
    std::string Name;
    QXSoundType SoundType = QXSoundType::BGM;
    std::string SoundClip;
    float Volume = 0.0f;
    bool IsLoop = false;
};
