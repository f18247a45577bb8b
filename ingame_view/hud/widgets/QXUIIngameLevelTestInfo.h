#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <string>

namespace tk {
class Label;
class Slider;
} // namespace tk

// The developer's panel of an automatic level test: progress, time, the
// result, a cancel button while it runs and a button that opens the result file.
class QXUIIngameLevelTestInfo : public QXUIHudWidget {
public:
    static constexpr const char* TemplatePath = "Prefab/Debug/UIIngameLevelTestInfoObject";

    static QXUIIngameLevelTestInfo* Create();

    void Describe(eng::Fields& fields) override;

    void SetResultText(std::string text);
    void SetActiveResultGroup(bool active);
    void SetActiveSliderGroup(bool active);
    // The done count is held to the total; without a total the slider stays empty.
    void SetProgressValue(int done, int total, float seconds);
    void ShowCancelBtn();
    void DeactiveCancelBtn();
    void SetFileOpenInfo(std::string path);
    const std::string& GetFileOpenPath() const { return m_ResultFilePath; }

    void OnClickCancel();
    // Opens the result file as a file: URL; nothing without one.
    void OnClickFileOpen();

    // "file://" and the absolute path, its bytes escaped where a URL needs it.
    static std::string ToFileURL(const std::string& path);

private:
    eng::Ref<tk::Label> m_ResultLabel;
    eng::Ref<eng::Object> m_ResultGroup;
    eng::Ref<tk::Slider> m_LevelTestSlider;
    eng::Ref<tk::Label> m_LevelTestLabel;
    eng::Ref<eng::Object> m_CancelBtn;
    eng::Ref<eng::Object> m_FileOpenBtn;

    std::string m_ResultFilePath;
};
