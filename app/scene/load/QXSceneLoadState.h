/*
 * A load goes from None to Loading to LoadingDone; Clear returns it to None.
 */
#pragma once

namespace QXSceneFramework {

enum class QXSceneLoadState { None = 0, Loading = 1, LoadingDone = 2, MaxCount = 3 };

} // namespace QXSceneFramework
