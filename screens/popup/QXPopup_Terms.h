#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "screens/popup/QXPopupObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace tk {
class Label;
class ScrollView;
class Sprite;
} // namespace tk

// The terms of service and the consent to the collection of personal
// information, each with a box to tick. Once both are ticked it locks itself,
// shows a dated note and confirms a moment later.
class QXPopup_Terms : public QXPopupObject {
public:
    class Data : public QXPopupData {
    public:
        Data() : QXPopupData(QXPopupType::Terms) {}
    };

    static constexpr const char* TermsTextName = "Terms_service";
    static constexpr const char* InfoCollectTextName = "Terms_InfoGather";
    // Scaled seconds from the second tick to the confirmation.
    static constexpr float ConfirmDelay = 3.1f;

    void Describe(eng::Fields& fields) override;

    void OnClickTerms();
    void OnClickPersonalInfoCollect();
    void UpdateUIState();

    // The Korean text resource of that name; "empty" when it does not load.
    static std::string LoadText(std::string_view name);

protected:
    bool OnInitialize() override { return true; }
    bool OnShow(const std::shared_ptr<QXPopupData>& request) override;
    void OnHide() override { m_ConfirmTask = 0; }
    bool IsValidData(const QXPopupData* request) const override;
    bool OnEscape() override;

private:
    void RefreshCheckMarks();
    void CheckComplete();
    eng::Task ConfirmAfterDelay();

    eng::Ref<eng::Object> m_OffsetTransform;
    eng::Ref<tk::Label> m_TermsLabel;
    eng::Ref<tk::Sprite> m_TermsCheckSprite;
    eng::Ref<tk::Label> m_InfoCollectLabel;
    eng::Ref<tk::Sprite> m_InfoCollectCheckSprite;
    eng::Ref<eng::Object> m_LockerGroup;
    std::vector<eng::Ref<tk::ScrollView>> m_PanelList;
    // Kept between openings of a run.
    bool m_IsAgreeTerms = false;
    bool m_IsAgreeInfoCollect = false;
    eng::TaskId m_ConfirmTask = 0;
};
