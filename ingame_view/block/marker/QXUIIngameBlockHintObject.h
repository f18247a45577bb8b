#pragma once

#include "ingame_view/block/marker/QXUIIngameBlockMarker.h"

// The mark on the hint tile a board cell shows.
class QXUIIngameBlockHintObject : public QXUIIngameBlockMarker {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIBlockHintObject";

    // A new clone; none, with a log line, when the template is missing.
    static QXUIIngameBlockHintObject* Create();
};
