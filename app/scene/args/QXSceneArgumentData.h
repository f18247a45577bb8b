#pragma once

namespace QXSceneFramework {

// What the caller of a switch hands to the new scene; scenes derive their own.
class QXSceneArgumentData {
public:
    virtual ~QXSceneArgumentData() = default;
};

} // namespace QXSceneFramework
