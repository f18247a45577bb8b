#pragma once

// Why a purchase failed; 3 to 5 are not used.
enum class QXIAPProductBuyFailedType {
    NetworkOffline = 0,
    ConnectTimeOut = 1,
    NotExistProductItem = 2,
    GameServerDataError = 6,
    AlreadyBuyOnceShopItem = 7,
    FailOperation = 8,
    MaxCount = 9,
};
