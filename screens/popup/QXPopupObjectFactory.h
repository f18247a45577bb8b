#pragma once

#include "screens/popup/QXPopupType.h"

#include <array>
#include <string_view>

class QXPopupObject;

// Makes the popup object of a type from its object template.
class QXPopupObjectFactory {
public:
    QXPopupObjectFactory() { Initialize(); }

    // Empty for a type that cannot be opened.
    std::string_view GetTemplatePath(QXPopupType type) const;
    // A new, inactive clone of the type's template; null, with a log line, when
    // the template does not load or holds no popup object.
    QXPopupObject* Create(QXPopupType type) const;
    static QXPopupObject* CreateFromPath(std::string_view path);

private:
    void Initialize();
    void FillTemplatePaths();

    std::array<std::string_view, static_cast<std::size_t>(QXPopupType::MaxCount)> m_TemplatePaths{};
};
