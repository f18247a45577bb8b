#pragma once

// Pooled screen effects (fireworks and the like). No effect views exist yet, so
// the active list stays empty.
class QXUIEffect {
public:
    // Every active effect back to its pool.
    static void DeactiveActiveListAll() {}
};
