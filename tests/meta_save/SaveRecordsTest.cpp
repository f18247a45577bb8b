/*
 * Pins down the save records and their file format without a cloud or a data directory. Records
 * are built in memory, turned into JSON or keyed bytes by QXLocalDB's static functions, and read
 * back. The tests fix the exact text, the defaults for absent keys and the inputs that give no
 * record at all, so a change to a field, its key or its order shows up here.
 */
#include "meta/save/QXLocalDB.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A constructed account is DontSync, but a cleared one is NeedSync and so due for a download. A
// purchase goes to DontSync when cleared.
TEST(SaveRecordsTest, ConstructedAndClearedRecordsDifferInSyncState) {
    QXLocalData_Account account;
    EXPECT_EQ(account.m_NeedSyncState, QXNeedSyncState::DontSync);
    EXPECT_EQ(account.m_CreateVersion, "0.0.0");
    EXPECT_FALSE(account.IsValidUserData());
    account.m_UserID = "guest1";
    account.m_StarCount = 9;
    account.m_EndDailyFieldTimeSec = 1;
    account.Clear();
    EXPECT_EQ(account.m_NeedSyncState, QXNeedSyncState::NeedSync);
    // Compares the full text, so key names, key order and the numbers of the sync states are all
    // part of the check: DontSync is 0, NeedSync 1 and Syncing 2.
    EXPECT_EQ(
        QXLocalDB::ToJson(account),
        R"({"NeedSyncState":1,"UserID":"","CreateVersion":"0.0.0","AccountID":"","BestClearNormalFieldLevel":0,)"
        R"("BestClearHardFieldLevel":0,"EnterDailyType":0,"EnterDailyFieldLevel":0,"DailyFieldClearCount":0,)"
        R"("DailyFieldEnterCount":0,"EndDailyFieldTimeSec":0,"StarCount":0,"HintCount":0,)"
        R"("AdsInters_ContinueInterval":0})");

    QXLocalData_Purchase purchase;
    purchase.m_NeedSyncState = QXNeedSyncState::Syncing;
    purchase.m_IsVipUser = true;
    EXPECT_EQ(QXLocalDB::ToJson(purchase), R"({"NeedSyncState":2,"IsVipUser":true,"IsHardModeOpen":false})");
    // A saved Syncing has no request behind it any more, and uploads are ignored in that state.
    // Turning it back to NeedSync lets the upload start again.
    purchase.ResetInterruptedSync();
    EXPECT_EQ(purchase.m_NeedSyncState, QXNeedSyncState::NeedSync);
    purchase.Clear();
    EXPECT_EQ(QXLocalDB::ToJson(purchase), R"({"NeedSyncState":0,"IsVipUser":false,"IsHardModeOpen":false})");
}

TEST(SaveRecordsTest, EveryFieldRoundTripsThroughTheFileFormat) {
    QXLocalData_Account account;
    account.m_NeedSyncState = QXNeedSyncState::Syncing;
    account.m_UserID = "guest12345";
    account.m_CreateVersion = "1.2.3";
    // Holds a two-byte UTF-8 letter and quotes that JSON must escape. The values below add a time
    // beyond 32 bits, a negative count and the largest int.
    account.m_AccountID = "g\xC3\xBCst \"q\"";
    account.m_BestClearNormalFieldLevel = 41;
    account.m_BestClearHardFieldLevel = 7;
    account.m_EnterDailyType = 1;
    account.m_EnterDailyFieldLevel = 3;
    account.m_DailyFieldClearCount = 1;
    account.m_DailyFieldEnterCount = 4;
    account.m_EndDailyFieldTimeSec = 63'900'000'000LL;
    account.m_StarCount = -2;
    account.m_HintCount = 2147483647;
    account.m_AdsInters_ContinueInterval = 5;
    for (const std::int32_t key : {0, 1, -77, 2147483647}) {
        SCOPED_TRACE(key);
        const std::string bytes = QXLocalDB::EncodeSaveData(account, key, false);
        ASSERT_FALSE(bytes.empty());
        // The first byte stays readable under each of these keys. Only key 0 leaves the whole text
        // as plain JSON; the others change it.
        EXPECT_EQ(bytes[0], '{');
        EXPECT_EQ(bytes == QXLocalDB::ToJson(account), key == 0);
        const auto back = QXLocalDB::DecodeSaveData<QXLocalData_Account>(bytes, key);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(QXLocalDB::ToJson(*back), QXLocalDB::ToJson(account));
    }
    // Under another key the bytes do not parse: they count as undecodable.
    EXPECT_FALSE(QXLocalDB::DecodeSaveData<QXLocalData_Account>(
        QXLocalDB::EncodeSaveData(account, 1234, false), 4321));
}

// Absent keys keep the values of a constructed record, so a missing sync state reads as DontSync.
// Unknown keys are skipped, even nested ones.
TEST(SaveRecordsTest, DecodeTakesDefaultsForMissingKeysAndRefusesWrongKinds) {
    struct Case {
        const char* m_Json;
        bool m_Readable;
        int m_Stars;
        QXNeedSyncState m_State;
    };
    // A sync state outside the known numbers, such as 7 or -1, becomes NeedSync and the record
    // stays readable. One value of the wrong kind refuses the whole record: 3.5 is not rounded,
    // and 2147483648 is one more than an int can hold. The state given for refused rows is not
    // compared.
    const Case cases[] = {
        {R"({"UserID":"guest1","StarCount":3})", true, 3, QXNeedSyncState::DontSync},
        {R"({"StarCount":3,"Unknown":{"deep":[1,2]},"NeedSyncState":1})", true, 3, QXNeedSyncState::NeedSync},
        {R"({})", true, 0, QXNeedSyncState::DontSync},
        {R"({"NeedSyncState":7,"StarCount":1})", true, 1, QXNeedSyncState::NeedSync},
        {R"({"NeedSyncState":-1})", true, 0, QXNeedSyncState::NeedSync},
        {R"({"StarCount":"3"})", false, 0, {}},
        {R"({"StarCount":3.5})", false, 0, {}},
        {R"({"StarCount":2147483648})", false, 0, {}},
        {R"({"UserID":12})", false, 0, {}},
        {R"({"NeedSyncState":true})", false, 0, {}},
        {R"([1,2])", false, 0, {}},
        {R"(null)", false, 0, {}},
        {R"({"StarCount":3)", false, 0, {}},
        {"", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Json);
        const auto account = QXLocalDB::FromJson<QXLocalData_Account>(c.m_Json);
        ASSERT_EQ(account.has_value(), c.m_Readable);
        if (account) {
            EXPECT_EQ(account->m_StarCount, c.m_Stars);
            EXPECT_EQ(account->m_NeedSyncState, c.m_State);
            EXPECT_EQ(account->m_AccountID, "");
            EXPECT_EQ(account->m_CreateVersion, "0.0.0");
        }
    }
    const auto purchase = QXLocalDB::FromJson<QXLocalData_Purchase>(R"({"IsVipUser":true})");
    ASSERT_TRUE(purchase.has_value());
    EXPECT_TRUE(purchase->m_IsVipUser);
    EXPECT_FALSE(purchase->m_IsHardModeOpen);
    // Numbers are not accepted as flags: 1 does not stand for true.
    EXPECT_FALSE(QXLocalDB::FromJson<QXLocalData_Purchase>(R"({"IsVipUser":1})").has_value());
}

} // namespace
