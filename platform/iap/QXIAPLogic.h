#pragma once

// The game's entry points into the gold shop.
class QXIAPLogic {
public:
    // Opens the gold shop, or refreshes it when open; nothing while the game has
    // no shop screen.
    static void OpenGoldShop();
};
