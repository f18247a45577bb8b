/*
 * Links the shop screens to the store. InitGoldShop asks the contents layer which items are on
 * sale, pairs them with the shop tables and registers them through QXIAPManager, whose products
 * the offer list and the product lookups then read. Buy hands an item to the manager, and a
 * granted purchase comes back through ShowBuyResult, whose popup leads to ApplyBuyResult. The one
 * state held here is the list of waiting callers, which also tells whether a registration is
 * running.
 */
#include "platform/iap/QXIAPLogic.h"

#include "app/input/QXInputLocker.h"
#include "app/messages/QXMessage.h"
#include "app/messages/packets/QXMsgUpdateCashItemUI.h"
#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "meta/category/shop/QXShopCategory.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_GetCashShopItemList.h"
#include "meta/save/QXLocalDB.h"
#include "platform/iap/QXIAPManager.h"
#include "platform/iap/QXIAPServices.h"
#include "screens/popup/QXPopupUtils.h"
#include "screens/popup/QXPopup_CashShopGetResult.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Callers waiting for the registration that runs.
std::vector<std::function<void(bool)>>& Waiters() {
    static std::vector<std::function<void(bool)>> waiters;
    return waiters;
}

void NotifyWaiters(bool ok) {
    // The list is taken out before anyone is called: a waiter may call InitGoldShop again, which
    // adds to the list and must find it empty to start a new registration. The clear is needed
    // because a moved-from vector has no guaranteed content.
    std::vector<std::function<void(bool)>> waiters = std::move(Waiters());
    Waiters().clear();
    for (const auto& waiter : waiters) {
        // A caller without a callback is queued as well, since its entry marks the registration as
        // running.
        if (waiter) {
            waiter(ok);
        }
    }
}

QXIAPManager* Manager() {
    return Module::SGT<QXIAPManager>::Instance();
}

const QXShopCategory* Shops() {
    return Module::SGT<QXShopCategory>::Instance();
}

// An offer the player may still buy.
bool IsOffered(const QXShopItemData* item) {
    if (item == nullptr || !item->IsUseable) {
        return false;
    }
    // Without the local DB nothing counts as owned, so both sold-once kinds stay on offer. A VIP
    // loses just the Once_Ads items, an open hard mode just the Once_OpenHardStage ones.
    const QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    const bool vip = db != nullptr && db->Purchase().m_IsVipUser;
    const bool hardOpen = db != nullptr && db->Purchase().m_IsHardModeOpen;
    return !(item->ItemBuyType == ShopItemBuyType::Once_Ads && vip) &&
           !(item->ItemBuyType == ShopItemBuyType::Once_OpenHardStage && hardOpen);
}

QXUIGoldShopItemObject::Data Offer(uint32_t shopUid, const QXShopItemData& item, std::string price) {
    QXUIGoldShopItemObject::Data data;
    data.ShopID = shopUid;
    data.ShopItemID = item.UID;
    data.RewardDropUID = item.RewardID;
    data.RewardDropUIDBonus = item.RewardIDBonus;
    data.BuyPriceName = std::move(price);
    data.ShopItemType = item.ShopItemType;
    data.ShopStickerType = item.ShopStickerType;
    return data;
}

const QXIAPProduct* FindProductOf(ShopItemBuyType type) {
    const QXIAPManager* manager = Manager();
    const QXShopCategory* shops = Shops();
    if (manager == nullptr || shops == nullptr) {
        return nullptr;
    }
    // Searches the registered products rather than the shop tables, so an item the store does not
    // sell gives nullptr. The first match wins.
    for (const QXIAPProduct& product : manager->Products()) {
        const QXShopItemData* item = shops->GetShopItem(product.GetShopItemUID());
        if (item != nullptr && item->ItemBuyType == type) {
            return &product;
        }
    }
    return nullptr;
}

std::string Text(uint32_t id) {
    return QXTextLookup::GetText(id).value_or("");
}

