#pragma once

#include "puzzle/command/QXInputCommandData.h"

#include <vector>

class QXIngameProcess;

// The queue between the tile views and HUD buttons and the stage process. It
// runs once per frame before the process, and at once after each swipe or
// rotation so that a drop is answered inside the view's handler.
class QXInputCommandProcess {
public:
    QXInputCommandProcess();
    virtual ~QXInputCommandProcess() = default;

    bool Initialize(QXIngameProcess* process);
    void Release();

    void AddCommand(const QXInputCommandData& command) { m_CommandList.push_back(command); }
    // Runs every queued command, including those added while it runs, then
    // empties the queue.
    void Update();
    virtual void ExecuteCommand(const QXInputCommandData& command);

    int GetCommandCount() const { return static_cast<int>(m_CommandList.size()); }

private:
    QXIngameProcess* m_Process = nullptr;
    std::vector<QXInputCommandData> m_CommandList;
    // A command whose effects reach a view that queues another command would
    // otherwise run the queue again from its start and repeat the command.
    bool m_IsRunning = false;
};
