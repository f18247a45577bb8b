/*
 * Carries out contents requests against the local save and answers them. Dispatch picks a handler
 * by event type; the handler reads the tables, edits the account or purchase record in QXLocalDB,
 * has the change committed or marked, and then answers. Granted requests are answered through
 * QXContentsEventReceiver, while refusals go straight to the callback. The handlers share the one
 * QXLocalDB instance and one random generator for daily levels. Without a QXLocalDB instance no
 * request is answered at all.
 */
#include "meta/contents/QXContentsEventProcess.h"

#include "app/single/SGT.h"
#include "app/time/QXTime.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/category/shop/QXShopCategory.h"
#include "meta/common/QXCommonDefines.h"
#include "meta/contents/QXContentsEventReceiver.h"
#include "meta/contents/records/QXContentsEventData_Req_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Req_CheatKey.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearHardStage.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearTutorial.h"
#include "meta/contents/records/QXContentsEventData_Req_DailyReward.h"
#include "meta/contents/records/QXContentsEventData_Req_EnterDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Req_EnterHardStage.h"
#include "meta/contents/records/QXContentsEventData_Req_EnterNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Req_RestoreCashItem.h"
#include "meta/contents/records/QXContentsEventData_Req_StartTutorial.h"
#include "meta/contents/records/QXContentsEventData_Req_UseHint.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_CheatKey.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearTutorial.h"
#include "meta/contents/records/QXContentsEventData_Res_CreateAccount.h"
#include "meta/contents/records/QXContentsEventData_Res_DailyReward.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Res_GetCashShopItemList.h"
#include "meta/contents/records/QXContentsEventData_Res_Login.h"
#include "meta/contents/records/QXContentsEventData_Res_RestoreCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_StartTutorial.h"
#include "meta/contents/records/QXContentsEventData_Res_UpdateDailyContents.h"
#include "meta/contents/records/QXContentsEventData_Res_UseHint.h"
#include "meta/save/QXLocalDB.h"
#include "meta/save/QXLocalDataLogic.h"
#include "meta/save/QXNeedSyncState.h"
#include "meta/user/QXPlayerTutorial.h"
#include "meta/user/QXUserDataLogic.h"
#include "platform/gameservice/QXGameCenterLogic.h"
#include "puzzle/random/QXRandom.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/game/QXTagDataLogic.h"

