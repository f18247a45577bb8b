#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <functional>

// Receives the answer of one contents event; may be empty.
using QXContentsEventCallback = std::function<void(const QXContentsEventData&)>;
