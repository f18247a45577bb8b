#pragma once

// Stages are played by one player without turns; the processors still hold the
// controller so that turn rules have their place in the frame.
class QXInGameTurnController {
public:
    bool Initialize() { return true; }
    void Release() {}
    void Reset() {}
    void Update() {}
};