namespace {

// The table's values, or the game's defaults while no table is loaded.
struct Constants {
    int32_t m_NormalClearRewardStar = 1;
    int32_t m_HardClearRewardStar = 3;
    int32_t m_DailyClearRewardStar = 1;
    int32_t m_HintSmall = 1;
    int32_t m_HintMedium = 2;
    int32_t m_HintLarge = 3;
    // With no table loaded, a new account therefore starts without hints.
    int32_t m_InitHintCount = 0;
};

// Reads the table afresh on each call, so a table loaded later counts from the next request on. A
// loaded table replaces all the defaults, even where its own value is zero.
Constants ReadConstants() {
    Constants c;
    if (const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance()) {
        c.m_NormalClearRewardStar = common->NormalClearRewardStar;
        c.m_HardClearRewardStar = common->HardClearRewardStar;
        c.m_DailyClearRewardStar = common->DailyClearRewardStar;
        c.m_HintSmall = common->DailyReawrdHintCountSmall;
        c.m_HintMedium = common->DailyReawrdHintCountMedium;
        c.m_HintLarge = common->DailyReawrdHintCountLarge;
        c.m_InitHintCount = common->InitHintCount;
    }
    return c;
}

// Hands the answer and the callback to the shared receiver. Refuse bypasses the receiver, so a
// refusal is seen by the requester alone.
void Respond(const QXContentsEventData& response, const QXContentsEventCallback& callback) {
    QXContentsEventReceiver::Dispatch(&response, callback);
}

// Fields the handler has already filled stay in the refused answer. The callback is tested first
// because calling an empty std::function throws.
void Refuse(QXContentsEventData& response, const QXContentsEventCallback& callback) {
    response.IsSuccess = false;
    if (callback) {
        callback(response);
    }
}

// The star count goes to the leaderboard only once it is safely stored.
void CommitStarChange(QXLocalDB& db) {
    QXLocalDataLogic::CommitAccountChange(db);
    QXGameCenterLogic::ReportStarCount(db.Account().m_StarCount);
}

// Refuses while the stored user ID is empty, before anything is changed. Otherwise it corrects the
// daily level, copies the account into the answer and resets interrupted sync states.
void Login(QXLocalDB& db, const QXContentsEventCallback& callback) {
    QXContentsEventData_Res_Login res;
    QXLocalData_Account& account = db.Account();
    if (account.m_UserID.empty()) {
        Refuse(res, callback);
        return;
    }
    // A nonzero daily type means the level came from the random list, which has its own last
    // level.
    const int32_t lastDaily = account.GetEnterDailyType() != 0
                                  ? QXTag::QXTagDataLogic::GetLastDailyRandomFieldLevel()
                                  : QXTag::QXTagDataLogic::GetLastDailyFieldLevel();
    // Handles tables that end below the saved level: with 40 saved and 30 as the last level, play
    // restarts at 1. A saved level equal to the last one is kept.
    if (lastDaily < account.m_EnterDailyFieldLevel) {
        account.m_EnterDailyFieldLevel = 1;
        db.MarkAccountDirty();
    }
    // Copied after the correction above, so the answer carries the corrected daily level.
    res.UserID = account.m_UserID;
    res.CreateVersion = account.m_CreateVersion;
    res.BestClearNormalFieldLevel = account.m_BestClearNormalFieldLevel;
    res.BestClearHardFieldLevel = account.m_BestClearHardFieldLevel;
    res.EnterDailyFieldLevel = account.m_EnterDailyFieldLevel;
    res.DailyFieldClearCount = account.m_DailyFieldClearCount;
    res.EndDailyFieldTimeSec = account.m_EndDailyFieldTimeSec;
    res.StarCount = account.m_StarCount;
    res.HintCount = account.m_HintCount;
    // An exchange that the previous run left running never finished.
    for (QXLocalSyncData* record :
         {static_cast<QXLocalSyncData*>(&account), static_cast<QXLocalSyncData*>(&db.Purchase())}) {
        // Only Syncing is turned back; a record in another state keeps it.
        if (record->m_NeedSyncState == QXNeedSyncState::Syncing) {
            record->m_NeedSyncState = QXNeedSyncState::NeedSync;
        }
    }
    Respond(res, callback);
}

// Builds the guest ID from the current time in milliseconds, and stores and answers that same ID.
// The starting hint count comes from the table or its default.
void CreateAccount(QXLocalDB& db, const QXContentsEventCallback& callback) {
    QXContentsEventData_Res_CreateAccount res;
    res.ID = QXLocalDataLogic::MakeGuestUserId(QXTime::GetUnixMilliseconds());
    QXLocalDataLogic::CreateLocalAccount(db, res.ID, ReadConstants().m_InitHintCount);
    Respond(res, callback);
}

// Seeded from the clock until a seed is set.
QXRandom& DailyRandom() {
    // One generator lives for the whole run and is set up on first use, so SetRandomSeed and
    // DrawDailyRandomLevel act on the same sequence.
    static QXRandom random = [] {
        QXRandom fresh;
        fresh.SetSeed(0);
        return fresh;
    }();
    return random;
}

// Picks a daily level other than the current one. With levels 3, 5 and 8 and 5 as current, the
// draw is between 3 and 8.
int32_t DrawDailyRandomLevel(int32_t current) {
    std::vector<int32_t> candidates;
    if (const QXFieldCategory* fields = Module::SGT<QXFieldCategory>::Instance()) {
        for (const std::unique_ptr<QXFieldData>& field : fields->DailyRandomFieldList) {
            if (field && field->Level != current) {
                candidates.push_back(field->Level);
            }
        }
    }
    // Reached when no table is loaded or it offers nothing but the current level. Keeping the
    // current level avoids indexing an empty list.
    if (candidates.empty()) {
        return current;
    }
    // The index needs Range to leave out its upper bound: for two candidates, Range(0, 2) has to
    // give 0 or 1.
    return candidates[static_cast<size_t>(DailyRandom().Range(0, static_cast<int>(candidates.size())))];
}

// Starts a new daily period when the old one has ended, and answers with the daily state whether
// or not anything changed.
void UpdateDailyContents(QXLocalDB& db, const QXContentsEventCallback& callback) {
    QXLocalData_Account& account = db.Account();
    const int64_t now = QXTime::GetLocalSeconds();
    // Zero means no period has been started yet. The comparison is strict, so a period whose end
    // equals now is still running.
    if (account.m_EndDailyFieldTimeSec == 0 || account.m_EndDailyFieldTimeSec < now) {
        // The end is stored on the local clock that now was read from, so compare it only with
        // GetLocalSeconds values.
        account.m_EndDailyFieldTimeSec = now + QXTime::GetSecondsUntil(9, 0, 0, 1);
        // A level that was neither entered nor cleared is carried into the new period. Level 4
        // with both counts at 0 stays 4 and only the end time moves; after one entry it becomes 5,
        // if 5 is not past the last level. Level 0 means none was given yet, so it moves on
        // regardless.
        if (account.m_EnterDailyFieldLevel == 0 || account.m_DailyFieldEnterCount > 0 ||
            account.m_DailyFieldClearCount > 0) {
            account.m_DailyFieldEnterCount = 0;
            account.m_DailyFieldClearCount = 0;
            // Once the ordered levels run out, play switches to random draws. With 30 as the last
            // level, 29 goes to 30, and 30 sets the type to 1 and draws. The nonzero type then
            // keeps later periods on the random list.
            if (account.GetEnterDailyType() != 0 ||
                account.m_EnterDailyFieldLevel >= QXTag::QXTagDataLogic::GetLastDailyFieldLevel()) {
                account.SetEnterDailyType(1);
                account.m_EnterDailyFieldLevel = DrawDailyRandomLevel(account.m_EnterDailyFieldLevel);
            } else {
                ++account.m_EnterDailyFieldLevel;
            }
        }
        // Stands outside the inner check because the end time has changed even when the level is
        // kept.
        db.MarkAccountDirty();
    }
    QXContentsEventData_Res_UpdateDailyContents res;
    res.EnterDailyFieldLevel = account.m_EnterDailyFieldLevel;
    res.DailyFieldClearCount = account.m_DailyFieldClearCount;
    res.EndDailyFieldTimeSec = account.m_EndDailyFieldTimeSec;
    Respond(res, callback);
}

// Adds the hints for the chosen reward size and commits them before answering. IsAds and
// FieldLevel are passed back and do not affect the amount.
void DailyReward(QXLocalDB& db, const QXContentsEventData_Req_DailyReward& req,
                 const QXContentsEventCallback& callback) {
    const Constants c = ReadConstants();
    int32_t amount = 0;
    switch (req.DailyRewardType) {
    case QXDailyRewardType::Large:
        amount = c.m_HintLarge;
        break;
    case QXDailyRewardType::Medium:
        amount = c.m_HintMedium;
        break;
    case QXDailyRewardType::Small:
        amount = c.m_HintSmall;
        break;
    // None and unknown sizes add nothing, yet the request is still committed and answered as a
    // success.
    default:
        break;
    }
    db.Account().m_HintCount += amount;
    QXLocalDataLogic::CommitAccountChange(db);
    QXContentsEventData_Res_DailyReward res;
    res.AddHintCount = amount;
    res.HintCount = db.Account().m_HintCount;
    res.IsAds = req.IsAds;
    res.FieldLevel = req.FieldLevel;
    Respond(res, callback);
}

// Sends the same record either way, so a refusal still tells the caller what was asked, such as
// the field level.
template <typename Res> void RespondWhen(bool allowed, Res& res, const QXContentsEventCallback& callback) {
    if (allowed) {
        Respond(res, callback);
    } else {
        Refuse(res, callback);
    }
}

// Grants stars for the first clear of a normal stage only, and answers a replay with unchanged
// totals.
void ClearNormalStage(QXLocalDB& db, const QXContentsEventData_Req_ClearNormalStage& req,
                      const QXContentsEventCallback& callback) {
    QXLocalData_Account& account = db.Account();
    QXContentsEventData_Res_ClearNormalStage res;
    res.FieldLevel = req.FieldLevel;
    res.PlayingTimeSec = req.PlayingTimeSec;
    // Taken before the grant, so that the answer holds both the old and the new total.
    res.PrevStarCount = account.m_StarCount;
    // A stage the tables do not hold is no first clear: nothing is granted for it.
    const QXFieldData* field = QXFieldCategory::FindLoadedField(QXFieldType::Normal, req.FieldLevel);
    // Strictly less, so a replay earns nothing. With a best level of 5, clearing 5 changes
    // nothing, while clearing 6 raises the best to 6 and adds the stars.
    if (field != nullptr && account.m_BestClearNormalFieldLevel < field->Level) {
        // GetOpenHardLevel takes no argument, so the change shows only by asking on both sides of
        // the assignment below. Moving either call would hide a newly opened hard level.
        const int32_t before = QXUserDataLogic::GetOpenHardLevel();
        account.m_BestClearNormalFieldLevel = field->Level;
        const int32_t after = QXUserDataLogic::GetOpenHardLevel();
        // NewOpenHardLevel is filled in only if this clear opened something; otherwise it keeps
        // its default.
        if (before < after) {
            res.NewOpenHardLevel = after;
        }
        account.m_StarCount += ReadConstants().m_NormalClearRewardStar;
        CommitStarChange(db);
    }
    res.BestClearNormalLevel = account.m_BestClearNormalFieldLevel;
    res.StarCount = account.m_StarCount;
    Respond(res, callback);
}

// Follows the first-clear rule of normal stages, with its own best level. At the default of 3
// stars, a player with 10 stars and a best of 2 has 13 after clearing 3, and still 13 after
// clearing it again.
void ClearHardStage(QXLocalDB& db, const QXContentsEventData_Req_ClearHardStage& req,
                    const QXContentsEventCallback& callback) {
    QXLocalData_Account& account = db.Account();
    QXContentsEventData_Res_ClearHardStage res;
    res.FieldLevel = req.FieldLevel;
    res.PrevStarCount = account.m_StarCount;
    const QXFieldData* field = QXFieldCategory::FindLoadedField(QXFieldType::Hard, req.FieldLevel);
    if (field != nullptr && account.m_BestClearHardFieldLevel < field->Level) {
        account.m_BestClearHardFieldLevel = field->Level;
        account.m_StarCount += ReadConstants().m_HardClearRewardStar;
        CommitStarChange(db);
    }
    res.BestClearHardLevel = account.m_BestClearHardFieldLevel;
    res.StarCount = account.m_StarCount;
    Respond(res, callback);
}

void EnterDailyStage(QXLocalDB& db, const QXContentsEventData_Req_EnterDailyStage& req,
                     const QXContentsEventCallback& callback) {
    QXContentsEventData_Res_EnterDailyStage res;
    // Exactly 1 selects the random field type; other values select the ordered one.
    res.FieldType = db.Account().GetEnterDailyType() == 1 ? QXFieldType::DailyRandom : QXFieldType::Daily;
    res.FieldLevel = req.FieldLevel;
    // UpdateDailyContents reads this count to see that the level was played and should move on in
    // the next period.
    ++db.Account().m_DailyFieldEnterCount;
    db.MarkAccountDirty();
    Respond(res, callback);
}

void ClearDailyStage(QXLocalDB& db, const QXContentsEventData_Req_ClearDailyStage& req,
                     const QXContentsEventCallback& callback) {
    QXLocalData_Account& account = db.Account();
    QXContentsEventData_Res_ClearDailyStage res;
    res.PrevStarCount = account.m_StarCount;
    account.m_StarCount += ReadConstants().m_DailyClearRewardStar;
    // Set to 1 rather than increased, so it works as a flag. UpdateDailyContents tests only
    // whether it is above zero and resets it for a new period.
    account.m_DailyFieldClearCount = 1;
    res.StarCount = account.m_StarCount;
    res.FieldLevel = req.FieldLevel;
    res.EnterDailyFieldLevel = account.m_EnterDailyFieldLevel;
    res.DailyFieldClearCount = account.m_DailyFieldClearCount;
    res.EndDailyFieldTimeSec = account.m_EndDailyFieldTimeSec;
    // Runs after both account changes, so the stars and the clear mark go into the same commit,
    // and before the answer is sent.
    CommitStarChange(db);
    Respond(res, callback);
}

// Spends one hint and answers with what is left.
void UseHint(QXLocalDB& db, const QXContentsEventData_Req_UseHint& req,
             const QXContentsEventCallback& callback) {
    QXContentsEventData_Res_UseHint res;
    res.FieldType = req.FieldType;
    res.FieldLevel = req.FieldLevel;
    // Refused without touching the account, so the count can't be taken below zero here. The
    // refusal carries the current count.
    if (db.Account().m_HintCount <= 0) {
        res.HintCount = db.Account().m_HintCount;
        Refuse(res, callback);
        return;
    }
    // The decrement comes first, so 3 hints become 2 in both the account and the answer.
    res.HintCount = --db.Account().m_HintCount;
    QXLocalDataLogic::CommitAccountChange(db);
    Respond(res, callback);
}

// Key types other than AddHint leave the hints alone but are still answered as a success. The
// account is marked dirty here, not committed as in UseHint.
void CheatKey(QXLocalDB& db, const QXContentsEventData_Req_CheatKey& req,
              const QXContentsEventCallback& callback) {
    QXContentsEventData_Res_CheatKey res;
    res.CheatKeyType = req.CheatKeyType;
    if (req.CheatKeyType == ContentsCheatKeyType::AddHint) {
        db.Account().m_HintCount += static_cast<int32_t>(req.Value01);
    }
    res.HintCount = db.Account().m_HintCount;
    db.MarkAccountDirty();
    Respond(res, callback);
}

// Lists the UIDs of the usable items in the first InApp shop. A missing table or shop gives an
// empty list, which is still a success.
void GetCashShopItemList(const QXContentsEventCallback& callback) {
    QXContentsEventData_Res_GetCashShopItemList res;
    const QXShopCategory* shops = Module::SGT<QXShopCategory>::Instance();
    if (const QXShopData* shop = shops != nullptr ? shops->GetShopByType(ShopType::InApp) : nullptr) {
        for (const std::unique_ptr<QXShopItemData>& item : shop->ShopItemDatas) {
            if (item && item->IsUseable) {
                res.CashShopItemList.push_back(item->UID);
            }
        }
    }
    Respond(res, callback);
}

// Restores an owned product by setting its flag in the purchase record. An item that matches
// neither special product changes nothing and is still answered as a success.
void RestoreCashItem(QXLocalDB& db, const QXContentsEventData_Req_RestoreCashItem& req,
                     const QXContentsEventCallback& callback) {
    QXContentsEventData_Res_RestoreCashItem res;
    QXLocalData_Purchase& purchase = db.Purchase();
    bool changed = false;
    // The flag is checked as well, so restoring the same item again neither marks the record nor
    // uploads it.
    if (req.ShopItemID == QXCommonDefines::AdsRemoveShopItemUID && !purchase.m_IsVipUser) {
        purchase.m_IsVipUser = true;
        QXLocalDataLogic::MarkPurchaseChanged(db);
        changed = true;
    }
    if (req.ShopItemID == QXCommonDefines::OpenHardStageShopItemUID && !purchase.m_IsHardModeOpen) {
        purchase.m_IsHardModeOpen = true;
        // Reports only a hard mode opened by this very request, whereas IsVipUser below reports
        // the stored state.
        res.IsHardModeOpen = true;
        QXLocalDataLogic::MarkPurchaseChanged(db);
        changed = true;
    }
    // One upload follows both checks, after the flags are in place.
    if (changed) {
        QXLocalDataLogic::UploadPurchase(db);
    }
    res.IsVipUser = purchase.m_IsVipUser;
    Respond(res, callback);
}

// The cast is unchecked, so Req must match the event type that was switched on. A wrong pairing is
// undefined behaviour, not a null result.
template <typename Req> const Req& As(const QXContentsEventData& request) {
    return static_cast<const Req&>(request);
}

} // namespace

