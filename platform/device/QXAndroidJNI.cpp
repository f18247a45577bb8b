/*
 * The request ends in a log line, with no result for the caller to test.
 */
#include "platform/device/QXAndroidJNI.h"

#include "app/debug/QXDebug.h"

void QXAndroidJNI::OpenAppSettings() {
    QXDebug::Log("OpenAppSettings: this system has no settings page for the application");
}
