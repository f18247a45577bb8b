#pragma once

// How the loading screen behaves around a switch: the two animated modes play
// its show clip before the old scene goes and leave it up after the load.
enum class LoadingShowType {
    None = 0,
    IntroAnimation = 1,
    ShowAnimation = 2,
    HideAnimation = 3,
    MaxCount = 4
};
