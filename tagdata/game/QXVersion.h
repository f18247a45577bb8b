#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// The build version, set in the template "Version/VersionData".
class QXVersion : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Version/VersionData";

    // The template's component, made once and kept across scene loads; none when
    // the template is missing or holds no such component.
    static QXVersion* GetVersion();

    void Describe(eng::Fields& fields) override;

    int32_t BuildVersion = 0;
};
