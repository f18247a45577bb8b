/*
 * Static entry points that bring the tracker manager up and down.
 */
#pragma once

class QXTracker {
public:
    static bool Initialize();
    static void Release();
};