// The item UIDs on sale, as the contents layer lists them; nothing when it cannot answer.
std::optional<std::vector<uint32_t>> CashShopItemList() {
    std::optional<std::vector<uint32_t>> list;
    // Capturing the local list by reference works only because the answer comes before this call
    // returns.
    QXContentsEventSender::GetCashShopItemList([&list](const QXContentsEventData& response) {
        const auto* items = dynamic_cast<const QXContentsEventData_Res_GetCashShopItemList*>(&response);
        // A failed or foreign response leaves the list unset, which InitGoldShop reports as a
        // failure; an empty list is a valid answer and goes on to registration.
        if (response.IsSuccess && items != nullptr) {
            list = items->CashShopItemList;
        }
    });
    return list;
}

} // namespace

bool QXIAPLogic::IsInitialized() {
    const QXIAPManager* manager = Manager();
    return manager != nullptr && manager->IsInitialized();
}

void QXIAPLogic::InitGoldShopIfOnline() {
    if (!IsInitialized() && QXIAPServices::Online()) {
        // Called while a registration runs, this only adds one more waiter that does nothing.
        InitGoldShop(false, [](bool) {});
    }
}

void QXIAPLogic::InitGoldShop(bool useLock, std::function<void(bool)> callback) {
    QXInputLocker* locker = useLock ? Module::SGT<QXInputLocker>::Instance() : nullptr;
    // The callback is wrapped only if this call got the lock, so a caller that did not get it
    // never releases it. The wrapper unlocks first and then calls on, so the callback runs with
    // this lock gone.
    if (locker != nullptr && locker->NetLock(InitLockName)) {
        callback = [callback = std::move(callback)](bool ok) {
            // Looked up anew, since the answer can come much later than the lock.
            if (QXInputLocker* held = Module::SGT<QXInputLocker>::Instance()) {
                held->NetUnLock(InitLockName);
            }
            if (callback) {
                callback(ok);
            }
        };
    }
    // Has to follow the wrapping: a store that is ready answers here, and the lock just taken must
    // be released on this path too.
    if (IsInitialized()) {
        if (callback) {
            callback(true);
        }
        return;
    }
    // Read before the push, after which the list is never empty. The first caller goes on to
    // register; later ones return and share its result.
    const bool running = !Waiters().empty();
    Waiters().push_back(std::move(callback));
    if (running) {
        return;
    }
    QXIAPManager* manager = Manager();
    const QXShopCategory* shops = Shops();
    // The contents layer answers within its call.
    const std::optional<std::vector<uint32_t>> items = CashShopItemList();
    // Goes through the waiters, not the callback, which has been moved into the list; leaving it
    // there would make every later call wait for a registration that never started.
    if (manager == nullptr || shops == nullptr || !items) {
        NotifyWaiters(false);
        return;
    }
    std::vector<QXIAPConfigProductData> configs;
    for (const uint32_t itemUid : *items) {
        const QXShopItemData* item = nullptr;
        uint32_t shopUid = 0;
        // An item without a key has no product ID to register and is skipped; of several keys the
        // first is used.
        if (shops->FindShopItem(itemUid, item, shopUid) && item != nullptr && !item->ShopItemKeys.empty()) {
            configs.push_back({shopUid, item->UID, item->ShopItemKeys.front(), 0});
        }
    }
    // ShowBuyResult is passed here as well as in Buy, so a purchase the store delivers right after
    // registration, with no Buy in this run, still shows its popup. Failures stay silent until Buy
    // sets its own handler.
    manager->BuildProduct(std::move(configs), NotifyWaiters, ShowBuyResult, [](const std::string&) {});
}

void QXIAPLogic::OpenGoldShop() {}

void QXIAPLogic::RefreshGoldShop(bool /*removeAdsBought*/) {}

