/*
 * Separates the load process from any concrete loading screen, so that it can drive the game's
 * screen through an adapter or another one that a factory supplies.
 */
#pragma once

namespace eng {
class Object;
}

// The calls the load process makes of the loading screen.
class IQXUILoading {
public:
    virtual ~IQXUILoading() = default;

    // The load process keeps this object across scenes and stops using the interface pointer once
    // the object is gone.
    virtual eng::Object& LoadingScreenObject() = 0;
    virtual bool Initialize() = 0;
    virtual void SetLoadingTypeLogo() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void ResetWidgetAlpha() = 0;
    virtual void SetRuntimeLoadingActive(bool active) = 0;
    virtual void SetPreLoadingActive(bool active) = 0;
    virtual void ShowPreLoading() = 0;
    virtual void HidePreLoading() = 0;
    virtual void DestroyIntroLoadingObject() = 0;
    virtual bool PlayShowAnimation() = 0;
    virtual bool PlayHideAnimation() = 0;
    virtual float GetShowAnimationDuration() = 0;
    virtual float GetHideAnimationDuration() = 0;
    virtual float GetPreLoadingShowDuration() = 0;
    virtual float GetPreLoadingHideDuration() = 0;
    virtual void SetActiveIntroBGGroup(bool active) = 0;
};
