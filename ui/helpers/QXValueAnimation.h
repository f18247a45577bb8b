#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tk {
class Label;
}

enum class QXValueType { Normal = 0, BestScore = 1, Percentage = 2, MaxCount = 3 };

// A label that counts from one whole number to another over a fixed time.
class QXValueAnimation : public eng::Component {
public:
    using FN_ENDANIM = std::function<void()>;

    // The text before the best score.
    static constexpr std::uint32_t BestScoreTextId = 638722;

    void Describe(eng::Fields& fields) override;
    void Update() override;

    // Shows 0, on the first call only.
    void Initialize();
    void PlayAnimation(std::int64_t from, std::int64_t to);
    void Set(std::int64_t value);
    void Clear();
    void SetFunc(FN_ENDANIM callback) { m_EndCallback = std::move(callback); }
    bool IsPlaying() const { return m_IsPlaying; }

    // The value as the label shows it for a value type.
    static std::string Format(QXValueType type, std::int64_t value);

private:
    void Show(std::int64_t value);
    void Reset();

    bool m_Comma = false;
    QXValueType m_ValueType = QXValueType::Normal;
    float m_DurationTime = 1.0f;
    eng::Ref<tk::Label> m_Label;

    FN_ENDANIM m_EndCallback;
    bool m_IsCountingUp = true;
    bool m_IsPlaying = false;
    std::int64_t m_CurrentValue = 0;
    float m_AccumulatedValue = 0.0f;
    std::int64_t m_TargetValue = 0;
    float m_RatePerSecond = 0.0f;
    float m_ElapsedSeconds = 0.0f;
    bool m_Initialized = false;
};
