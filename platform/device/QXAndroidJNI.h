#pragma once

// Calls into the phone's system.
class QXAndroidJNI {
public:
    // The system settings page of the application. A desktop has none; the call
    // is logged and returns.
    static void OpenAppSettings();
};
