#pragma once

#include "ingame_view/block/marker/QXUIIngameBlockMarker.h"

// The mark on a tile of a kind the player meets for the first time.
class QXUIIngameBlockNewObject : public QXUIIngameBlockMarker {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIBlockNewObject";

    // A new clone; none, with a log line, when the template is missing.
    static QXUIIngameBlockNewObject* Create();
};
