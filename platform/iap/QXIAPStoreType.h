#pragma once

// The store a build sells through; its name keys the products' store ids.
enum class QXIAPStoreType { GooglePlay = 0, AppleAppStore = 1, Editor = 2, MaxCount = 3 };
