#pragma once

#include "puzzle/command/QXExecuteCommandData.h"
#include "puzzle/save/QXStageSaveCommandData.h"

#include <cstdint>
#include <optional>
#include <vector>

// The accepted moves of the running stage, oldest first: what undo walks back
// and what the progress save keeps so that a restored game can still be undone.
class QXExecuteCommandInfo {
public:
    bool Initialize();
    void Reset() { m_CommandList.clear(); }
    void Release() { m_CommandList.clear(); }

    void AddCommand(QXExecuteCommandType type, int32_t value1, int32_t value2, int32_t value3, int32_t value4,
                    int32_t value5, int32_t value6);
    void AddCommand(const QXExecuteCommandData& command) { m_CommandList.push_back(command); }
    // The newest record, taken out of the history; none when it is empty.
    std::optional<QXExecuteCommandData> PopCommand();
    int GetCommandCount() const { return static_cast<int>(m_CommandList.size()); }
    const QXExecuteCommandData* GetCommandAt(int index) const;

    // The history as the save record lists it, into a list the caller keeps
    // so that a save per move reuses its storage.
    void CopyTo(std::vector<QXStageSaveCommandData>& records) const;
    // Appends a save record's history. Undo knows swipes and rotations only, so
    // an edited record's other entries are skipped rather than undone as nothing.
    void AddFromSave(const std::vector<QXStageSaveCommandData>& records);

private:
    std::vector<QXExecuteCommandData> m_CommandList;
};
