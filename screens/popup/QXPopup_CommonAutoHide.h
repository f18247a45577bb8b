#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/popup/QXPopupObject.h"

#include <glm/vec3.hpp>
#include <string>
#include <utility>

namespace tk {
class Label;
}

// The toast: a short text at a place of its own that fades in and out by
// itself and takes no input.
class QXPopup_CommonAutoHide : public QXPopupObject {
public:
    class Data : public QXPopupData {
    public:
        Data(const glm::vec3& localPos, std::string text)
            : QXPopupData(QXPopupType::CommonAutoHide), LocalPos(localPos), Text(std::move(text)) {}

        glm::vec3 LocalPos{0.0f};
        std::string Text;
    };

    void Describe(eng::Fields& fields) override;
    void UpdateUIState();

protected:
    bool OnInitialize() override { return true; }
    void OnRelease() override;
    bool OnShow(const std::shared_ptr<QXPopupData>& request) override;
    void OnHide() override { m_HideTask = 0; }
    bool IsValidData(const QXPopupData* request) const override;

private:
    eng::Task HideAfterDelay();

    eng::Ref<eng::Object> m_PositionTransform;
    eng::Ref<tk::Label> m_ContextLabel;
    float m_ShowTweenDuration = 0.5f;
    float m_HideTweenDuration = 3.0f;
    float m_DelayHideTime = 1.5f;
    eng::TaskId m_HideTask = 0;
};
