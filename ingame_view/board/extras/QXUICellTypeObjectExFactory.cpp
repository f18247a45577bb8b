/*
 * Picks the template path for a kind and instantiates it. A new kind needs its own path and case
 * here; until then it falls to the default and Create returns null.
 */
#include "ingame_view/board/extras/QXUICellTypeObjectExFactory.h"

#include "app/resources/QXPrefabComponent.h"
#include "ingame_view/board/extras/QXUICellTypeObjectEx.h"

QXUICellTypeObjectEx* QXUICellTypeObjectExFactory::Create(QXUICellTypeObjectExType type) {
    switch (type) {
    case QXUICellTypeObjectExType::TutorialLocker:
        return CreateFromPath(TutorialLockerPath);
    default:
        return nullptr;
    }
}

QXUICellTypeObjectEx* QXUICellTypeObjectExFactory::CreateFromPath(std::string_view path) {
    return QXPrefabComponent::InstantiateResource<QXUICellTypeObjectEx>(path);
}
