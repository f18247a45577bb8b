/*
 * Watches the screen size on devices below the memory limit and requests a design-sized resolution
 * when it differs from the last recorded one. A change spans two updates: one requests the
 * resolution and sets a flag, the next records what the screen then reports. The recorded size
 * starts at 0 x 0, so the first enabled update already requests a change.
 */
#include "ui/screen/QXResolutionChanger.h"

#include "app/single/SGT.h"
#include "engine/core/Screen.h"
#include "engine/gfx/GraphicsMemory.h"
#include "platform/system/QXSystemInfo.h"

#include <cstdint>

void QXResolutionChanger::Create() {
    Module::SGT<QXResolutionChanger>::Create(ObjectName, true);
}

void QXResolutionChanger::Initialize() {
    m_Enabled = eng::GraphicsMemory::SizeMB() < ms_GraphicsMemoryLimitMB;
}

void QXResolutionChanger::Update() {
    if (!m_Enabled) {
        return;
    }
    // The frame after a change the screen reports the new resolution; that is
    // what later frames compare against.
    if (m_JustChanged) {
        m_CurrWidth = eng::Screen::Width();
        m_CurrHeight = eng::Screen::Height();
        m_JustChanged = false;
        return;
    }
    if (eng::Screen::Width() != m_CurrWidth || eng::Screen::Height() != m_CurrHeight) {
        ChangeResolution();
    }
}

void QXResolutionChanger::ChangeResolution() {
    // At the cap a differing size is ignored and the current resolution stays.
    if (m_ChangeCount >= ms_MaxChangeCount) {
        return;
    }
    const std::int64_t width = eng::Screen::Width();
    const std::int64_t height = eng::Screen::Height();
    const int designWidth = QXSystemInfo::GetReferenceWidth();
    const int designHeight = QXSystemInfo::GetReferenceHeight();
    int newWidth = designWidth;
    int newHeight = designHeight;
    // Compared in whole pixels: a float aspect would call some equal screens unequal.
    if (width * designHeight > height * designWidth) {
        newWidth = static_cast<int>(static_cast<float>(designHeight) / static_cast<float>(height) *
                                    static_cast<float>(width));
    } else if (width * designHeight < height * designWidth) {
        // A 1080 x 2340 screen lands here: 1382400 is below 1684800, so the width stays 720 and
        // the height becomes 1560.
        newHeight = static_cast<int>(static_cast<float>(designWidth) / static_cast<float>(width) *
                                     static_cast<float>(height));
    }
    eng::Screen::SetResolution(newWidth, newHeight);
    m_JustChanged = true;
    ++m_ChangeCount;
}
