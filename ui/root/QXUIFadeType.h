#pragma once

// The full-screen covers of the UI root, one per kind of screen change.
enum class QXUIFadeType { Home = 0, LevelSelect = 1, Ingame = 2, MaxCount = 3 };
