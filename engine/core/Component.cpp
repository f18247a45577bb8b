/*
 * Forwards a component's requests to its object, the World and the TaskScheduler, which do the
 * actual work.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/task/TaskScheduler.h"

#include <string>

namespace eng {

Transform& Component::GetTransform() const {
    return m_Object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again returns early, so the World hears of real changes only.
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // An unattached component just keeps the flag, as it has no place in the world to update.
    if (m_Object != nullptr) {
        World::Get().OnEnabledChanged(*this);
    }
}

TaskId Component::StartTask(Task task) {
    // The null test must come before the activity test, which reads through the pointer. The
    // message below allows for a missing object too and then shows an empty name.
    if (m_Destroyed || m_Object == nullptr || !m_Object->ActiveInHierarchy()) {
        std::string text = "a task cannot start on the inactive object \"";
        text += m_Object != nullptr ? m_Object->Name() : std::string();
        text += "\"";
        Log::Warning(text);
        return 0;
    }
    return TaskScheduler::Get().Start(this, std::move(task));
}

void Component::StopTask(TaskId id) {
    TaskScheduler::Get().Stop(id);
}

void Component::StopAllTasks() {
    TaskScheduler::Get().StopAll(this);
}

} // namespace eng
