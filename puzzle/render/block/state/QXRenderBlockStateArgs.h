#pragma once

// What a render tile hands a state when it enters it.
class QXRenderBlockStateArgs {
public:
    virtual ~QXRenderBlockStateArgs() = default;
};
