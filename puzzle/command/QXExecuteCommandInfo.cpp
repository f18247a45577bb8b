/*
 * Keeps the move history as a stack with the newest entry at the back, and converts it to and from
 * save records. AddCommand and PopCommand work at that same end, while CopyTo and AddFromSave walk
 * from front to back, so the order survives a save and a restore.
 */
#include "puzzle/command/QXExecuteCommandInfo.h"

bool QXExecuteCommandInfo::Initialize() {
    m_CommandList.clear();
    return true;
}

void QXExecuteCommandInfo::AddCommand(QXExecuteCommandType type, int32_t value1, int32_t value2,
                                      int32_t value3, int32_t value4, int32_t value5, int32_t value6) {
    m_CommandList.push_back(
        QXExecuteCommandData::Create(type, value1, value2, value3, value4, value5, value6));
}

std::optional<QXExecuteCommandData> QXExecuteCommandInfo::PopCommand() {
    if (m_CommandList.empty()) {
        return std::nullopt;
    }
    // Copied out first, because pop_back destroys the element.
    QXExecuteCommandData newest = m_CommandList.back();
    m_CommandList.pop_back();
    return newest;
}

// The pointer leads into the vector, so adding, popping or clearing commands can invalidate it.
const QXExecuteCommandData* QXExecuteCommandInfo::GetCommandAt(int index) const {
    if (index < 0 || index >= GetCommandCount()) {
        return nullptr;
    }
    return &m_CommandList[static_cast<std::size_t>(index)];
}

void QXExecuteCommandInfo::AddFromSave(const std::vector<QXStageSaveCommandData>& records) {
    for (const QXStageSaveCommandData& record : records) {
        // The type is checked as an integer before the cast; MaxCount itself is refused too.
        if (record.CommandType < 0 ||
            record.CommandType >= static_cast<int>(QXExecuteCommandType::MaxCount)) {
            continue;
        }
        AddCommand(static_cast<QXExecuteCommandType>(record.CommandType), record.Value1, record.Value2,
                   record.Value3, record.Value4, record.Value5, record.Value6);
    }
}

void QXExecuteCommandInfo::CopyTo(std::vector<QXStageSaveCommandData>& records) const {
    records.clear();
    for (const QXExecuteCommandData& command : m_CommandList) {
        records.push_back({static_cast<int>(command.GetCommandType()), command.GetValue1(),
                           command.GetValue2(), command.GetValue3(), command.GetValue4(), command.GetValue5(),
                           command.GetValue6()});
    }
}
