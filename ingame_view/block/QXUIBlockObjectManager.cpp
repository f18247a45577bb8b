/*
 * Keeps the looks of one holder in a list and switches between them by type. Showing a type reuses
 * the look already in the list or creates, parents and initializes a new one. Hidden looks stay
 * listed, so a later show only has to reactivate and reset them. The group operations go through
 * ForEach, which skips empty references, or ForEachActive, which also skips looks whose active
 * flag is off. Initialize has to come before the first show, because the parent is used only when
 * a look is created.
 */
#include "ingame_view/block/QXUIBlockObjectManager.h"

#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/util/Random.h"
#include "ingame_view/block/QXUIBlockObject.h"
#include "ingame_view/block/QXUIBlockObjectFactory.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "puzzle/stage/QXBlockPropertyData.h"

#include <algorithm>

namespace {

bool InRange(QXUIBlockObjectType type, QXUIBlockObjectType from, QXUIBlockObjectType to) {
    return type >= from && type <= to;
}

// Without property data the answer is no, so looks are destroyed instead of kept.
bool KeepsLooksForReuse() {
    const QXBlockPropertyData* property = Module::SGT<QXBlockPropertyData>::Instance();
    return property != nullptr && property->GetUIBlockObjectCache();
}

} // namespace

QXUIBlockObjectManager::QXUIBlockObjectManager() {
    m_BlockObjectList.reserve(ms_ListCapacity);
}

void QXUIBlockObjectManager::Initialize(eng::Object* parent) {
    m_Parent = eng::Ref<eng::Object>(parent);
}

// The call must not add or remove looks: that could invalidate the iterators of this loop over
// m_BlockObjectList.
template <typename Call> void QXUIBlockObjectManager::ForEach(Call call) const {
    for (const eng::Ref<QXUIBlockObject>& look : m_BlockObjectList) {
        if (QXUIBlockObject* l = look.Get()) {
            call(*l);
        }
    }
}

template <typename Call> void QXUIBlockObjectManager::ForEachActive(Call call) const {
    ForEach([&call](QXUIBlockObject& look) {
        if (look.IsActive()) {
            call(look);
        }
    });
}

void QXUIBlockObjectManager::ShowBlockObject(QXUIBlockObjectType type, bool asHint, bool allowVariant) {
    if (type == QXUIBlockObjectType::None) {
        return;
    }
    QXUIBlockObject* look = GetBlockObject(type);
    if (look == nullptr) {
        look = CreateBlockObject(type, asHint, allowVariant);
    }
    // A look created just above starts with its active flag on and was already reset by
    // Initialzie, so only a hidden one is reset here. A look that is already shown is left as it
    // is.
    if (look != nullptr && !look->IsActive()) {
        look->SetActive(true);
        look->ResetInfo();
        look->ResetSpriteDepth();
    }
}

QXUIBlockObject* QXUIBlockObjectManager::CreateBlockObject(QXUIBlockObjectType type, bool asHint,
                                                           bool allowVariant) {
    // The draw happens only when the variant is allowed: 0.3 gives the normal dressing, 0.7 the
    // other. The result sticks while the look stays in the list, since later shows find it by type
    // alone.
    const bool variantB = allowVariant && eng::Random::Value() >= 0.5f;
    QXUIBlockObject* look = variantB ? QXUIBlockObjectFactory::CreateBlockObjectVariantB(type)
                                     : QXUIBlockObjectFactory::CreateBlockObject(type);
    if (look == nullptr) {
        return nullptr;
    }
    look->SetParent(m_Parent.Get());
    // Has to precede Initialzie, which makes the hint part only for a look already flagged.
    if (asHint) {
        look->SetIsHintObject(true);
    }
    look->Initialzie();
    m_BlockObjectList.emplace_back(look);
    return look;
}

// Finds hidden looks too; the first match wins.
QXUIBlockObject* QXUIBlockObjectManager::GetBlockObject(QXUIBlockObjectType type) const {
    for (const eng::Ref<QXUIBlockObject>& look : m_BlockObjectList) {
        if (QXUIBlockObject* l = look.Get(); l != nullptr && l->BlockObjectType() == type) {
            return l;
        }
    }
    return nullptr;
}

