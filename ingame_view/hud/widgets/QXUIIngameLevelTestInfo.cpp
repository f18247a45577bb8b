/*
 * Drives the panel of a level test: progress and results are pushed in through the setters, and
 * the buttons send a cancel message or open the result file. ShowCancelBtn and SetFileOpenInfo
 * swap the two buttons, so a call to either leaves one of them on show. The stored path becomes a
 * URL only when the file button is pressed.
 */
#include "ingame_view/hud/widgets/QXUIIngameLevelTestInfo.h"

#include "app/messages/QXMessage.h"
#include "app/messages/packets/QXMsgTool_CancelSimulateData.h"
#include "app/resources/QXPrefabUtil.h"
#include "app/text/QXTextFormat.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "platform/device/QXURLOpener.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Slider.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

void Show(const eng::Ref<eng::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Letters, digits and the four marks are the characters a URL never needs escaped; the slash
// passes too, so the path keeps its separators. The ranges are spelled out because isalnum depends
// on the locale.
bool IsPlainUrlByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

QXUIIngameLevelTestInfo* QXUIIngameLevelTestInfo::Create() {
    return QXPrefabUtil::Instantiate<QXUIIngameLevelTestInfo>(TemplatePath);
}

void QXUIIngameLevelTestInfo::Describe(eng::Fields& fields) {
    fields("m_ResultLabel", m_ResultLabel);
    fields("m_ResultGroup", m_ResultGroup);
    fields("m_LevelTestSlider", m_LevelTestSlider);
    fields("m_LevelTestLabel", m_LevelTestLabel);
    fields("m_CancelBtn", m_CancelBtn);
    fields("m_FileOpenBtn", m_FileOpenBtn);
    fields.Method("OnClickCancel", [this] { OnClickCancel(); });
    fields.Method("OnClickFileOpen", [this] { OnClickFileOpen(); });
}

void QXUIIngameLevelTestInfo::SetResultText(std::string text) {
    if (m_ResultLabel) {
        m_ResultLabel->SetText(std::move(text));
    }
}

void QXUIIngameLevelTestInfo::SetActiveResultGroup(bool active) {
    Show(m_ResultGroup, active);
}

void QXUIIngameLevelTestInfo::SetActiveSliderGroup(bool active) {
    if (m_LevelTestSlider) {
        m_LevelTestSlider->GetObject().SetActive(active);
    }
}

void QXUIIngameLevelTestInfo::SetProgressValue(int done, int total, float seconds) {
    // With 12 done of 10, the label reads 10/10 and the slider gets 1.
    done = std::min(done, total);
    if (m_LevelTestLabel) {
        m_LevelTestLabel->SetText(QXTextFormat::Format("{0}/{1}  Time : {2}", done, total, seconds));
    }
    if (m_LevelTestSlider) {
        // A test of no levels has no progress to show, not a division by zero.
        m_LevelTestSlider->SetValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
    }
}

void QXUIIngameLevelTestInfo::ShowCancelBtn() {
    // Only the button goes; the path stored earlier stays.
    Show(m_FileOpenBtn, false);
    Show(m_CancelBtn, true);
}

void QXUIIngameLevelTestInfo::DeactiveCancelBtn() {
    Show(m_CancelBtn, false);
}

void QXUIIngameLevelTestInfo::SetFileOpenInfo(std::string path) {
    m_ResultFilePath = std::move(path);
    Show(m_FileOpenBtn, true);
    Show(m_CancelBtn, false);
}

void QXUIIngameLevelTestInfo::OnClickCancel() {
    // The panel does not change here; hiding the button is left to DeactiveCancelBtn or
    // SetFileOpenInfo.
    QXMessage::Send(std::make_shared<QXMsgTool_CancelSimulateData>());
}

void QXUIIngameLevelTestInfo::OnClickFileOpen() {
    if (!m_ResultFilePath.empty()) {
        QXURLOpener::Open(ToFileURL(m_ResultFilePath));
    }
}

std::string QXUIIngameLevelTestInfo::ToFileURL(const std::string& path) {
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, and the path is
    // then used as given.
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string full = error ? path : absolute.generic_string();
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : full) {
        // Where char is signed, a byte above 127 would be negative and the shift below would index
        // outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (IsPlainUrlByte(byte)) {
            url += c;
        } else {
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes %20.
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0f];
        }
    }
    return url;
}
