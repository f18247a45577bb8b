#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Fields;
}

namespace tk {

// Handlers of one event: methods named in a template (a target object and a
// method name, in two lists of the same length) and calls added by code.
class EventDelegates {
public:
    // Reads or writes the template lists "<name>Targets" and "<name>Methods".
    void Describe(eng::Fields& fields, std::string_view name);

    void Add(eng::Object* target, std::string method);
    void Add(std::function<void()> call) { m_Calls.push_back(std::move(call)); }
    void Clear();
    bool Empty() const { return m_Targets.empty() && m_Calls.empty(); }

    // Bound methods first, in their order, then the added calls. A target
    // destroyed by an earlier handler is skipped.
    void Execute() const;

private:
    std::vector<eng::Ref<eng::Object>> m_Targets;
    std::vector<std::string> m_Methods;
    std::vector<std::function<void()>> m_Calls;
};

} // namespace tk
