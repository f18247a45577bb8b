#pragma once

// One part of the in-memory user data.
class QXUserBaseData {
public:
    virtual ~QXUserBaseData() = default;

    virtual void Initialize() {}
    virtual void Release() {}
    virtual void ResetData() {}
    virtual void Update() {}
};
