/*
 * Declares the error popup and its request; the request owns its texts, while the popup only
 * refers to its labels.
 */
#pragma once

#include "engine/core/Ref.h"
#include "screens/popup/QXPopupObject.h"

#include <string>
#include <utility>

namespace tk {
// The name is enough for the references below, which keeps the widget's header out of the files
// that include this one.
class Label;
}

// A title and a message with a single button; closing and confirming give the
// same answer.
class QXPopup_Error : public QXPopupObject {
public:
    class Data : public QXPopupData {
    public:
        Data(std::string title, std::string text)
            : QXPopupData(QXPopupType::Error), Title(std::move(title)), Text(std::move(text)) {}

        std::string Title;
        std::string Text;
    };

    void Describe(eng::Fields& fields) override;
    void UpdateUIState();

protected:
    bool OnInitialize() override { return true; }
    bool OnShow(const std::shared_ptr<QXPopupData>& request) override;
    bool IsValidData(const QXPopupData* request) const override;
    bool OnEscape() override;

private:
    // Both labels are bound by name in Describe.
    eng::Ref<tk::Label> m_NameLabel;
    eng::Ref<tk::Label> m_ContextLabel;
};
