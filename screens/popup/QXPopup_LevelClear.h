#pragma once

#include "meta/category/QXFieldType.h"
#include "screens/popup/QXPopupData.h"

#include <cstdint>

// The popup after a cleared stage: stars before and after, and where to go on.
class QXPopup_LevelClear {
public:
    enum class ResponseType { Exit = 0, NextStage = 1, MyPark = 2, MaxCount = 3 };

    class Data : public QXPopupData {
    public:
        Data() : QXPopupData(QXPopupType::LevelClear) {}

        int32_t NewOpenHardLevel = -1;
        QXFieldType FieldType = QXFieldType::Normal;
        bool IsPossibleNextStage = false;
        int32_t ClearFieldLevel = 0;
        int32_t PrevStarCount = 0;
        int32_t CurrStarCount = 0;
        // The player's choice, read in the confirm callback.
        ResponseType o_RetuenType = ResponseType::Exit;
    };
};
