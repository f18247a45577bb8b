#pragma once

#include "engine/core/Component.h"

// Lowers the render resolution of devices short of graphics memory to the
// design size stretched to the screen's aspect, so that a 1080 x 2340 phone
// draws 720 x 1560 pixels. It follows screen changes a few times, then keeps
// what it has.
class QXResolutionChanger : public eng::Component {
public:
    static constexpr const char* ObjectName = "ResolutionChanger";
    static constexpr int ms_MaxChangeCount = 4;
    static constexpr int ms_GraphicsMemoryLimitMB = 2048;

    // The first call makes the one instance, kept across scene loads; later
    // calls do nothing.
    static void Create();

    void Awake() override { Initialize(); }
    void Update() override;

    // Enabled exactly while the device has less graphics memory than the limit.
    void Initialize();

    bool IsEnabled() const { return m_Enabled; }
    int ChangeCount() const { return m_ChangeCount; }
    int CurrWidth() const { return m_CurrWidth; }
    int CurrHeight() const { return m_CurrHeight; }

private:
    void ChangeResolution();

    bool m_Enabled = false;
    int m_ChangeCount = 0;
    int m_CurrWidth = 0;
    int m_CurrHeight = 0;
    bool m_JustChanged = false;
};
