/*
 * Plain record that places one prefab by path, local position and rotation about Z.
 */
#pragma once

#include "tagdata/core/QXTagData.h"

#include <string>

class QXTutorialSequencePrefabData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialSequencePrefabData)

public:
    std::string PrefabPath;
    float LocalPositionX = 0.0f;
    float LocalPositionY = 0.0f;
    float LocalRotationZ = 0.0f;
};
