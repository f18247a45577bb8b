#pragma once

// Where the root framework makes and drops the services that have not landed
// yet: game services, purchases, the online check, ads and the music
// rotation. Each does nothing until its service arrives and takes its place
// here; the boot keeps its steps, and so its frames, meanwhile.
class QXPendingServices {
public:
    static void CreateGameCenterManager() {}
    static void ReleaseGameCenterManager() {}
    static void CreateIAPManager() {}
    static void DestroyIAPManager() {}
    static void CreateOnlineChecker() {}
    static void CreateAdsManager() {}
    static void ReleaseAdsManager() {}
    static void InitializeBGM() {}
    static void UpdateBGM() {}
    static void ReleaseBGM() {}
    static void FreeFieldMain() {}
};
