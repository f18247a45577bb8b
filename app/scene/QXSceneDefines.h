#pragma once

#include <cstdint>

class QXSceneDefines {
public:
    // Only some values have a framework registered; the rest name scenes that
    // a switch refuses.
    enum class QXSceneType : std::int32_t {
        None = 0,
        Intro = 1,
        Login = 2,
        InField = 3,
        InGame = 4,
        InPVP = 5,
        InGameData = 6,
        Tool = 1000,
        TestQuil = 1001,
        StageEditor = 1002,
        FieldEditor = 1003,
        NetworkTester = 1004,
        LoadingEditor = 1005,
        ShopEditor = 1006,
        EffectEditor = 1007,
        ServerLogViewer = 1008,
    };
};
