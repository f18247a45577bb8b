/*
 * Reveals a label's text character by character, at a rate measured from the start time. SetText
 * lets the label wrap the text and records where each UTF-8 character starts; PlayAnimationText
 * then blanks the label and starts the clock, and Update shows a growing prefix until Finish calls
 * the end callback. Characters are counted through m_CharStarts, never as bytes.
 */
#include "ui/helpers/QXUIStringAnimation.h"

#include "app/time/QXTime.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

#include <algorithm>
#include <cmath>

void QXUIStringAnimation::Describe(eng::Fields& fields) {
    fields("m_charsPerSecond", m_charsPerSecond);
    fields("m_Label", m_Label);
    fields("m_YOffsetPerLine", m_YOffsetPerLine);
}

void QXUIStringAnimation::Awake() {
    m_StepSpeed = m_charsPerSecond;
    Clear();
}

void QXUIStringAnimation::Clear() {
    m_RevealedCount = 0;
    m_IsPlaying = false;
    m_FullText.clear();
    m_CharStarts.clear();
    m_NextStepTime = QXTime::GetTime();
    if (m_Label) {
        m_Label->SetText("");
    }
    m_StartTime = 0.0f;
}

void QXUIStringAnimation::SetText(std::string_view text) {
    Clear();
    if (!m_Label) {
        return;
    }
    m_Label->SetText(std::string(text));
    // With a font size of 20 and a spacing of 5, a printed height of 75 makes 3 lines, so y
    // becomes 22.5 * 2 = 45 at the default offset.
    const int lineHeight = m_Label->FontSize() + m_Label->SpacingY();
    const int lines = lineHeight > 0 ? m_Label->PrintedSize().y / lineHeight : 1;
    glm::vec3 position = GetTransform().LocalPosition();
    position.y = m_YOffsetPerLine * static_cast<float>(lines - 1);
    GetTransform().SetLocalPosition(position);
    // Read only after the label has been given the text, because the line breaks come from its
    // wrapping.
    m_FullText = m_Label->WrappedText();
    // Continuation bytes of UTF-8 never start a character.
    for (std::size_t i = 0; i < m_FullText.size(); ++i) {
        if ((static_cast<unsigned char>(m_FullText[i]) & 0xC0) != 0x80) {
            m_CharStarts.push_back(i);
        }
    }
}

bool QXUIStringAnimation::PlayAnimationText(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    SetText(text);
    if (m_Label) {
        m_Label->SetText("");
    }
    // Set after SetText, whose Clear resets both the start time and the playing flag. Without a
    // label the kept text is empty, so the next Update finishes at once.
    m_StartTime = QXTime::GetTime();
    m_IsPlaying = true;
    return true;
}

// Does not call the end callback.
void QXUIStringAnimation::ForceAssignSetText() {
    m_IsPlaying = false;
    m_RevealedCount = Length();
    if (m_Label) {
        m_Label->SetText(m_FullText);
    }
}

bool QXUIStringAnimation::SetSpeedMode(int mode) {
    if (!m_IsPlaying) {
        return false;
    }
    if (mode == 1) {
        if (Length() > 0) {
            // Only the count moves here; the label follows at a later step of Update.
            m_RevealedCount = Length() - 1;
        }
    } else {
        m_StepSpeed = m_charsPerSecond;
    }
    return true;
}

// For "aé" the starts are 0 and 1 and the size is 3, so one character gives 1 byte and two give 3.
std::size_t QXUIStringAnimation::BytesOf(std::size_t count) const {
    return count < Length() ? m_CharStarts[count] : m_FullText.size();
}

void QXUIStringAnimation::ShowRevealed() {
    m_Shown.assign(m_FullText, 0, BytesOf(m_RevealedCount));
    if (m_Label) {
        m_Label->SetText(m_Shown);
    }
}

void QXUIStringAnimation::Finish() {
    // Cleared before the callback, so that the callback can start another text.
    m_IsPlaying = false;
    if (m_EndCallback) {
        m_EndCallback();
    }
}

void QXUIStringAnimation::Update() {
    if (!m_IsPlaying) {
        return;
    }
    if (m_RevealedCount >= Length()) {
        Finish();
        return;
    }
    const float now = QXTime::GetTime();
    if (now < m_NextStepTime) {
        return;
    }
    // Keeps the division for the next step time away from zero.
    m_StepSpeed = std::max(1, m_StepSpeed);
    // At 40 characters a second, 0.26 seconds give 10.4, so 10 characters are due. The cap below
    // keeps the conversion to an integer in range.
    const double due =
        std::trunc(static_cast<double>(m_charsPerSecond) * static_cast<double>(now - m_StartTime));
    const std::size_t target =
        due <= 0.0 ? 0 : std::min(Length(), static_cast<std::size_t>(std::min(due, 1e15)));
    while (m_RevealedCount < target) {
        const char c = m_FullText[m_CharStarts[m_RevealedCount]];
        ++m_RevealedCount;
        // Stops after a line break even when more is due; the next step catches up, as the target
        // depends on elapsed time and not on steps taken.
        if (c == '\n' && m_RevealedCount < Length()) {
            break;
        }
    }
    ShowRevealed();
    m_NextStepTime = now + 1.0f / static_cast<float>(m_StepSpeed);
    if (m_RevealedCount >= Length()) {
        Finish();
    }
}
