#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <cstdint>
#include <functional>

class QXPlayerInvenItemData;

namespace tk {
class Label;
class Sprite;
} // namespace tk

// A buff item button: buy it while none is held, shows how many are held, or
// that one is in use.
class QXUICommonBuffItem : public QXUIHudWidget {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UICommonBuffItem";
    using ClickAction = std::function<void(QXUICommonBuffItem&)>;

    static QXUICommonBuffItem* Create();

    void Describe(eng::Fields& fields) override;
    void OnDestroy() override { m_ClickAction = nullptr; }

    void Initialize(ClickAction click) { m_ClickAction = std::move(click); }
    // The entry stays the inventory's; the item shows what it holds now.
    void Set(const QXPlayerInvenItemData* entry);
    void UpdateUIState();
    // Only with one held.
    void Use();
    void UnUse();
    void ResetUI() {}
    void OnClickItem();

    std::uint32_t BuffID() const { return m_BuffID; }
    bool IsUse() const { return m_IsUse; }
    bool IsExistitem() const { return m_Count > 0; }

private:
    void UpdateGroups();

    eng::Ref<tk::Sprite> m_IconSprite;
    eng::Ref<eng::Object> m_BuyGroup;
    eng::Ref<eng::Object> m_CountGroup;
    eng::Ref<eng::Object> m_UseGroup;
    eng::Ref<tk::Label> m_CountLabel;

    std::uint32_t m_BuffID = 0;
    bool m_IsUse = false;
    int m_Count = 0;
    const QXPlayerInvenItemData* m_Entry = nullptr;
    ClickAction m_ClickAction;
};
