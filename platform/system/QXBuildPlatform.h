#pragma once

// The platform the program runs as; every service picks its variant from it.
enum class QXBuildPlatform { Editor = 0, Desktop = 1, MaxCount = 2 };
