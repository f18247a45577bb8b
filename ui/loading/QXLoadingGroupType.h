#pragma once

// The kinds of loading screen, by the change they cover.
enum class QXLoadingGroupType {
    None = 0,
    Logo = 1,
    Intro = 2,
    FieldToSingle = 3,
    SingleToField = 4,
    MaxCount = 5
};
