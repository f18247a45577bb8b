/*
 * Stores an event's handlers as target and method lists paired by index, plus a separate list of
 * calls, and runs them from copies.
 */
#include "toolkit/widgets/EventDelegates.h"

#include "engine/io/Log.h"
#include "engine/templates/Fields.h"
#include "engine/templates/MethodCall.h"

#include <algorithm>

namespace tk {

// The name is a prefix: "onClick" gives the fields "onClickTargets" and "onClickMethods".
void EventDelegates::Describe(eng::Fields& fields, std::string_view name) {
    std::string targets(name);
    targets += "Targets";
    std::string methods(name);
    methods += "Methods";
    fields(targets, m_Targets);
    fields(methods, m_Methods);
}

void EventDelegates::Add(eng::Object* target, std::string method) {
    m_Targets.emplace_back(target);
    m_Methods.push_back(std::move(method));
}

void EventDelegates::Clear() {
    m_Targets.clear();
    m_Methods.clear();
    m_Calls.clear();
}

void EventDelegates::Execute() const {
    // Copies: a handler may rebind the list it was called from.
    const auto targets = m_Targets;
    const auto methods = m_Methods;
    const auto calls = m_Calls;
    // The two lists are read separately and may differ in length; with 3 targets and 2 methods
    // only the first 2 pairs run.
    const std::size_t bound = std::min(targets.size(), methods.size());
    for (std::size_t i = 0; i < bound; ++i) {
        eng::Object* target = targets[i].Get();
        if (target == nullptr || methods[i].empty()) {
            continue;
        }
        // A name that nothing answers to is logged, and the remaining handlers still run.
        if (!eng::CallMethod(*target, methods[i])) {
            std::string text = "no component of \"";
            text += target->Name();
            text += "\" offers the method \"";
            text += methods[i];
            text += "\"";
            eng::Log::Warning(text);
        }
    }
    // These come from the copy too, so a handler that calls Clear() takes effect from the next
    // Execute.
    for (const auto& call : calls) {
        if (call) {
            call();
        }
    }
}

} // namespace tk
