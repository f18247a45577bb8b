/*
 * Runs the loading screen: a pre-loading group with its own clips, and one replaceable loading
 * object chosen by type. SetLoadingType picks the prefab and ShowLoadingObject swaps it in; the
 * calls for animation, progress and intro background are then passed on to that object and do
 * nothing while there is none. While enabled, the screen is registered with the input helper. The
 * current screen is shared through ms_Instance.
 */
#include "ui/loading/QXUILoading.h"

#include "app/input/QXInputHelper.h"
#include "app/resources/QXPrefabComponent.h"
#include "app/resources/QXPrefabUtil.h"
#include "app/single/SGT.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/util/Random.h"
#include "meta/category/loading/QXLoadingCategory.h"
#include "tagdata/manager/QXTagManager.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/Widget.h"
#include "ui/loading/QXUILoadingObject.h"

#include <string>

namespace {

// Changes the parent, then resets the local position, rotation and scale, so the object lines up
// with its new parent; the quaternion takes w first, which makes this one no rotation.
void Attach(eng::Object& object, eng::Transform* parent) {
    eng::Transform& t = object.GetTransform();
    t.SetParent(parent, false);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

// Gives null when the tag manager or the category is absent or the category has another type, as
// dynamic_cast turns both a null and a mismatch into null. Callers must check the result.
const QXLoadingGroupData* GroupOf(QXLoadingGroupType type) {
    const QXTag::QXTagManager* tags = Module::SGT<QXTag::QXTagManager>::Instance();
    const auto* category = tags != nullptr
                               ? dynamic_cast<const QXLoadingCategory*>(tags->GetCategory("LoadingCategory"))
                               : nullptr;
    return category != nullptr ? category->Datas.Find(static_cast<int32_t>(type)) : nullptr;
}

} // namespace

QXUILoading* QXUILoading::Create() {
    QXUILoading* loading = QXPrefabComponent::InstantiateResource<QXUILoading>(TemplatePath);
    if (loading == nullptr) {
        return nullptr;
    }
    ms_Instance = loading;
    loading->m_OwnsInstance = true;
    return loading;
}

void QXUILoading::Describe(eng::Fields& fields) {
    fields("m_PreLoadingShowAnimationName", m_PreLoadingShowAnimationName);
    fields("m_PreLoadingHideAnimationName", m_PreLoadingHideAnimationName);
    fields("m_uiRoot", m_uiRoot);
    fields("m_WidgetAlpha", m_WidgetAlpha);
    fields("m_LoadingObjectParent", m_LoadingObjectParent);
    fields("m_PreLoadingGroup", m_PreLoadingGroup);
    fields("m_RuntimeLoadingGruop", m_RuntimeLoadingGruop);
    fields("m_PreLoadingAnimation", m_PreLoadingAnimation);
}

void QXUILoading::Awake() {
    ms_Instance = this;
}

void QXUILoading::OnEnable() {
    if (QXInputHelper* helper = Module::SGT<QXInputHelper>::Instance(); helper != nullptr) {
        // The helper is handed a plain pointer to this screen, so each registration needs the
        // matching Remove in OnDisable.
        helper->AddLast(this);
    }
}

void QXUILoading::OnDisable() {
    if (QXInputHelper* helper = Module::SGT<QXInputHelper>::Instance(); helper != nullptr) {
        helper->Remove(this);
    }
}

void QXUILoading::OnDestroy() {
    // Removes the screen from the input helper here too, so that no pointer to it stays behind
    // after destruction.
    OnDisable();
    // Resets the shared reference only while it still names this screen; a newer screen may have
    // replaced it in Awake or Create.
    if (m_OwnsInstance && ms_Instance == this) {
        ms_Instance.Reset();
    }
}

void QXUILoading::SetParent(eng::Transform* parent) {
    Attach(GetObject(), parent);
}

void QXUILoading::SetActive(bool active) {
    GetObject().SetActive(active);
}

bool QXUILoading::IsActive() const {
    return GetObject().ActiveSelf();
}

void QXUILoading::ResetWidgetAlpha() {
    if (m_WidgetAlpha) {
        m_WidgetAlpha->SetAlpha(1.0f);
    }
}

void QXUILoading::SetPreLoadingActive(bool active) {
    if (m_PreLoadingGroup) {
        m_PreLoadingGroup->SetActive(active);
    }
}

void QXUILoading::SetRuntimeLoadingActive(bool active) {
    if (m_RuntimeLoadingGruop) {
        m_RuntimeLoadingGruop->SetActive(active);
    }
}

void QXUILoading::PlayPreLoading(const std::string& clip) {
    // The group is shown for the hide clip as well, since the clip needs something visible to play
    // on. It stays active afterwards until SetPreLoadingActive(false) is called.
    SetPreLoadingActive(true);
    if (m_PreLoadingAnimation) {
        m_PreLoadingAnimation->Play(clip);
        // Applies the clip's pose right away, so that the group does not first appear in the pose
        // it was left in.
        m_PreLoadingAnimation->Sample();
    }
}

void QXUILoading::ShowPreLoading() {
    PlayPreLoading(m_PreLoadingShowAnimationName);
}

void QXUILoading::HidePreLoading() {
    PlayPreLoading(m_PreLoadingHideAnimationName);
}

// Without an animation the length is 0, so a caller that waits for it goes on at once; the hide
// duration works the same way.
float QXUILoading::GetPreLoadingShowDuration() const {
    return m_PreLoadingAnimation ? m_PreLoadingAnimation->Length(m_PreLoadingShowAnimationName) : 0.0f;
}

float QXUILoading::GetPreLoadingHideDuration() const {
    return m_PreLoadingAnimation ? m_PreLoadingAnimation->Length(m_PreLoadingHideAnimationName) : 0.0f;
}

void QXUILoading::SetLoadingType(QXLoadingGroupType type) {
    // Asking for the current type again keeps the object and only initialises its UI anew, so a
    // randomly picked screen is not drawn again.
    if (type == m_LoadingType) {
        if (m_LoadingObject) {
            m_LoadingObject->InitUI();
        }
        return;
    }
    m_LoadingType = type;
    switch (type) {
    case QXLoadingGroupType::Intro:
        ShowLoadingObject(LogoLoadingPath);
        // Intro uses the same prefab as Logo but without the progress display and the intro
        // background. These calls must follow ShowLoadingObject, because they act on the object it
        // has just put in place.
        HideLoadingProgress();
        SetActiveIntroBGGroup(false);
        break;
    case QXLoadingGroupType::Logo:
        ShowLoadingObject(LogoLoadingPath);
        ShowLoadingProgress();
        break;
    default:
        // The other types draw one record at random from their group. When the group is absent or
        // empty, or the record is null, the previous loading object stays on screen even though
        // the type has changed.
        if (const QXLoadingGroupData* group = GroupOf(type);
            group != nullptr && !group->LoadingDataList.empty()) {
            const int count = static_cast<int>(group->LoadingDataList.size());
            // The pick is used directly as an index: with 3 records it is 0, 1 or 2.
            const int pick = eng::Random::Range(0, count);
            const auto& record = group->LoadingDataList[static_cast<std::size_t>(pick)];
            if (record) {
                ShowLoadingObject(record->LoadingPrefab);
            }
        }
        break;
    }
}

void QXUILoading::DropLoadingObject() {
    if (QXUILoadingObject* current = m_LoadingObject.Get(); current != nullptr) {
        // Hidden before it is destroyed, so that it is out of sight before a successor appears,
        // even if the destruction takes effect later.
        current->GetObject().SetActive(false);
        eng::Destroy(&current->GetObject());
    }
    m_LoadingObject.Reset();
}

void QXUILoading::ShowLoadingObject(std::string_view path) {
    // The old object goes first, so if the new prefab cannot be made there is no loading object,
    // and the forwarding methods fall back to doing nothing, false or 0.
    DropLoadingObject();
    QXUILoadingObject* object = QXPrefabUtil::Instantiate<QXUILoadingObject>(path);
    if (object == nullptr) {
        return;
    }
    m_LoadingObject = object;
    // Placed under its parent before it is activated and initialised; without a dedicated parent
    // object it goes directly under this screen.
    Attach(object->GetObject(),
           m_LoadingObjectParent ? &m_LoadingObjectParent->GetTransform() : &GetTransform());
    object->SetActive(true);
    object->InitUI();
}

void QXUILoading::DestroyIntroLoadingObject() {
    if (m_LoadingType == QXLoadingGroupType::Logo || m_LoadingType == QXLoadingGroupType::Intro) {
        // Back to None, so that a later request for Logo or Intro builds a new object instead of
        // taking the same-type path with nothing to show. Other loading types are left untouched.
        m_LoadingType = QXLoadingGroupType::None;
        DropLoadingObject();
    }
}

// False tells the caller that there was no loading object to animate, and the matching duration is
// then 0.
bool QXUILoading::PlayShowAnimation() {
    return m_LoadingObject ? m_LoadingObject->PlayShowAnimation() : false;
}

float QXUILoading::GetShowAnimationDuration() const {
    return m_LoadingObject ? m_LoadingObject->GetShowAnimationDuration() : 0.0f;
}

bool QXUILoading::PlayHideAnimation() {
    return m_LoadingObject ? m_LoadingObject->PlayHideAnimation() : false;
}

float QXUILoading::GetHideAnimationDuration() const {
    return m_LoadingObject ? m_LoadingObject->GetHideAnimationDuration() : 0.0f;
}

void QXUILoading::SetActiveIntroBGGroup(bool active) {
    if (m_LoadingObject) {
        m_LoadingObject->SetActiveIntroBGGroup(active);
    }
}

void QXUILoading::ShowLoadingProgress() {
    if (m_LoadingObject) {
        m_LoadingObject->ShowLoadingProgress();
    }
}

void QXUILoading::HideLoadingProgress() {
    if (m_LoadingObject) {
        m_LoadingObject->HideLoadingProgress();
    }
}

void QXUILoading::SetLoadingProgress(float value) {
    if (m_LoadingObject) {
        m_LoadingObject->SetLoadingProgress(value);
    }
}

int QXUILoading::GetActiveRootHeight() const {
    return m_uiRoot ? m_uiRoot->ActiveHeight() : 0;
}

bool QXUILoading::OnInputEvent(EventCode code) {
    // Gives false only for Escape on an inactive screen; other codes give true whether or not the
    // screen is active.
    return code != EventCode::Escape || GetObject().ActiveSelf();
}
