/*
 * Declares the loading screen as a component that also receives input events and is reached
 * through one static reference. Its state is a set of references to the root, the alpha widget,
 * the two groups and the pre-loading animation, plus the current loading type and its loading
 * object. Callers use the public calls for cover, type, animation and progress, while clip
 * playback and the swapping of loading objects stay private.
 */
#pragma once

#include "app/input/QXInputEventReciver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/loading/QXLoadingGroupType.h"

#include <string>
#include <string_view>

namespace eng {
class AnimationPlayer;
class Transform;
} // namespace eng
namespace tk {
class Root;
class Widget;
} // namespace tk
// A declaration is enough here because the class is used only through a reference and a pointer;
// code that calls its methods needs the full header.
class QXUILoadingObject;

// The app's one loading screen: a short cover at the start of a change, a
// group shown while loading runs, and the visuals of the current loading kind.
// While shown it keeps the back key from the screens below.
class QXUILoading : public eng::Component, public QXInputEventReciver {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Loading/UILoading";
    static constexpr const char* LogoLoadingPath = "Prefab/UI/Loading/Intro/LogoLoadingObject";

    static QXUILoading* Create();
    // Null until an instance has been stored, since the reference starts empty.
    static QXUILoading* Get() { return ms_Instance.Get(); }

    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Succeeds without doing any work, so true says nothing about whether the widgets are bound.
    bool Initialize() { return true; }
    void Release() {}
    void SetParent(eng::Transform* parent);
    void SetActive(bool active);
    bool IsActive() const;
    void ResetWidgetAlpha();
    void SetPreLoadingActive(bool active);
    void SetRuntimeLoadingActive(bool active);
    void ShowPreLoading();
    void HidePreLoading();
    float GetPreLoadingShowDuration() const;
    float GetPreLoadingHideDuration() const;
    void SetLoadingType(QXLoadingGroupType type);
    QXLoadingGroupType LoadingType() const { return m_LoadingType; }
    // Null as long as no loading object is held, which is also the state the screen starts in.
    QXUILoadingObject* LoadingObject() const { return m_LoadingObject.Get(); }
    void DestroyIntroLoadingObject();

    bool PlayShowAnimation();
    float GetShowAnimationDuration() const;
    bool PlayHideAnimation();
    float GetHideAnimationDuration() const;
    void SetActiveIntroBGGroup(bool active);
    void ShowLoadingProgress();
    void HideLoadingProgress();
    void SetLoadingProgress(float value);
    int GetActiveRootHeight() const;

    bool OnInputEvent(EventCode code) override;

private:
    void PlayPreLoading(const std::string& clip);
    void ShowLoadingObject(std::string_view path);
    void DropLoadingObject();

    static inline eng::Ref<QXUILoading> ms_Instance;

    std::string m_PreLoadingShowAnimationName;
    std::string m_PreLoadingHideAnimationName;
    eng::Ref<tk::Root> m_uiRoot;
    eng::Ref<tk::Widget> m_WidgetAlpha;
    eng::Ref<eng::Object> m_LoadingObjectParent;
    eng::Ref<eng::Object> m_PreLoadingGroup;
    eng::Ref<eng::Object> m_RuntimeLoadingGruop;
    eng::Ref<eng::AnimationPlayer> m_PreLoadingAnimation;

    // Starts as None, in step with the empty loading object reference below.
    QXLoadingGroupType m_LoadingType = QXLoadingGroupType::None;
    eng::Ref<QXUILoadingObject> m_LoadingObject;
    bool m_OwnsInstance = false;
};
