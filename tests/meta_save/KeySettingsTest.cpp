#include "meta/save/QXKey.h"

#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

namespace {

class KeySettingsTest : public TempDataDirTest {
protected:
    void TearDown() override {
        QXKey::SetLocalFileKey(0);
        QXKey::SetCloudAccountFileKey("account");
        QXKey::SetCloudPurchaseFileKey("accountEx");
        TempDataDirTest::TearDown();
    }
};

TEST_F(KeySettingsTest, SettingsFileSetsTheKeysAndBadFilesChangeNothing) {
    EXPECT_EQ(QXKey::LocalFileKey(), 0);
    const auto path = m_Dir / "keys.json";
    ASSERT_TRUE(eng::Files::WriteAtomic(
        path,
        R"({"LocalFileKey": -123456789, "CloudAccountFileKey": "acc", "CloudPurchaseFileKey": "pur"})"));
    ASSERT_TRUE(QXKey::LoadSettings(path));
    EXPECT_EQ(QXKey::LocalFileKey(), -123456789);
    EXPECT_EQ(QXKey::CloudAccountFileKey(), "acc");
    EXPECT_EQ(QXKey::CloudPurchaseFileKey(), "pur");

    const char* bad[] = {
        "nonsense",
        R"({"LocalFileKey": 2147483648})",
        R"({"LocalFileKey": 18446744073709551615})",
        R"({"LocalFileKey": "7"})",
        R"({"LocalFileKey": 7, "CloudAccountFileKey": ""})",
        R"({"CloudPurchaseFileKey": 3})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        m_Log.clear();
        ASSERT_TRUE(eng::Files::WriteAtomic(path, text));
        EXPECT_FALSE(QXKey::LoadSettings(path));
        EXPECT_EQ(m_Log.size(), 1u);
        EXPECT_EQ(QXKey::LocalFileKey(), -123456789);
        EXPECT_EQ(QXKey::CloudAccountFileKey(), "acc");
    }
    EXPECT_FALSE(QXKey::LoadSettings(m_Dir / "absent.json"));

    ASSERT_TRUE(eng::Files::WriteAtomic(path, R"({"LocalFileKey": 2147483647})"));
    ASSERT_TRUE(QXKey::LoadSettings(path));
    EXPECT_EQ(QXKey::LocalFileKey(), 2147483647);
    EXPECT_EQ(QXKey::CloudPurchaseFileKey(), "pur");
}

} // namespace
