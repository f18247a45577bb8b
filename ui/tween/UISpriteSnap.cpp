/*
 * Compares the sprite's size with its atlas picture on update and sets it only when they differ,
 * doing nothing without a sprite or picture.
 */
#include "ui/tween/UISpriteSnap.h"

#include "toolkit/render/Atlas.h"
#include "toolkit/widgets/Sprite.h"

void UISpriteSnap::Update() {
    tk::Sprite* sprite = GetComponent<tk::Sprite>();
    const tk::AtlasSprite* data = sprite != nullptr ? sprite->GetSpriteData() : nullptr;
    if (data != nullptr && (sprite->Width() != data->m_Width || sprite->Height() != data->m_Height)) {
        sprite->SetDimensions(data->m_Width, data->m_Height);
    }
}
