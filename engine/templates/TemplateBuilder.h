#pragma once

#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class Object;

// Builds object trees from template JSON in two passes: first every object
// and component, then every field (so references can point anywhere in the
// trees). Awake and OnEnable wait for Commit; on an error nothing is left behind.
class TemplateBuilder {
public:
    // `source` names the file in error messages. Objects the build makes go
    // through `outside` only for {"outside": n} references, which cloning writes.
    explicit TemplateBuilder(std::string source, std::vector<Object*> outside = {});
    ~TemplateBuilder();
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    // Pass one for a tree whose root JSON sits at `pointer`. Null on an error.
    Object* AddTree(const nlohmann::json& node, std::string_view pointer, Object* parent);
    // Pass two over every tree added.
    bool ReadFields();
    // Wakes every tree: Awake and OnEnable run now.
    void Commit();
    // Destroys every tree built so far, without callbacks.
    void Abandon();

    const std::string& Error() const { return m_Error; }
    const std::vector<Object*>& Roots() const { return m_Roots; }
    // Depth limit of nested children; deeper trees are refused.
    static constexpr int kMaxDepth = 64;

private:
    struct Node {
        Object* object;
        Object* root;
    };
    struct PendingComponent {
        Component* component;
        const nlohmann::json* json;
        std::string pointer;
    };
    class Refs;

    Object* Build(const nlohmann::json& node, const std::string& pointer, Object* parent, int depth,
                  Object* root);
    bool Fail(std::string_view pointer, std::string_view what);

    std::string m_Source;
    std::vector<Object*> m_Outside;
    std::vector<Object*> m_Roots;
    std::vector<Node> m_Nodes;
    std::vector<PendingComponent> m_Components;
    std::string m_Error;
    bool m_Open = false;
};

} // namespace eng
