#include "meta/save/QXLocalDataLogic.h"

#include "app/messages/QXMessage.h"
#include "app/messages/packets/QXMsgUpdateCashItemUI.h"
#include "meta/contents/QXContentsLogic.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "platform/ads/QXAdsLogic.h"
#include "platform/gameservice/QXGameCenterLogic.h"
#include "platform/system/QXSystemInfo.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Runs `apply` on the store when it still exists by the time a cloud answer comes.
template <typename Apply> auto WhileAlive(const QXLocalDB& db, Apply apply) {
    return [handle = db.Handle(), apply = std::move(apply)](auto&&... args) {
        if (const auto alive = handle.lock()) {
            apply(**alive, std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace

std::string QXLocalDataLogic::MakeGuestUserId(std::int64_t unixMilliseconds) {
    const std::string digits = std::to_string(unixMilliseconds);
    std::string id = "guest";
    id += digits.size() > 5 ? digits.substr(digits.size() - 5) : digits;
    return id;
}

void QXLocalDataLogic::CreateLocalAccount(QXLocalDB& db, const std::string& userId, int initHintCount) {
    db.ClearAll();
    QXContentsLogic::ResetLocalData();
    QXLocalData_Account& account = db.Account();
    account.m_UserID = userId;
    account.m_CreateVersion = QXSystemInfo::GetApplicationVersion();
    account.m_HintCount = initHintCount;
    db.MarkAccountDirty();
    db.MarkPurchaseDirty();
}

bool QXLocalDataLogic::IsVipUser(const QXLocalDB& db) {
    return db.Purchase().m_IsVipUser;
}

bool QXLocalDataLogic::IsHardModeOpen(const QXLocalDB& db) {
    return db.Purchase().m_IsHardModeOpen;
}

void QXLocalDataLogic::MarkPurchaseChanged(QXLocalDB& db) {
    db.Purchase().m_NeedSyncState = QXNeedSyncState::NeedSync;
    db.MarkPurchaseDirty();
}

void QXLocalDataLogic::CommitAccountChange(QXLocalDB& db) {
    db.MarkAccountDirty();
    if (db.Account().m_NeedSyncState != QXNeedSyncState::DontSync) {
        return;
    }
    const std::string text = QXLocalDB::ToJson(db.Account());
    if (!text.empty()) {
        QXGameCenterLogic::SaveCloud(QXKey::CloudAccountFileKey(), text, [](bool) {});
    }
}

void QXLocalDataLogic::SyncAccountFromCloud(QXLocalDB& db) {
    if (db.Account().m_NeedSyncState != QXNeedSyncState::NeedSync) {
        return;
    }
    db.Account().m_NeedSyncState = QXNeedSyncState::Syncing;
    db.MarkAccountDirty();
    QXGameCenterLogic::LoadCloud(
        QXKey::CloudAccountFileKey(), WhileAlive(db, [](QXLocalDB& db, bool ok, const std::string& text) {
            if (!ok) {
                db.Account().m_NeedSyncState = QXNeedSyncState::NeedSync;
            } else {
                db.Account().m_NeedSyncState = QXNeedSyncState::DontSync;
                if (const auto cloud = QXLocalDB::FromJson<QXLocalData_Account>(text)) {
                    db.MergeAccount(*cloud);
                }
            }
            db.MarkAccountDirty();
        }));
}

void QXLocalDataLogic::UploadPurchase(QXLocalDB& db) {
    QXLocalData_Purchase& purchase = db.Purchase();
    if (purchase.m_NeedSyncState != QXNeedSyncState::NeedSync) {
        return;
    }
    if (!purchase.m_IsVipUser) {
        purchase.m_NeedSyncState = QXNeedSyncState::DontSync;
        db.MarkPurchaseDirty();
        return;
    }
    const std::string text = QXLocalDB::ToJson(purchase);
    if (text.empty()) {
        return;
    }
    purchase.m_NeedSyncState = QXNeedSyncState::Syncing;
    db.MarkPurchaseDirty();
    QXGameCenterLogic::SaveCloud(
        QXKey::CloudPurchaseFileKey(), text, WhileAlive(db, [](QXLocalDB& db, bool ok) {
            db.Purchase().m_NeedSyncState = ok ? QXNeedSyncState::DontSync : QXNeedSyncState::NeedSync;
            db.MarkPurchaseDirty();
        }));
}

void QXLocalDataLogic::DownloadPurchase(QXLocalDB& db, std::function<void(bool)> callback) {
    const auto answer = [callback = std::move(callback)](QXLocalDB& db, bool ok, const std::string& text) {
        if (!ok) {
            callback(false);
            return;
        }
        const auto cloud = QXLocalDB::FromJson<QXLocalData_Purchase>(text);
        if (cloud && (cloud->m_IsVipUser || cloud->m_IsHardModeOpen)) {
            db.MergePurchase(cloud->m_IsVipUser, cloud->m_IsHardModeOpen);
            db.Purchase().m_NeedSyncState = QXNeedSyncState::DontSync;
            db.MarkPurchaseDirty();
            if (db.Purchase().m_IsVipUser) {
                QXAdsLogic::HideBanner();
                auto packet = std::make_shared<QXMessagePack::QXMsgUpdateCashItemUI>();
                packet->OpenHardMode = db.Purchase().m_IsHardModeOpen;
                QXMessage::Send(std::move(packet));
            }
        }
        callback(true);
    };
    QXGameCenterLogic::LoadCloud(QXKey::CloudPurchaseFileKey(), WhileAlive(db, answer));
}

int QXLocalDataLogic::GetOpenHardLevel(const QXLocalDB& db, int hardModeOpenLevel,
                                       int hardFieldNeedClearLevelPerHardLevel, int lastHardFieldLevel) {
    if (db.Purchase().m_IsHardModeOpen) {
        return lastHardFieldLevel;
    }
    const int d = db.Account().m_BestClearNormalFieldLevel - hardModeOpenLevel;
    if (d < 0) {
        return 0;
    }
    const int opened =
        hardFieldNeedClearLevelPerHardLevel > 0 ? d / hardFieldNeedClearLevelPerHardLevel + 1 : 1;
    return std::max(db.Account().m_BestClearHardFieldLevel, opened);
}

bool QXLocalDataLogic::CanShowInterstitial(const QXLocalDB& db, QXIntersAdsType type) {
    return type != QXIntersAdsType::Continue || db.Account().m_AdsInters_ContinueInterval > 1;
}

void QXLocalDataLogic::CountInterstitialInterval(QXLocalDB& db, QXIntersAdsType type) {
    // A count read from a file may already be at the top of its range.
    if (type == QXIntersAdsType::Continue && db.Account().m_AdsInters_ContinueInterval < INT_MAX) {
        ++db.Account().m_AdsInters_ContinueInterval;
    }
    db.MarkAccountDirty();
}

void QXLocalDataLogic::ResetInterstitialInterval(QXLocalDB& db, QXIntersAdsType type) {
    if (type == QXIntersAdsType::Continue) {
        db.Account().m_AdsInters_ContinueInterval = 0;
    }
    db.MarkAccountDirty();
}
