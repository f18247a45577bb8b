/*
 * Carries the blocks and board cells a tutorial focuses on, a duration, and whether the focus is
 * to be shown.
 */
#pragma once

#include "app/messages/QXMessagePacket.h"
#include "puzzle/math/QXCoordinate.h"

#include <vector>

namespace QXMessagePack {

class QXMsgTutorialFocusBlock final : public QXMessagePacket {
public:
    QXMsgTutorialFocusBlock() : QXMessagePacket(MsgType::TutorialFocusBlock) {}

    bool IsShow() const { return m_IsShow; }
    // Overloads the getter's name; a new packet means hide until this is called with true.
    void IsShow(bool show) { m_IsShow = show; }

    std::vector<QXCoordinate> FocusBlockList;
    std::vector<QXCoordinate> FocusBoardCellList;
    float Duration = 0.0f;

private:
    bool m_IsShow = false;
};

} // namespace QXMessagePack
