#pragma once

#include "ingame_view/board/extras/QXUICellTypeObjectExType.h"

#include <string_view>

class QXUICellTypeObjectEx;

// Makes the extra object of a kind from its template.
class QXUICellTypeObjectExFactory {
public:
    static constexpr const char* TutorialLockerPath = "Prefab/UI/Ingame/CellEx/UICellTypeEx_TutorialLocker";

    // None for a kind without a template.
    static QXUICellTypeObjectEx* Create(QXUICellTypeObjectExType type);
    // None, with a log line, when the template is missing or carries no extra object.
    static QXUICellTypeObjectEx* CreateFromPath(std::string_view path);
};
