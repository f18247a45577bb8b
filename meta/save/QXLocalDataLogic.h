#pragma once

#include "platform/ads/QXIntersAdsType.h"

#include <cstdint>
#include <functional>
#include <string>

class QXLocalDB;

// The rules around the two save records: guest accounts, commits, the cloud copies
// and their merges, purchase flags, the open hard level and the interstitial count.
class QXLocalDataLogic {
public:
    // "guest" and the last five digits of the given Unix time in milliseconds.
    static std::string MakeGuestUserId(std::int64_t unixMilliseconds);
    // Clears the store, the previous player's flags and stages in progress, and starts a
    // new account; both records are marked dirty.
    static void CreateLocalAccount(QXLocalDB& db, const std::string& userId, int initHintCount);

    static bool IsVipUser(const QXLocalDB& db);
    static bool IsHardModeOpen(const QXLocalDB& db);
    static void MarkPurchaseChanged(QXLocalDB& db);

    // The account file is written at the end of the frame; the cloud copy is updated
    // only once a download has been merged, so a device never overwrites a cloud copy
    // it has not seen.
    static void CommitAccountChange(QXLocalDB& db);
    static void SyncAccountFromCloud(QXLocalDB& db);
    static void UploadPurchase(QXLocalDB& db);
    // The restore of purchases; the callback says whether the cloud could be read.
    static void DownloadPurchase(QXLocalDB& db, std::function<void(bool)> callback);

    // A zero step of normal levels per hard level opens no further level instead of dividing by it.
    static int GetOpenHardLevel(const QXLocalDB& db, int hardModeOpenLevel,
                                int hardFieldNeedClearLevelPerHardLevel, int lastHardFieldLevel);

    static bool CanShowInterstitial(const QXLocalDB& db, QXIntersAdsType type);
    static void CountInterstitialInterval(QXLocalDB& db, QXIntersAdsType type);
    static void ResetInterstitialInterval(QXLocalDB& db, QXIntersAdsType type);
};
