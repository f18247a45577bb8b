#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/block/QXUIBlockObjectType.h"
#include "puzzle/stage/QXUIBLockAnimationState.h"

#include <vector>

class QXUIBlockObject;

namespace eng {
class Object;
}

// The tile looks of one holder (a tile view, a cell's hint, a preview item):
// at most one look per kind, made on first use and kept until destroyed.
class QXUIBlockObjectManager {
public:
    QXUIBlockObjectManager();

    void Initialize(eng::Object* parent);
    eng::Object* GetParent() const { return m_Parent.Get(); }

    // Type None does nothing. With the variant allowed a new look takes the
    // other dressing half of the time.
    void ShowBlockObject(QXUIBlockObjectType type, bool asHint, bool allowVariant);
    QXUIBlockObject* CreateBlockObject(QXUIBlockObjectType type, bool asHint, bool allowVariant);
    QXUIBlockObject* GetBlockObject(QXUIBlockObjectType type) const;
    // None when the look is not a T.
    template <typename T> T* GetBlockObject(QXUIBlockObjectType type) const {
        return dynamic_cast<T*>(GetBlockObject(type));
    }
    void HideBlockObject(QXUIBlockObjectType type);
    bool IsActiveBlockObject(QXUIBlockObjectType type) const;
    // Every look whose type lies in [from, to] but the kept one.
    void HideBlockObjectExcludeTypeInRange(QXUIBlockObjectType keep, QXUIBlockObjectType from,
                                           QXUIBlockObjectType to);
    void HideBlockObjectAll();
    // Only hides them while the tile property keeps looks for reuse.
    void DestroyBlockObjectAll();
    void Reset();

    void DeactiveGrayModeAll();
    void StopAnimAll();
    void ResetAnimInfoAll();
    // These touch the shown looks only.
    void ActiveGrayModeAll();
    void ModSpriteDepthAll(int delta);
    void ResetSpriteDepthAll();
    void SetAlphaAll(float alpha);
    void SetSpriteSizeAll(int size);
    void PlayAnimationAll(QXUIBLockAnimationState state, float speed, bool restart);
    // 0 when no shown look has the state's clip.
    float GetAnimationLengthMax(QXUIBLockAnimationState state) const;

    std::size_t Count() const { return m_BlockObjectList.size(); }

private:
    static constexpr std::size_t ms_ListCapacity = 4;

    template <typename Call> void ForEach(Call call) const;
    template <typename Call> void ForEachActive(Call call) const;

    eng::Ref<eng::Object> m_Parent;
    std::vector<eng::Ref<QXUIBlockObject>> m_BlockObjectList;
};
