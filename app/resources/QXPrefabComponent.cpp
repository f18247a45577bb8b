/*
 * Holds the parts of template cloning that need no type parameter: the load and the two logged
 * failures.
 */
#include "app/resources/QXPrefabComponent.h"

#include "app/resources/QXResources.h"
#include "app/single/QXTypeName.h"
#include "engine/io/Log.h"
#include "engine/templates/ObjectTemplate.h"

#include <string>

std::shared_ptr<eng::ObjectTemplate> QXPrefabComponent::LoadResource(std::string_view path) {
    return QXResources::Load<eng::ObjectTemplate>(path);
}

// The null result makes Take skip Discard, so a failed load is logged once here.
eng::Object* QXPrefabComponent::Missing(std::string_view path) {
    std::string text = "no object template at \"";
    text += path;
    text += "\"";
    eng::Log::Error(text);
    return nullptr;
}

// Take calls this only with a non-null clone.
void QXPrefabComponent::Discard(eng::Object* clone, std::string_view path, const std::type_info& wanted) {
    std::string text = "the template \"";
    text += path;
    text += "\" holds no ";
    text += Module::ShortTypeName(wanted);
    eng::Log::Error(text);
    eng::DestroyNow(clone);
}
