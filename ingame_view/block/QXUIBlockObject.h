#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ingame_view/block/QXUIBlockObjectType.h"

#include <string_view>
#include <vector>

namespace eng {
class AnimationPlayer;
}

class QXUIWidgetDepthController;

// The root behaviour of one tile look: which look it is, its clips and the depth
// of its widgets. Holders make it through Initialzie and reset it between uses;
// the kinds say what a reset and the gray look do.
class QXUIBlockObject : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;

    virtual QXUIBlockObjectType GetBlockObjectType() const = 0;
    QXUIBlockObjectType BlockObjectType() const { return GetBlockObjectType(); }

    // The flag follows the object's own active state.
    void SetActive(bool active);
    bool IsActive() const { return m_IsActive; }
    // Under the parent with a reset local pose.
    void SetParent(eng::Object* parent);

    // What OnInitialize answers, after the parts are made and the look is reset.
    bool Initialzie();
    void ResetInfo();
    void Release() { OnRelease(); }
    void ResetAnimInfo() { OnResetAnimInfo(); }

    void SetIsHintObject(bool hint) { m_IsHintObject = hint; }
    bool IsHintObject() const { return m_IsHintObject; }
    void SetIsNewObject(bool isNew) { m_IsNewObject = isNew; }
    bool IsNewObject() const { return m_IsNewObject; }

    // An empty name only stops what plays; a name without a clip resets the
    // look when a restart was asked.
    void PlayAnimation(std::string_view clipName, float speed, bool restart);
    // 0 without a player or such a clip.
    float GetAnimationLength(std::string_view clipName) const;
    // Stops the clip and puts every animated transform back to rest.
    void StopAnim();

    void ModSpriteDepth(int delta);
    void ResetSpriteDepth();
    void ActiveGrayMode() { OnActiveGrayMode(); }
    void DeactiveGrayMode() { OnDeactiveGrayMode(); }

protected:
    virtual bool OnInitialize() = 0;
    virtual void OnRelease() = 0;
    virtual void OnResetInfo() = 0;
    virtual void OnCreateSubObject() {}
    virtual void OnActiveGrayMode() {}
    virtual void OnDeactiveGrayMode() {}
    virtual void OnResetAnimInfo() {}

private:
    bool m_IsActive = true;
    bool m_IsHintObject = false;
    bool m_IsNewObject = false;
    eng::Ref<eng::AnimationPlayer> m_Animation;
    std::vector<eng::Ref<eng::Object>> m_AnimationTransformContainer;
    eng::Ref<QXUIWidgetDepthController> m_WidgetDepthController;
};
