#pragma once

// App-level rules that several screens share.
class QXContentsLogic {
public:
    // A new account starts without the previous player's flags and stages in progress, and with the
    // rating prompt not yet shown.
    static void ResetLocalData();
};
