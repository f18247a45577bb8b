/*
 * Draws a random number on each update and shows a firework when it is within the configured rate,
 * until the configured time is over. OnBegin reads time and rate once per run, while the position
 * range is read anew for each firework.
 */
#include "puzzle/render/processor/QXIngameRenderProcessor_ShowFireworks.h"

#include "engine/util/Random.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "ui/screen/QXSafeRect.h"

bool QXIngameRenderProcessor_ShowFireworks::OnBegin(QXIngameRenderProcessorData& /*data*/) {
    const QXGamePropertyData& properties = QXGamePropertyData::GetOrDefault();
    m_TotalDuration = properties.m_GameResultFireworksTotalDuration;
    m_ShowRate = properties.m_GameResultFireworksShowRate;
    return true;
}

void QXIngameRenderProcessor_ShowFireworks::OnUpdate() {
    // Checked before the draw, so the update that reaches the total time shows no firework.
    if (GetElapsed() >= m_TotalDuration) {
        SetDone();
        return;
    }
    // The draw may come out exactly 0, which must not fire at a rate of 0.
    if (m_ShowRate > 0.0f && eng::Random::Value() <= m_ShowRate) {
        ShowOneFirework();
    }
}

void QXIngameRenderProcessor_ShowFireworks::ShowOneFirework() const {
    const float range = QXGamePropertyData::GetOrDefault().m_GameResultFireworksPositionRange;
    // Half extents around a centre of 0: with a range of 0.8 and a content width of 1000, x is
    // drawn between -400 and 400.
    const float halfWidth = range * static_cast<float>(QXSafeRect::GetContentWidth()) * 0.5f;
    const float halfHeight = range * static_cast<float>(QXSafeRect::GetContentHeight()) * 0.5f;
    const float x = eng::Random::Range(-halfWidth, halfWidth);
    const float y = eng::Random::Range(-halfHeight, halfHeight);
    // Without a calculator the local position is used unchanged as the world position.
    const glm::vec2 world = Context().CellPosCalculator != nullptr
                                ? Context().CellPosCalculator->LocalToWorld(x, y)
                                : glm::vec2{x, y};
    if (Context().EffectFactory != nullptr) {
        Context().EffectFactory->ShowFireworks(world);
    }
}
