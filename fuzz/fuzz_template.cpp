// Feeds arbitrary bytes to the object-template reader, then instantiates,
// copies and runs what it accepts, so every field kind and reference form is
// met with hostile values.
#include "app/registry/QXGameComponents.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/platform/EngineComponents.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

enum class FuzzMode { A = 0, B = 1, MaxCount = 2 };

class FuzzFields : public eng::Component {
public:
    void Describe(eng::Fields& f) override {
        f("m_Bool", m_Bool);
        f("m_Int", m_Int);
        f("m_Float", m_Float);
        f("m_Double", m_Double);
        f("m_Text", m_Text);
        f("m_V2", m_V2);
        f("m_V3", m_V3);
        f("m_V4", m_V4);
        f("m_Rot", m_Rot);
        f("m_Mode", m_Mode);
        f("m_Object", m_Object);
        f("m_Peer", m_Peer);
        f("m_Ints", m_Ints);
        f("m_Names", m_Names);
        f("m_Objects", m_Objects);
        f("m_Nested", m_Nested);
    }
    void Update() override {
        if (m_Peer) {
            m_Peer->m_Int += 1;
        }
    }

    bool m_Bool = false;
    int m_Int = 0;
    float m_Float = 0.0f;
    double m_Double = 0.0;
    std::string m_Text;
    glm::vec2 m_V2{0.0f};
    glm::vec3 m_V3{0.0f};
    glm::vec4 m_V4{0.0f};
    glm::quat m_Rot{1.0f, 0.0f, 0.0f, 0.0f};
    FuzzMode m_Mode = FuzzMode::A;
    eng::Ref<eng::Object> m_Object;
    eng::Ref<FuzzFields> m_Peer;
    std::vector<int> m_Ints;
    std::vector<std::string> m_Names;
    std::vector<eng::Ref<eng::Object>> m_Objects;
    std::vector<std::vector<float>> m_Nested;
};

} // namespace

// The reader meets every component type a template of the game may name, and
// one that has a field of each kind.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    eng::EngineComponents::Register();
    QXGameComponents::Register();
    eng::ComponentRegistry::Register<FuzzFields>("FuzzFields");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto t = eng::ObjectTemplate::Parse(text, "fuzz", error)) {
        if (eng::Object* root = eng::Instantiate(*t)) {
            eng::Clone(*root);
            eng::Frame::Step(1.0 / 60.0);
        }
    }
    eng::World::Get().Reset();
    return 0;
}
