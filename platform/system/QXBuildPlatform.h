#pragma once

// The one value that picks every platform service's variant: the editor's
// stand-ins or the desktop program's local clients.
enum class QXBuildPlatform { Editor = 0, Desktop = 1, MaxCount = 2 };