// Grants a bought product and answers with the new state. Dispatch calls it for BuyCashItem, but
// it can also be called directly, so it fetches and checks QXLocalDB itself.
void QXContentsEventProcess::BuyProduct(const std::string& productId, uint32_t shopUid, uint32_t shopItemUid,
                                        const QXContentsEventCallback& callback) {
    QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    // Returns without calling the callback, so the caller gets no answer in this case.
    if (db == nullptr) {
        return;
    }
    QXContentsEventData_Res_BuyCashItem res;
    // Filled before the item lookup so that a refusal also names the product.
    res.ShopUID = shopUid;
    res.ShopItemUID = shopItemUid;
    res.ProductID = productId;
    const QXShopCategory* shops = Module::SGT<QXShopCategory>::Instance();
    // The item is searched by its UID across the shops; shopUid is only passed back and does not
    // narrow the search.
    const QXShopItemData* item = shops != nullptr ? shops->GetShopItem(shopItemUid) : nullptr;
    if (item == nullptr) {
        // The store took the money for an item the tables do not know: nothing can
        // be granted, and the buyer is told so.
        res.FailedType = QXIAPProductBuyFailedType::NotExistProductItem;
        Refuse(res, callback);
        return;
    }
    QXLocalData_Purchase& purchase = db->Purchase();
    // The two special products are matched before the general case, since they set a flag and do
    // not pay out the hints of their RewardID.
    if (shopItemUid == QXCommonDefines::AdsRemoveShopItemUID) {
        res.BuyRemoveAds = true;
        purchase.m_IsVipUser = true;
        QXLocalDataLogic::MarkPurchaseChanged(*db);
        QXLocalDataLogic::UploadPurchase(*db);
    } else if (shopItemUid == QXCommonDefines::OpenHardStageShopItemUID) {
        // Buying it again changes and uploads nothing. The answer is still a success, but
        // IsHardModeOpenUser keeps its default.
        if (!purchase.m_IsHardModeOpen) {
            purchase.m_IsHardModeOpen = true;
            QXLocalDataLogic::MarkPurchaseChanged(*db);
            res.IsHardModeOpenUser = true;
            QXLocalDataLogic::UploadPurchase(*db);
        }
    } else {
        // Other items pay out hints: a reward of 10 with a bonus of 2 adds 12. A bonus ID of zero
        // is not looked up.
        int32_t count = QXTag::QXTagDataLogic::GetAssignedRewardItemCount(item->RewardID);
        if (item->RewardIDBonus != 0) {
            count += QXTag::QXTagDataLogic::GetAssignedRewardItemCount(item->RewardIDBonus);
        }
        db->Account().m_HintCount += count;
        QXLocalDataLogic::CommitAccountChange(*db);
        res.RewardHintCount = count;
    }
    // Read after the grant, so this is the new total, while RewardHintCount is the amount added: 3
    // hints plus 12 gives 15 here.
    res.HintCount = db->Account().m_HintCount;
    res.IsVipUser = purchase.m_IsVipUser;
    Respond(res, callback);
}

