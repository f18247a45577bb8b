/*
 * Checks that opening the app's settings page here leaves one log line naming the call, and
 * returns.
 */
#include "platform/device/QXAndroidJNI.h"

#include "tests/support/TempDataDir.h"

namespace {

class DeviceServicesTest : public TempDataDirTest {};

TEST_F(DeviceServicesTest, WithoutASettingsPageTheShortcutLogsAndReturns) {
    QXAndroidJNI::OpenAppSettings();
    ASSERT_EQ(m_Log.size(), 1u);
    EXPECT_NE(m_Log[0].find("OpenAppSettings"), std::string::npos);
}

} // namespace
