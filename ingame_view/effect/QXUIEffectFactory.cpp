/*
 * Hands out screen effects by type, reusing a pooled one first and cloning the type's template
 * otherwise. GetEffect runs the whole path: TakeEffect finds or builds the effect, a cast checks
 * its class, and then either Present shows it or Refuse hides it again. Initialize must come
 * first, since the path table, the depth parents and the sound system are set there and dropped in
 * Release. Failures end in null and go through ReportOnce, except a template that does not build.
 */
#include "ingame_view/effect/QXUIEffectFactory.h"

#include "app/debug/QXDebug.h"
#include "app/resources/QXResourceCache.h"
#include "app/single/QXTypeName.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame_view/effect/QXUIEffectCache.h"
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroy.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/sound/QXIngameSoundSystem.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kTableRoom = 50;

// Parents are held as objects, and ParentOf turns them back into transforms; a null transform
// becomes an empty reference.
eng::Object* ObjectOf(eng::Transform* transform) {
    return transform != nullptr ? &transform->GetObject() : nullptr;
}

} // namespace

void QXUIEffectFactory::Initialize(QXIngameSoundSystem* soundSystem, eng::Camera* camera,
                                   eng::Transform* lowDepthParent, eng::Transform* mediumDepthParent,
                                   eng::Transform* highDepthParent, eng::Component* taskHost) {
    m_SoundSystem = soundSystem;
    m_Camera = camera;
    m_LowDepthParent = ObjectOf(lowDepthParent);
    m_MediumDepthParent = ObjectOf(mediumDepthParent);
    m_HighDepthParent = ObjectOf(highDepthParent);
    m_TaskHost = taskHost;
    // A fresh start may report each failing type again.
    m_ReportedTypes.clear();
    if (!m_EffectPathTable) {
        m_EffectPathTable.emplace();
        m_EffectPathTable->reserve(kTableRoom);
    }
    // On a repeated Initialize these two calls change nothing, because the types are already in
    // the kept table.
    RegisterEffectPath(QXUIEffectType::BlockDestroyed, BlockDestroyPath);
    RegisterEffectPath(QXUIEffectType::FireWorks, FireWorksPath);
}

void QXUIEffectFactory::Release() {
    m_EffectPathTable.reset();
    // The tasks are stopped while the host is still referenced; after the resets below there would
    // be nothing to stop them through.
    if (m_TaskHost) {
        m_TaskHost->StopAllTasks();
    }
    m_SoundSystem.Reset();
    m_Camera.Reset();
    m_LowDepthParent.Reset();
    m_MediumDepthParent.Reset();
    m_HighDepthParent.Reset();
    m_TaskHost.Reset();
    m_ReportedTypes.clear();
}

// The first path for a type wins, as try_emplace leaves an existing entry alone. Before Initialize
// and after Release there is no table, so nothing is registered.
bool QXUIEffectFactory::RegisterEffectPath(QXUIEffectType type, std::string path) {
    if (!m_EffectPathTable) {
        return false;
    }
    return m_EffectPathTable->try_emplace(static_cast<int>(type), std::move(path)).second;
}

bool QXUIEffectFactory::ShowFireworks(glm::vec2 worldPosition) {
    // Effects switched off by the debug property count as success, so false is left to mean that
    // no effect could be taken.
    if (QXGamePropertyData::GetOrDefault().m_DebugDisableEffect) {
        return true;
    }
    auto* fireworks = GetEffect<QXUIEffect_SimpleDestroy>(QXUIEffectType::FireWorks);
    if (fireworks == nullptr) {
        return false;
    }
    // Placed after GetEffect has put it under its depth parent, so the world position is set under
    // the final parent.
    fireworks->SetWorldPosition(glm::vec3(worldPosition, 0.0f));
    return true;
}

void QXUIEffectFactory::PlayEffectSound(QXIngameSoundType type) {
    if (m_SoundSystem) {
        m_SoundSystem->PlaySound(type);
    }
}

// The pool is asked before the path table, so a pooled effect needs no template lookup.
QXUIEffect* QXUIEffectFactory::TakeEffect(QXUIEffectType type) {
    if (QXUIEffect* pooled = QXUIEffectCache::Dequeue(type); pooled != nullptr) {
        return pooled;
    }
    return CreateEffect(type);
}

QXUIEffect* QXUIEffectFactory::CreateEffect(QXUIEffectType type) {
    if (!m_EffectPathTable || !m_EffectPathTable->contains(static_cast<int>(type))) {
        ReportOnce(type, "has no template");
        return nullptr;
    }
    const std::string& path = m_EffectPathTable->at(static_cast<int>(type));
    const std::shared_ptr<eng::ObjectTemplate> source = QXResourceCache::Load<eng::ObjectTemplate>(path);
    if (!source) {
        ReportOnce(type, "has no template at \"" + path + "\"");
        return nullptr;
    }
    // A template that does not build is reported by the engine.
    eng::Object* clone = eng::Instantiate(*source);
    if (clone == nullptr) {
        return nullptr;
    }
    QXUIEffect* effect = clone->GetComponent<QXUIEffect>();
    if (effect == nullptr) {
        // The clone already exists at this point, so it is destroyed here rather than left behind
        // without an owner.
        eng::DestroyNow(clone);
        ReportOnce(type, "has a template without an effect at \"" + path + "\"");
        return nullptr;
    }
    // Only a new clone is initialised with its type here; one from the pool skips this step.
    effect->Initialize(type);
    return effect;
}

// Handles an effect of the wrong class, which was taken but never presented, so it has not been
// moved to a HUD parent.
void QXUIEffectFactory::Refuse(QXUIEffectType type, QXUIEffect& effect, const std::type_info& wanted) {
    // Back to the pool as it came: hidden, never shown to the player.
    effect.SetActive(false);
    ReportOnce(type, "is not a " + Module::ShortTypeName(wanted));
}

// Activation comes last, so the effect has its parent and sorting order before it shows. The base
// order is read on each call, so a change to it reaches an effect the next time it is presented.
void QXUIEffectFactory::Present(QXUIEffect& effect) {
    effect.SetParent(ParentOf(effect.GetDepthType()));
    effect.UpdateSortingOrder(m_BaseSortingOrder);
    effect.SetActive(true);
}

// Gives null both for a depth outside the three and for a parent that is unset or gone.
eng::Transform* QXUIEffectFactory::ParentOf(QXUIEffectDepthType depth) const {
    const eng::Ref<eng::Object>* parent = nullptr;
    switch (depth) {
    case QXUIEffectDepthType::Low:
        parent = &m_LowDepthParent;
        break;
    case QXUIEffectDepthType::Medium:
        parent = &m_MediumDepthParent;
        break;
    case QXUIEffectDepthType::High:
        parent = &m_HighDepthParent;
        break;
    default:
        return nullptr;
    }
    return *parent ? &(*parent)->GetTransform() : nullptr;
}

// The key is the type alone, not the reason. If type 1 first fails to load and later turns out to
// be the wrong class, only the first message is logged until Initialize or Release clears the
// list.
void QXUIEffectFactory::ReportOnce(QXUIEffectType type, std::string_view what) {
    const int key = static_cast<int>(type);
    if (std::find(m_ReportedTypes.begin(), m_ReportedTypes.end(), key) != m_ReportedTypes.end()) {
        return;
    }
    m_ReportedTypes.push_back(key);
    std::string text = "effect type ";
    text += std::to_string(key);
    text += ' ';
    text += what;
    QXDebug::LogError(text);
}