// Reseeds the generator behind the daily draws. A daily level already stored in the account stays
// until the next draw.
void QXContentsEventProcess::SetRandomSeed(int seed) {
    DailyRandom().SetSeed(seed);
}

// Allows replays and the one level after the best: with a best of 5, levels up to 6 can be
// entered, and with 0 only level 1 is newly open. Without a database it answers false.
bool QXContentsEventProcess::CanEnterNormalLevel(int32_t level) {
    const QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    return db != nullptr && level <= db->Account().m_BestClearNormalFieldLevel + 1;
}

// Runs the matching handler directly, within this call.
void QXContentsEventProcess::Dispatch(const QXContentsEventData* request,
                                      const QXContentsEventCallback& callback) {
    QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    // No answer is sent here, so a caller must not count on its callback being run.
    if (request == nullptr || db == nullptr) {
        return;
    }
    // The event type is fixed by the concrete record, which is what makes the casts in the cases
    // below match their requests.
    switch (request->EventType()) {
    case ContentsEventType::Login:
        return Login(*db, callback);
    case ContentsEventType::CreateAccount:
        return CreateAccount(*db, callback);
    case ContentsEventType::UpdateDailyContents:
        return UpdateDailyContents(*db, callback);
    case ContentsEventType::DailyReward:
        return DailyReward(*db, As<QXContentsEventData_Req_DailyReward>(*request), callback);
    // The braces give the answer record its own scope; without them, later case labels would jump
    // past its initialisation, which C++ forbids.
    case ContentsEventType::StartTutorial: {
        QXContentsEventData_Res_StartTutorial res;
        // Starting is refused if the tutorial UID can't be found.
        return RespondWhen(QXPlayerTutorial::FindTutorial(
                               As<QXContentsEventData_Req_StartTutorial>(*request).TutorialUID) != nullptr,
                           res, callback);
    }
    case ContentsEventType::ClearTutorial: {
        QXContentsEventData_Res_ClearTutorial res;
        // Only passes the UID back; the save is not changed here.
        res.TutorialUID = As<QXContentsEventData_Req_ClearTutorial>(*request).TutorialUID;
        return Respond(res, callback);
    }
    case ContentsEventType::EnterNormalStage: {
        QXContentsEventData_Res_EnterNormalStage res;
        res.FieldLevel = As<QXContentsEventData_Req_EnterNormalStage>(*request).FieldLevel;
        // The level is put in the answer first, then checked from there, so a refusal carries it
        // too.
        return RespondWhen(CanEnterNormalLevel(res.FieldLevel), res, callback);
    }
    case ContentsEventType::ClearNormalStage:
        return ClearNormalStage(*db, As<QXContentsEventData_Req_ClearNormalStage>(*request), callback);
    case ContentsEventType::EnterHardStage: {
        QXContentsEventData_Res_EnterHardStage res;
        res.FieldLevel = As<QXContentsEventData_Req_EnterHardStage>(*request).FieldLevel;
        // Levels above the enterable hard level are refused, and one equal to it is accepted.
        return RespondWhen(QXUserDataLogic::GetEnterableHardLevel() >= res.FieldLevel, res, callback);
    }
    case ContentsEventType::ClearHardStage:
        return ClearHardStage(*db, As<QXContentsEventData_Req_ClearHardStage>(*request), callback);
    case ContentsEventType::EnterDailyStage:
        return EnterDailyStage(*db, As<QXContentsEventData_Req_EnterDailyStage>(*request), callback);
    case ContentsEventType::ClearDailyStage:
        return ClearDailyStage(*db, As<QXContentsEventData_Req_ClearDailyStage>(*request), callback);
    case ContentsEventType::UseHint:
        return UseHint(*db, As<QXContentsEventData_Req_UseHint>(*request), callback);
    case ContentsEventType::GetCashShopItemList:
        return GetCashShopItemList(callback);
    case ContentsEventType::RestoreCashItem:
        return RestoreCashItem(*db, As<QXContentsEventData_Req_RestoreCashItem>(*request), callback);
    case ContentsEventType::BuyCashItem: {
        const auto& req = As<QXContentsEventData_Req_BuyCashItem>(*request);
        // Unpacks the request because BuyProduct takes plain values and can be used without a
        // request record.
        return BuyProduct(req.ProductID, req.ShopUID, req.ShopItemUID, callback);
    }
    case ContentsEventType::CheatKey:
        return CheatKey(*db, As<QXContentsEventData_Req_CheatKey>(*request), callback);
    default:
        // The MyPark events have no rules yet; nothing answers them.
        return;
    }
}
