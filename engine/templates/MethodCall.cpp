/*
 * Finds a method by name by running each live component's Describe with a visitor that takes
 * notice only of methods, then calls it. The call is made after Describe has returned, not from
 * inside the visit.
 */
#include "engine/templates/MethodCall.h"

#include "engine/core/Object.h"
#include "engine/templates/IgnoringFields.h"

#include <functional>

namespace eng {
namespace {

// Visits only methods; every field is passed over.
class MethodFinder final : public IgnoringFields {
public:
    explicit MethodFinder(std::string_view name) : m_Name(name) {}

    void Method(std::string_view name, const std::function<void()>& call) override {
        // The first match in a component wins; an empty function is passed over.
        if (!m_Found && name == m_Name && call) {
            m_Found = true;
            // Copied, since the function passed in may not outlive Describe.
            m_Call = call;
        }
    }

    bool Found() const { return m_Found; }
    const std::function<void()>& Call() const { return m_Call; }

private:
    std::string_view m_Name;
    bool m_Found = false;
    std::function<void()> m_Call;
};

} // namespace

bool CallMethod(Object& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    bool any = false;
    // A call may add or destroy components; walk by index and re-check.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* c = object.Components()[i].get();
        if (!c->IsAlive()) {
            continue;
        }
        // One finder per component, so that a match does not hide those of later components.
        MethodFinder finder(name);
        c->Describe(finder);
        if (finder.Found()) {
            any = true;
            finder.Call()();
        }
    }
    return any;
}

} // namespace eng
