#pragma once

#include "screens/shop/QXUIGoldShopItemObject.h"

#include <cstdint>
#include <functional>
#include <vector>

class QXContentsEventData_Res_BuyCashItem;
class QXIAPProduct;

// The game's entry points into the gold shop and its purchases.
class QXIAPLogic {
public:
    static constexpr uint32_t StoreNotReadyTextId = 511234;

    static bool IsInitialized();
    // Registers the products with the store once the device is online; the
    // scene loaders call it, so a store that failed is tried again later.
    static void InitGoldShopIfOnline();
    static constexpr const char* InitLockName = "InitGoldShop";

    // Every caller hears the one registration's result; true at once when the
    // store is ready. With the lock, input waits under "InitGoldShop" meanwhile.
    static void InitGoldShop(bool useLock, std::function<void(bool)> callback);

    // Opens the gold shop, or refreshes it when open; nothing while the game has
    // no shop screen.
    static void OpenGoldShop();
    // The open gold shop shows what the player owns now; nothing while the game
    // has no shop screen.
    static void RefreshGoldShop(bool removeAdsBought);

    // The offers to show, priced by the store once it is ready and "Buy" before;
    // sold-once items the player owns are left out. Answers within the call.
    static void GetGoldShopItems(
        const std::function<void(bool, const std::vector<QXUIGoldShopItemObject::Data>&)>& callback);
    static const QXIAPProduct* FindRemoveAdsProduct();
    static const QXIAPProduct* FindOpenHardStageProduct();

    // Input waits under the lock "BuyProdect" until the purchase is delivered
    // or has failed.
    static void Buy(uint32_t shopUid, uint32_t shopItemUid);
    // The result popup; when it cannot open, its answer is given at once.
    static void ShowBuyResult(const QXContentsEventData_Res_BuyCashItem& response);
    // What closing the result popup does: the cash items and the shop show the purchase.
    static void ApplyBuyResult(const QXContentsEventData_Res_BuyCashItem& response);
};
