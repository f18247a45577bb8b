#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <glm/glm.hpp>

namespace eng {
class Transform;
}
namespace tk {
class Root;
class UICamera;
} // namespace tk

class QXUIFade;

// The app's one UI root: the toolkit root and camera, a parent for every layer
// of the UI, and the fades that cover scene changes.
class QXUIRoot : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/UI Root";
    static constexpr const char* ObjectName = "UI Root";

    // Clones the template and holds its root as the single instance; none, with
    // a log line, when the template is missing or has no root component.
    static QXUIRoot* Create();
    static QXUIRoot* Get() { return ms_Instance.Get(); }
    // Forgets the instance; its object stays.
    static void FreeInstance() { ms_Instance.Reset(); }

    static void FadeIn(int fadeType, std::function<void()> callback);
    static void FadeOut(int fadeType);
    // How much taller than the design the content is, as a ratio and in content units.
    static float GetResolutionHeightMulFactor();
    static float GetResolutionHeightGap();

    void Describe(eng::Fields& fields) override;
    void Start() override;

    tk::Root* UIRoot() const { return m_UIRoot.Get(); }
    tk::UICamera* UICamera() const { return m_UICamera.Get(); }
    eng::Transform* UIParent() const { return Parent(m_UIParent); }
    eng::Transform* TitleParent() const { return Parent(m_TitleParent); }
    eng::Transform* FieldUIParent() const { return Parent(m_FieldParent); }
    eng::Transform* IngameParent() const { return Parent(m_IngameParent); }
    eng::Transform* PopupParent() const { return Parent(m_PopupParent); }
    eng::Transform* TutorialParent() const { return Parent(m_TutorialParent); }
    eng::Transform* CacheParent() const { return Parent(m_CacheParent); }
    eng::Transform* ViewPortTopLeft() const { return Parent(m_ViewPortTopLeft); }
    eng::Transform* ViewPortBottomRight() const { return Parent(m_ViewPortBottomRight); }
    QXUIFade* UIFade() const { return m_UIFade.Get(); }

private:
    static eng::Transform* Parent(const eng::Ref<eng::Object>& object);

    static inline eng::Ref<QXUIRoot> ms_Instance;

    glm::vec3 m_LocalPosition{0.0f, 1000.0f, 0.0f};
    eng::Ref<tk::Root> m_UIRoot;
    eng::Ref<tk::UICamera> m_UICamera;
    eng::Ref<eng::Object> m_UIParent;
    eng::Ref<eng::Object> m_TitleParent;
    eng::Ref<eng::Object> m_FieldParent;
    eng::Ref<eng::Object> m_IngameParent;
    eng::Ref<eng::Object> m_PopupParent;
    eng::Ref<eng::Object> m_TutorialParent;
    eng::Ref<eng::Object> m_CacheParent;
    eng::Ref<QXUIFade> m_UIFade;
    eng::Ref<eng::Object> m_ViewPortTopLeft;
    eng::Ref<eng::Object> m_ViewPortBottomRight;
};
