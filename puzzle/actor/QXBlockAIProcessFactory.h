#pragma once

// Where computer-played tile moves would be made; no stage has an opponent yet.
class QXBlockAIProcessFactory {
public:
    QXBlockAIProcessFactory() = default;
};
