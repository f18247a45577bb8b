#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {
class Label;
}

// A label that types its text out at a steady rate, pausing at each line break.
class QXUIStringAnimation : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;

    // False for an empty text.
    bool PlayAnimationText(std::string_view text);
    // Measures the text, moves the label up by its extra lines and keeps its
    // wrapped form for typing; shows nothing yet.
    void SetText(std::string_view text);
    void Clear();
    // Stops typing and shows the whole text.
    void ForceAssignSetText();
    void SetEventHandler(std::function<void()> callback) { m_EndCallback = std::move(callback); }
    // Mode 1 jumps to the last character; any other mode types at the normal
    // rate again. Only while playing; returns whether it is.
    bool SetSpeedMode(int mode);
    bool IsPlayingAnimation() const { return m_IsPlaying; }

private:
    std::size_t Length() const { return m_CharStarts.size(); }
    // Bytes of the first `count` characters of the full text.
    std::size_t BytesOf(std::size_t count) const;
    void ShowRevealed();
    void Finish();

    int m_charsPerSecond = 40;
    eng::Ref<tk::Label> m_Label;
    float m_YOffsetPerLine = 22.5f;

    std::function<void()> m_EndCallback;
    bool m_IsPlaying = false;
    std::size_t m_RevealedCount = 0;
    int m_StepSpeed = 40;
    float m_NextStepTime = 0.0f;
    float m_StartTime = 0.0f;
    std::string m_FullText;
    // Byte offset of each character of the full text.
    std::vector<std::size_t> m_CharStarts;
    std::string m_Shown;
};
