/*
 * Scales the referenced object, on waking and on every update, by the content size over the design
 * size, so a 720 x 1560 content area on a 720 x 1280 design gives 1 by 1.21875.
 */
#include "ui/screen/QXBGSpriteScaleResizer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "platform/system/QXSystemInfo.h"
#include "ui/screen/QXSafeRect.h"

void QXBGSpriteScaleResizer::Describe(eng::Fields& fields) {
    fields("m_Transform", m_Transform);
}

void QXBGSpriteScaleResizer::UpdateScale() {
    if (!m_Transform) {
        return;
    }
    const float x = static_cast<float>(QXSafeRect::GetContentWidth()) /
                    static_cast<float>(QXSystemInfo::GetReferenceWidth());
    const float y = static_cast<float>(QXSafeRect::GetContentHeight()) /
                    static_cast<float>(QXSystemInfo::GetReferenceHeight());
    m_Transform->GetTransform().SetLocalScale(glm::vec3(x, y, 1.0f));
}
