#pragma once

#include "meta/option/QXOptionDefines.h"
#include "screens/popup/QXPopupObject.h"

// Asks the player to rate the game. Rating confirms; the two other buttons
// cancel with the player's answer in the request.
class QXPopup_AppEvaluateRequest : public QXPopupObject {
public:
    class Data : public QXPopupData {
    public:
        Data() : QXPopupData(QXPopupType::AppEvaluateRequest) {}

        QXOptionDefines::AppEvaluateShowType o_AppEvaluateShowType =
            QXOptionDefines::AppEvaluateShowType::FirstShow;
    };

    void Describe(eng::Fields& fields) override;

    void OnClickExit() { Answer(QXOptionDefines::AppEvaluateShowType::DontShow); }
    void OnClickAfterRate() { Answer(QXOptionDefines::AppEvaluateShowType::AfterShow); }

protected:
    bool OnInitialize() override { return true; }
    bool OnShow(const std::shared_ptr<QXPopupData>&) override { return true; }
    bool IsValidData(const QXPopupData* request) const override;
    // The player has to choose with a button.
    bool OnEscape() override { return true; }

private:
    void Answer(QXOptionDefines::AppEvaluateShowType answer);
};