void QXUIBlockObjectManager::HideBlockObject(QXUIBlockObjectType type) {
    if (QXUIBlockObject* look = GetBlockObject(type)) {
        look->SetActive(false);
    }
}

bool QXUIBlockObjectManager::IsActiveBlockObject(QXUIBlockObjectType type) const {
    const QXUIBlockObject* look = GetBlockObject(type);
    return look != nullptr && look->IsActive();
}

void QXUIBlockObjectManager::HideBlockObjectExcludeTypeInRange(QXUIBlockObjectType keep,
                                                               QXUIBlockObjectType from,
                                                               QXUIBlockObjectType to) {
    // With keep T_003 and the range T_001 to T_024, T_005 is hidden, while T_003 and the prop
    // looks stay as they are. The kept look is not switched on here.
    ForEach([&](QXUIBlockObject& look) {
        const QXUIBlockObjectType type = look.BlockObjectType();
        if (type != keep && InRange(type, from, to)) {
            look.SetActive(false);
        }
    });
}

void QXUIBlockObjectManager::HideBlockObjectAll() {
    ForEach([](QXUIBlockObject& look) { look.SetActive(false); });
}

void QXUIBlockObjectManager::DestroyBlockObjectAll() {
    if (KeepsLooksForReuse()) {
        HideBlockObjectAll();
        return;
    }
    ForEach([](QXUIBlockObject& look) {
        look.GetObject().SetActive(false);
        eng::Destroy(&look.GetObject());
    });
    m_BlockObjectList.clear();
}

// When the looks are destroyed, the list is empty and the last two steps find nothing. When they
// are kept, gray mode is cleared on the hidden ones as well, so none comes back gray.
void QXUIBlockObjectManager::Reset() {
    DestroyBlockObjectAll();
    DeactiveGrayModeAll();
    HideBlockObjectAll();
}

void QXUIBlockObjectManager::DeactiveGrayModeAll() {
    ForEach([](QXUIBlockObject& look) { look.DeactiveGrayMode(); });
}

void QXUIBlockObjectManager::StopAnimAll() {
    ForEach([](QXUIBlockObject& look) { look.StopAnim(); });
}

void QXUIBlockObjectManager::ResetAnimInfoAll() {
    ForEach([](QXUIBlockObject& look) { look.ResetAnimInfo(); });
}

void QXUIBlockObjectManager::ActiveGrayModeAll() {
    ForEachActive([](QXUIBlockObject& look) { look.ActiveGrayMode(); });
}

void QXUIBlockObjectManager::ModSpriteDepthAll(int delta) {
    ForEachActive([delta](QXUIBlockObject& look) { look.ModSpriteDepth(delta); });
}

void QXUIBlockObjectManager::ResetSpriteDepthAll() {
    ForEachActive([](QXUIBlockObject& look) { look.ResetSpriteDepth(); });
}

void QXUIBlockObjectManager::SetAlphaAll(float alpha) {
    ForEachActive([alpha](QXUIBlockObject& look) {
        if (auto* kind = dynamic_cast<QXUIBlockObject_T_Base*>(&look)) {
            kind->SetAlpha(alpha);
        }
    });
}

void QXUIBlockObjectManager::SetSpriteSizeAll(int size) {
    ForEachActive([size](QXUIBlockObject& look) {
        if (auto* kind = dynamic_cast<QXUIBlockObject_T_Base*>(&look)) {
            kind->SetSpriteSize(size);
        }
    });
}

// The clip name is looked up once for all looks. With restart, a look whose player lacks that clip
// is stopped and gets OnResetAnimInfo instead.
void QXUIBlockObjectManager::PlayAnimationAll(QXUIBLockAnimationState state, float speed, bool restart) {
    const std::string clip = QXBlockPropertyData::GetStateClipName(state);
    ForEachActive([&](QXUIBlockObject& look) { look.PlayAnimation(clip, speed, restart); });
}

float QXUIBlockObjectManager::GetAnimationLengthMax(QXUIBLockAnimationState state) const {
    const std::string clip = QXBlockPropertyData::GetStateClipName(state);
    float longest = 0.0f;
    ForEachActive(
        [&](const QXUIBlockObject& look) { longest = std::max(longest, look.GetAnimationLength(clip)); });
    return longest;
}
