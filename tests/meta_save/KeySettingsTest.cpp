/*
 * Checks how QXKey takes its keys from a JSON settings file and when it refuses one. The keys are
 * static and outlast a test, so TearDown resets them. The main test builds on its own order: a
 * full file sets the values, bad files must leave exactly those values, a partial file changes
 * one, and Reset brings back the defaults.
 */
#include "meta/save/QXKey.h"

#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

#include <filesystem>

namespace {

class KeySettingsTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        std::filesystem::create_directories(QXKey::SettingsFilePath().parent_path());
    }
    void TearDown() override {
        QXKey::Reset();
        TempDataDirTest::TearDown();
    }
    // True only if the file was both written and accepted.
    static bool Load(const char* text) {
        return eng::Files::WriteAtomic(QXKey::SettingsFilePath(), text) && QXKey::LoadSettings();
    }
};

TEST_F(KeySettingsTest, TheFileLivesInTheSettingsFolder) {
    EXPECT_EQ(QXKey::SettingsFilePath(), m_Dir / "config" / "vorlamere" / "keys.json");
}

TEST_F(KeySettingsTest, SettingsFileSetsTheKeysAndBadFilesChangeNothing) {
    EXPECT_EQ(QXKey::LocalFileKey(), 0);
    EXPECT_FALSE(QXKey::LoadSettings()) << "no file yet";
    // The mail and purchase values need 16 bytes each, counted in UTF-8: the Cyrillic text has 8
    // letters of 2 bytes.
    ASSERT_TRUE(
        Load(R"({"LocalFileKey": -123456789, "CloudAccountFileKey": "acc", "CloudPurchaseFileKey": "pur",
                         "MailKey": "0123456789abcdef", "MailIV": "ключключ",
                         "PurchaseKey": "fedcba9876543210", "PurchaseIV": "ivivivivivivivIV"})"));
    EXPECT_EQ(QXKey::LocalFileKey(), -123456789);
    EXPECT_EQ(QXKey::CloudAccountFileKey(), "acc");
    EXPECT_EQ(QXKey::CloudPurchaseFileKey(), "pur");
    EXPECT_EQ(QXKey::MailKey(), "0123456789abcdef");
    EXPECT_EQ(QXKey::MailIV(), "ключключ") << "16 bytes in 8 letters";
    EXPECT_EQ(QXKey::PurchaseKey(), "fedcba9876543210");
    EXPECT_EQ(QXKey::PurchaseIV(), "ivivivivivivivIV");

    // The first number is one above the 32-bit maximum; the second would turn into -1 in a
    // careless cast. The text rows have 15 and 17 bytes, then 16 letters that take 32 bytes. An
    // empty mail key is refused too, although it is the default.
    const char* bad[] = {
        "nonsense",
        R"({"LocalFileKey": 2147483648})",
        R"({"LocalFileKey": 18446744073709551615})",
        R"({"LocalFileKey": "7"})",
        R"({"LocalFileKey": 7, "CloudAccountFileKey": ""})",
        R"({"CloudPurchaseFileKey": 3})",
        R"({"LocalFileKey": 7, "MailKey": "0123456789abcde"})",
        R"({"LocalFileKey": 7, "MailIV": "0123456789abcdefg"})",
        R"({"LocalFileKey": 7, "PurchaseKey": "ключключключключ"})",
        R"({"LocalFileKey": 7, "PurchaseIV": 1234567890123456})",
        R"({"LocalFileKey": 7, "MailKey": ""})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        m_Log.clear();
        EXPECT_FALSE(Load(text));
        EXPECT_EQ(m_Log.size(), 1u);
        // Several bad files start with a valid 7, so the old value here shows that a file is
        // checked as a whole before any key is set.
        EXPECT_EQ(QXKey::LocalFileKey(), -123456789);
        EXPECT_EQ(QXKey::CloudAccountFileKey(), "acc");
        EXPECT_EQ(QXKey::MailKey(), "0123456789abcdef");
        EXPECT_EQ(QXKey::PurchaseKey(), "fedcba9876543210");
    }

    ASSERT_TRUE(Load(R"({"LocalFileKey": 2147483647})"));
    EXPECT_EQ(QXKey::LocalFileKey(), 2147483647);
    EXPECT_EQ(QXKey::CloudPurchaseFileKey(), "pur");
    EXPECT_EQ(QXKey::MailIV(), "ключключ") << "a key the file leaves out keeps its value";

    QXKey::Reset();
    EXPECT_EQ(QXKey::LocalFileKey(), 0);
    EXPECT_EQ(QXKey::CloudAccountFileKey(), "account");
    EXPECT_EQ(QXKey::MailKey(), "");
}

} // namespace
