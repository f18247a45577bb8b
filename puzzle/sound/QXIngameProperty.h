#pragma once

class QXGamePropertyData;

// The tunables the stage's presentation reads: the loaded property object, or a
// fresh object's values while none is loaded (tests, tools).
class QXIngameProperty {
public:
    static const QXGamePropertyData& Get();
};
