#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ingame_view/board/extras/QXUICellTypeObjectEx.h"
#include "ingame_view/board/extras/QXUICellTypeObjectExType.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Object;
class Transform;
} // namespace eng

// Holds the extra objects shown on one cell, at most one per kind, made the
// first time their kind shows.
class QXUICellObjectEx : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UICellObjectEx";
    static constexpr std::size_t ms_InitialCapacity = 4;

    QXUICellObjectEx();

    // None, with a log line, when the template is missing.
    static QXUICellObjectEx* Create();

    void Describe(eng::Fields& fields) override;

    bool Initialize();
    // Kept hidden for reuse while tile looks are cached, destroyed otherwise.
    void Clear();
    // Made when missing; shown, lifted and reset again every time.
    void ShowCellTypeObjectType(QXUICellTypeObjectExType type);
    void HideCellTypeObjectType(QXUICellTypeObjectExType type);
    bool IsShowCellTypeObjectType(QXUICellTypeObjectExType type) const;
    QXUICellTypeObjectEx* GetCellTypeObject(QXUICellTypeObjectExType type) const;
    template <typename T> T* GetCellTypeObject(QXUICellTypeObjectExType type) const {
        return dynamic_cast<T*>(GetCellTypeObject(type));
    }
    void SetActiveHighDepth(bool active);
    void ReturnParentAll();

    // Under the parent with a reset local pose.
    void SetParent(eng::Transform* parent);
    void SetActive(bool active);
    void SetName(std::string name);
    void SetLocalPosition(float x, float y);

private:
    eng::Ref<eng::Object> m_CellTypeObjectParent;
    std::vector<eng::Ref<QXUICellTypeObjectEx>> m_CellTypeObjectList;
};
