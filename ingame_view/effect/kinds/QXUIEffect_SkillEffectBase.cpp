/*
 * Shows the direction objects that a staging step lists by path. Set switches off what the
 * previous step showed, then takes each object from m_DirectObjects or makes it, so that list
 * grows by new paths and is not emptied here.
 */
#include "ingame_view/effect/kinds/QXUIEffect_SkillEffectBase.h"

#include "app/resources/QXPrefabUtil.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "ingame_view/hud/widgets/QXUISkillDirectObject.h"
#include "puzzle/tables/skill/QXSkillDirectSequenceInfoData.h"

void QXUIEffect_SkillEffectBase::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_SkillDirectObjectParent", m_SkillDirectObjectParent);
}

void QXUIEffect_SkillEffectBase::Set(const QXSkillDirectSequenceInfoData& info, float duration) {
    m_Time = duration;
    // Objects are kept between steps, so one that this step does not name would stay visible
    // without this.
    OnDeactivate();
    for (const std::string& path : info.m_SkillDirectObjectPrefabList) {
        if (QXUISkillDirectObject* object = FindOrMake(path); object != nullptr) {
            object->SetActive(true);
            object->SetSortingOrder(GetSortingOrder());
        }
    }
}

void QXUIEffect_SkillEffectBase::OnDeactivate() {
    for (const eng::Ref<QXUISkillDirectObject>& object : m_DirectObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

QXUISkillDirectObject* QXUIEffect_SkillEffectBase::FindOrMake(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    // The stored path is the key, so a path listed twice gives the same object.
    for (const eng::Ref<QXUISkillDirectObject>& object : m_DirectObjects) {
        if (object && object->Path() == path) {
            return object.Get();
        }
    }
    QXUISkillDirectObject* made = QXPrefabUtil::Instantiate<QXUISkillDirectObject>(path);
    if (made == nullptr) {
        return nullptr;
    }
    // Later searches compare this path; without it the object would be made again on each Set.
    made->SetPath(path);
    made->SetParent(m_SkillDirectObjectParent ? &m_SkillDirectObjectParent->GetTransform() : nullptr);
    made->Initialize();
    m_DirectObjects.emplace_back(made);
    return made;
}
