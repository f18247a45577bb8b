#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The frame around the game's screens, with a marker while developer mode is on.
class QXUILetterBox : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/UI Letterbox";

    // A new clone; none, with a log line, when the template is missing.
    static QXUILetterBox* Create();

    void Describe(eng::Fields& fields) override;
    void UpdateDevelopMode();

private:
    eng::Ref<eng::Object> m_GlobalLightParent;
    eng::Ref<eng::Object> m_DevelopMode;
};
