#pragma once

// The occasion of an interstitial ad: between stages, or anything else.
enum class QXIntersAdsType { Continue = 0, Etc = 1, MaxCount = 2 };
