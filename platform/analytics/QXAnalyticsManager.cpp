/*
 * Creates analytics sinks, keeps references to them in a list and passes calls to those still
 * alive. Each sink is a component on an engine object of its own, which can be destroyed apart
 * from the manager, so both loops test a reference before using it. A sink is initialized before
 * it joins the list, so ForEach does not reach one that has not been set up.
 */
#include "platform/analytics/QXAnalyticsManager.h"

#include "engine/core/Object.h"
#include "platform/analytics/QXAnalytics_Local.h"

const std::vector<QXAnalytics::AnalyticsType>& QXAnalyticsManager::DefaultTypes() {
    // The phone's two services have no client on the desktop; the local kind
    // stands in their place.
    static const std::vector<QXAnalytics::AnalyticsType> types = {QXAnalytics::AnalyticsType::Local};
    return types;
}

QXAnalytics_Object* QXAnalyticsManager::AddAnalytics(QXAnalytics::AnalyticsType type,
                                                     const QXAnalytics::Options& options) {
    switch (type) {
    case QXAnalytics::AnalyticsType::Local:
        return AddAnalytics("QXAnalytics_Local", std::make_unique<QXAnalytics_Local>(), options);
    default:
        return nullptr;
    }
}

QXAnalytics_Object* QXAnalyticsManager::AddAnalytics(std::string name,
                                                     std::unique_ptr<QXAnalytics_Object> sink,
                                                     const QXAnalytics::Options& options) {
    eng::Object* object = eng::Object::Create(std::move(name));
    object->SetKeepAcrossScenes(true);
    // Ownership of the sink moves into the object, so from here on it is reached through the
    // returned pointer.
    auto* added = static_cast<QXAnalytics_Object*>(object->AddComponent(std::move(sink)));
    added->Initialize(options);
    m_List.emplace_back(added);
    return added;
}

void QXAnalyticsManager::Release() {
    // The service objects have no other user once the list lets go of them.
    for (eng::Ref<QXAnalytics_Object>& sink : m_List) {
        if (QXAnalytics_Object* live = sink.Get(); live != nullptr) {
            // The whole object goes, not just the component, because AddAnalytics made it for this
            // sink alone.
            eng::DestroyNow(&live->GetObject());
        }
    }
    m_List.clear();
}

void QXAnalyticsManager::ForEach(const std::function<void(QXAnalytics_Object&)>& call) const {
    // The callback must not add sinks or call Release, since either would change the list during
    // the loop.
    for (const eng::Ref<QXAnalytics_Object>& sink : m_List) {
        if (QXAnalytics_Object* live = sink.Get(); live != nullptr) {
            call(*live);
        }
    }
}