void QXIAPLogic::GetGoldShopItems(
    const std::function<void(bool, const std::vector<QXUIGoldShopItemObject::Data>&)>& callback) {
    std::vector<QXUIGoldShopItemObject::Data> offers;
    const QXShopCategory* shops = Shops();
    if (shops != nullptr && IsInitialized()) {
        // Manager() cannot be null here, as IsInitialized has checked it.
        for (const QXIAPProduct& product : Manager()->Products()) {
            const QXShopData* shop = shops->GetData(product.GetShopUID());
            // Products of other shop types are registered too but do not belong in this list.
            if (shop == nullptr || shop->ShopType != ShopType::InApp) {
                continue;
            }
            const QXShopItemData* item = shop->GetShopItem(product.GetShopItemUID());
            if (IsOffered(item)) {
                offers.push_back(Offer(shop->UID, *item, product.GetLocalizedPrice()));
            }
        }
    } else if (const QXShopData* shop = shops != nullptr ? shops->GetShopByType(ShopType::InApp) : nullptr) {
        // Before the store is ready the shop table itself is the source, so items the store may
        // later turn out not to sell are listed as well.
        for (const std::unique_ptr<QXShopItemData>& item : shop->ShopItemDatas) {
            if (IsOffered(item.get())) {
                offers.push_back(Offer(shop->UID, *item, "Buy"));
            }
        }
    }
    if (callback) {
        // Reports true even with no offers or no shop table; an empty list is the only sign of
        // that.
        callback(true, offers);
    }
}

const QXIAPProduct* QXIAPLogic::FindRemoveAdsProduct() {
    return FindProductOf(ShopItemBuyType::Once_Ads);
}

const QXIAPProduct* QXIAPLogic::FindOpenHardStageProduct() {
    return FindProductOf(ShopItemBuyType::Once_OpenHardStage);
}

void QXIAPLogic::Buy(uint32_t /*shopUid*/, uint32_t shopItemUid) {
    if (!IsInitialized()) {
        QXPopupUtils::OpenErrorPopup(Text(QXPopupUtils::ErrorTitleTextId), Text(StoreNotReadyTextId),
                                     nullptr);
        return;
    }
    // On the way to a grant the lock is released by QXIAPManager::Deliver, before the contents
    // layer answers; otherwise by the failure handler below. A purchase refused after delivery
    // passes both.
    if (QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance()) {
        locker->NetLock(
            QXIAPManager::BuyLockName, [] {}, 10.0f);
    }
    Manager()->BuyProduct(shopItemUid, ShowBuyResult, [](const std::string& failure) {
        if (QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance()) {
            locker->NetUnLock(QXIAPManager::BuyLockName);
        }
        QXPopupUtils::OpenPurchaseErrorPopup(failure);
    });
}

void QXIAPLogic::ShowBuyResult(const QXContentsEventData_Res_BuyCashItem& response) {
    auto request = std::make_shared<QXPopup_CashShopGetResult::Data>();
    request->IsRemoveAds = response.BuyRemoveAds;
    request->IsHardStageOpenAll = response.IsHardModeOpenUser;
    request->RewardCount = response.RewardHintCount;
    // Holds a copy of the response, because the popup is answered after this call has returned.
    // The same action fills both answers, so either way of closing applies the purchase.
    const auto apply = [response](QXPopupData&) { ApplyBuyResult(response); };
    request->SetResponse(apply, apply);
    // Without a popup nobody would answer it, and the screens would never learn of the purchase.
    if (!QXPopupUtils::OpenPopup(std::move(request))) {
        ApplyBuyResult(response);
    }
}

void QXIAPLogic::ApplyBuyResult(const QXContentsEventData_Res_BuyCashItem& response) {
    auto packet = std::make_shared<QXMessagePack::QXMsgUpdateCashItemUI>();
    packet->OpenHardMode = response.IsHardModeOpenUser;
    QXMessage::Send(std::move(packet));
    RefreshGoldShop(response.BuyRemoveAds);
}
