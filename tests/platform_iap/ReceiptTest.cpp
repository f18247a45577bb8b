#include "meta/crypto/QXCryptoUtil.h"
#include "platform/iap/QXIAPReceipt.h"
#include "platform/iap/QXIAPUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReceiptTest, SignatureAndPurchaseDataComeFromThePayloadText) {
    struct Case {
        const char* m_Name;
        std::string m_Receipt;
        const char* m_Signature;
        const char* m_Json;
    };
    const Case cases[] = {
        {"a store receipt",
         R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"orderId\\\":1}\",\"signature\":\"c2ln\"}"})",
         "c2ln", R"({"orderId":1})"},
        {"no signature", R"({"Payload":"{\"json\":\"data\"}"})", "", "data"},
        {"no purchase data", R"({"Payload":"{\"signature\":\"s\"}"})", "s", ""},
        {"texts of the wrong type", R"({"Payload":"{\"json\":7,\"signature\":[\"s\"]}"})", "", ""},
        {"payload not JSON", R"({"Payload":"{json"})", "", ""},
        {"payload an object, not a text", R"({"Payload":{"json":"data","signature":"s"}})", "", ""},
        {"no payload", R"({"Store":"GooglePlay"})", "", ""},
        {"receipt not JSON", "Payload:{json}", "", ""},
        {"receipt a list", R"(["Payload"])", "", ""},
        {"empty receipt", "", "", ""},
        {"bytes that are no text", std::string("{\"Payload\":\"\xff\xfe\"}"), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        const QXIAPReceipt receipt = QXIAPReceipt::Read(c.m_Receipt);
        EXPECT_EQ(receipt.m_Signature, c.m_Signature);
        EXPECT_EQ(receipt.m_Json, c.m_Json);
    }
}

TEST(ReceiptTest, OnlyAWholeCipherTextPassesForAnEncipheredReceipt) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    const std::string receipt = R"({"Store":"GooglePlay","TransactionID":"T1"})";
    const auto sealed = QXIAPUtils::EncryptReceipt(receipt, key, iv);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_NE(*sealed, receipt);
    EXPECT_EQ(QXCryptoUtil::Decrypt(*sealed, key, iv), receipt);

    struct Case {
        const char* m_Name;
        std::string m_Key;
        std::string m_IV;
    };
    for (const Case& c : {Case{"no key", "", iv}, Case{"no IV", key, ""}, Case{"short key", "k", iv},
                          Case{"long IV", key, iv + "x"},
                          // Sixteen characters, more bytes: the cipher takes bytes.
                          Case{"key of sixteen letters, not bytes",
                               "\xC3\xA9"
                               "23456789abcdef"
                               "x",
                               iv}}) {
        SCOPED_TRACE(c.m_Name);
        EXPECT_EQ(QXIAPUtils::EncryptReceipt(receipt, c.m_Key, c.m_IV), std::nullopt);
    }
}

TEST(ReceiptTest, StoreAndFailureNames) {
    EXPECT_EQ(QXIAPUtils::GetStoreName(QXIAPStoreType::GooglePlay), "GooglePlay");
    EXPECT_EQ(QXIAPUtils::GetStoreName(QXIAPStoreType::AppleAppStore), "AppleAppStore");
    EXPECT_EQ(QXIAPUtils::GetStoreName(QXIAPStoreType::Editor), "Editor");
    EXPECT_EQ(QXIAPUtils::GetStoreName(QXIAPStoreType::MaxCount), "");
    EXPECT_EQ(QXIAPUtils::GetStoreName(static_cast<QXIAPStoreType>(-1)), "");
    EXPECT_EQ(QXIAPUtils::GetFailedTypeName(QXIAPProductBuyFailedType::AlreadyBuyOnceShopItem),
              "AlreadyBuyOnceShopItem");
    EXPECT_EQ(QXIAPUtils::GetFailedTypeName(static_cast<QXIAPProductBuyFailedType>(4)), "4");
    EXPECT_EQ(QXIAPUtils::GetFailureReasonName(QXIAPPurchaseFailureReason::DuplicateTransaction),
              "DuplicateTransaction");
    EXPECT_EQ(QXIAPUtils::GetInitFailureReasonName(QXIAPInitFailureReason::NoProductsAvailable),
              "NoProductsAvailable");
}

} // namespace
