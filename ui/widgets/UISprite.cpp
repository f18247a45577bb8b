/*
 * Switches a sprite between its saved material and a gray one that is loaded at the first graying
 * and then kept. Awake and SetGrayScale both save through TakeSavedMaterial, and whichever runs
 * first decides the look to return to.
 */
#include "ui/widgets/UISprite.h"

#include "app/resources/QXResourceCache.h"
#include "engine/core/Object.h"
#include "engine/gfx/Material.h"
#include "engine/io/Log.h"

#include <string>

void UISprite::Awake() {
    tk::Sprite::Awake();
    TakeSavedMaterial();
}

void UISprite::TakeSavedMaterial() {
    // A flag, not a null test, because null is itself a valid saved material.
    if (!m_SavedTaken) {
        m_SavedTaken = true;
        m_SavedMaterial = GetMaterial();
    }
}

void UISprite::SetGrayScale(bool gray) {
    if (m_Gray == gray) {
        return;
    }
    // A sprite grayed before its first activation must still find its own look again.
    TakeSavedMaterial();
    // Set before the load, so IsGrayScale answers true even when the material is missing.
    m_Gray = gray;
    if (!gray) {
        SetMaterial(m_SavedMaterial);
        return;
    }
    if (!m_GrayMaterial) {
        m_GrayMaterial = QXResourceCache::Load<eng::Material>(kGrayScaleMaterial);
        if (!m_GrayMaterial) {
            std::string line = GetObject().Name();
            line += ": no gray-scale material \"";
            line += kGrayScaleMaterial;
            line += "\"; the sprite stays in colour";
            eng::Log::Warning(line);
        }
    }
    SetMaterial(m_GrayMaterial != nullptr ? m_GrayMaterial.get() : m_SavedMaterial);
}
