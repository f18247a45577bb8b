/*
 * Finds a method by name by running a component's Describe with a visitor that ignores values and
 * keeps the matching callable. CallMethod tries the object's components in order and stops at the
 * first match.
 */
#include "toolkit/widgets/MethodCall.h"

#include "engine/templates/Fields.h"

#include <functional>
#include <vector>

namespace tk {
namespace {

// Sees only the methods of a description; every value is left untouched.
class MethodFinder final : public eng::Fields {
public:
    // Only a view of the name is kept, so its characters must outlive the finder.
    explicit MethodFinder(std::string_view name) : m_Name(name) {}

    void operator()(std::string_view, bool&) override {}
    void operator()(std::string_view, int&) override {}
    void operator()(std::string_view, float&) override {}
    void operator()(std::string_view, double&) override {}
    void operator()(std::string_view, std::string&) override {}
    void operator()(std::string_view, glm::vec2&) override {}
    void operator()(std::string_view, glm::vec3&) override {}
    void operator()(std::string_view, glm::vec4&) override {}
    void operator()(std::string_view, glm::quat&) override {}
    using eng::Fields::operator();

    // Keeps the first match as a copy, because the callable passed in may not outlive the Describe
    // call.
    void Method(std::string_view name, const std::function<void()>& call) override {
        if (!m_Found && name == m_Name) {
            m_Found = call;
        }
    }
    const std::function<void()>& Found() const { return m_Found; }

protected:
    void Enum(std::string_view, int&, int) override {}
    void RefField(std::string_view, const RefAccess&) override {}
    void List(std::string_view, const ListAccess&) override {}

private:
    std::string_view m_Name;
    std::function<void()> m_Found;
};

} // namespace

bool CallMethod(eng::Object& target, std::string_view method) {
    // Holding references rather than walking the object's own list keeps the loop valid if a
    // Describe changes the components; one destroyed meanwhile reads as null and is skipped.
    std::vector<eng::Ref<eng::Component>> components;
    for (const auto& c : target.Components()) {
        components.emplace_back(c.get());
    }
    for (const eng::Ref<eng::Component>& ref : components) {
        eng::Component* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) {
            continue;
        }
        MethodFinder finder(method);
        c->Describe(finder);
        if (finder.Found()) {
            // The method runs after Describe has returned, and the loop ends with it, so it may
            // freely change the object's components.
            finder.Found()();
            return true;
        }
    }
    return false;
}

} // namespace tk
