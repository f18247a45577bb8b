/*
 * Ties one product, as the store reported it, to the shop and shop item it sells, so that code
 * holding it can reach the price text, the receipt and both uids together.
 */
#pragma once

#include "platform/iap/store/QXIAPStore.h"

#include <cstdint>
#include <string>
#include <utility>

// A product the store reported as purchasable, with the shop item it sells.
class QXIAPProduct {
public:
    QXIAPProduct(QXIAPStoreProduct storeProduct, std::uint32_t shopUid, std::uint32_t shopItemUid)
        : m_StoreProduct(std::move(storeProduct)), m_ShopUID(shopUid), m_ShopItemUID(shopItemUid) {}

    std::uint32_t GetShopUID() const { return m_ShopUID; }
    std::uint32_t GetShopItemUID() const { return m_ShopItemUID; }
    const std::string& GetProductID() const { return m_StoreProduct.m_DefinitionID; }
    const std::string& GetLocalizedPrice() const { return m_StoreProduct.m_LocalizedPriceString; }
    const std::string& GetLocalizedTitle() const { return m_StoreProduct.m_LocalizedTitle; }
    const std::string& GetLocalizedDescription() const { return m_StoreProduct.m_LocalizedDescription; }
    // Read from the copy taken at construction: a purchase the store records later does not show
    // here, and the reference lasts only as long as this object.
    const std::string& GetReceipt() const { return m_StoreProduct.m_Receipt; }
    bool HasReceipt() const { return m_StoreProduct.HasReceipt(); }
    const QXIAPStoreProduct& GetStoreProduct() const { return m_StoreProduct; }

private:
    QXIAPStoreProduct m_StoreProduct;
    std::uint32_t m_ShopUID = 0;
    std::uint32_t m_ShopItemUID = 0;
};
