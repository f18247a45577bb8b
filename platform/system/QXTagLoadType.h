#pragma once

// Which form of the tag data set is loaded: the text form or the binary form.
enum class QXTagLoadType { Debug = 0, Release = 1, MaxCount = 2 };
