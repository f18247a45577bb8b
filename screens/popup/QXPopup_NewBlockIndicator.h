#pragma once

#include "puzzle/board/QX3MBlockExtInfo.h"
#include "screens/popup/QXPopupData.h"

#include <memory>
#include <vector>

// The popup that introduces tile kinds a stage shows for the first time.
class QXPopup_NewBlockIndicator {
public:
    class Data : public QXPopupData {
    public:
        Data() : QXPopupData(QXPopupType::NewBlockIndicator) {}

        // Kind and rotation of each are shown.
        std::vector<std::unique_ptr<QX3MBlockExtInfo>> m_BlockExtInfoList;
    };
};
