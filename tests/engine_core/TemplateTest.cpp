/*
 * Checks how JSON templates become object trees and how live trees are cloned. Parse turns text
 * into a template, Instantiate builds objects from it and fills component fields through Describe,
 * and Clone copies a live tree. A test component with a field of each tested kind shows whether
 * values, defaults and references arrive. The fixture registers that component's name before each
 * test, because templates find component types by name. Bad input must give a null result with an
 * error text that names the place.
 */
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "tests/engine_core/WorldTest.h"

#include <memory>

namespace {

using eng::Object;
using eng::Ref;

// Templates give the mode as a number. The EnumOutOfRange case shows that 2 is refused, so only 0
// and 1 can be loaded.
enum class SpinMode { Slow = 0, Fast = 1, MaxCount = 2 };

// A table row that names its own fields.
struct Gear {
    // These initial values stay when a template leaves a key out: {"m_Teeth": 12} gives {12, 1.0},
    // and {} gives {0, 1.0}.
    int m_Teeth = 0;
    float m_Ratio = 1.0f;
    // The strings are the JSON keys. A key not named here is refused, as the UnknownFieldInRecord
    // case shows with m_Tooth.
    void Describe(eng::Fields& f) {
        f("m_Teeth", m_Teeth);
        f("m_Ratio", m_Ratio);
    }
    // Lets EXPECT_EQ compare single gears and whole vectors. The ratio is compared exactly, so use
    // values a float holds exactly, such as 0.5.
    bool operator==(const Gear&) const = default;
};

// Carries scalars, vectors, an enum, references, lists and nested records, so one template can
// exercise them all. A new field can be set from a template only once Describe names it.
class Spinner : public eng::Component {
public:
    void Describe(eng::Fields& f) override {
        f("m_Speed", m_Speed);
        f("m_Count", m_Count);
        f("m_Label", m_Label);
        f("m_Offset", m_Offset);
        f("m_Tint", m_Tint);
        f("m_Mode", m_Mode);
        f("m_Target", m_Target);
        f("m_Partner", m_Partner);
        f("m_Steps", m_Steps);
        f("m_Links", m_Links);
        f("m_Gear", m_Gear);
        f("m_Gears", m_Gears);
    }
    // Records whether the reference was already resolved when Awake ran; checking it after
    // Instantiate returns could not show that order.
    void Awake() override { m_PartnerAtAwake = static_cast<bool>(m_Partner); }

    float m_Speed = 1.0f;
    int m_Count = 0;
    std::string m_Label;
    glm::vec3 m_Offset{0.0f};
    glm::vec4 m_Tint{1.0f};
    SpinMode m_Mode = SpinMode::Slow;
    Ref<Object> m_Target;
    // A reference to a component is written as the path of the object that holds it; an object
    // without a Spinner makes the load fail.
    Ref<Spinner> m_Partner;
    std::vector<int> m_Steps;
    std::vector<Ref<Object>> m_Links;
    Gear m_Gear;
    std::vector<Gear> m_Gears;
    // Left out of Describe on purpose of the check: it reports a result of Awake and cannot be set
    // by a template.
    bool m_PartnerAtAwake = false;
};

// Has no registered type name, so it cannot be written out for a copy.
class Unlisted : public eng::Component {};

// The templates here name the test's own component.
class TemplateTest : public WorldTest {
protected:
    // The base SetUp must still run, since it empties the world and clears the render hook.
    void SetUp() override {
        WorldTest::SetUp();
        eng::ComponentRegistry::Register<Spinner>("Spinner");
    }
};

// For texts that must be valid. A failure is reported with the parser's message, but the null
// pointer is still returned to the caller.
std::unique_ptr<eng::ObjectTemplate> Parse(const char* text) {
    std::string error;
    auto t = eng::ObjectTemplate::Parse(text, "Test/Board", error);
    EXPECT_TRUE(t) << error;
    return t;
}

// Reference paths start at the object that holds the component: "." is that object, "/" the root
// of the template, and "../.." leads from A over Cells to Board. References may point forward, as
// the root names children listed after it. The missing m_Ratio and the empty gear are there to
// test defaults.
constexpr const char* kBoard = R"({
  "name": "Board", "tag": "Board", "layer": 5, "position": [1, 2, 3], "scale": [2, 2],
  "components": [
    {"type": "Spinner", "m_Speed": 2.5, "m_Count": 7, "m_Label": "root", "m_Offset": [1, 0, -1],
     "m_Tint": [1, 0.5, 0, 1], "m_Mode": 1, "m_Target": {"ref": "Cells/B"},
     "m_Partner": {"ref": "Cells/A"}, "m_Steps": [3, 1, 2],
     "m_Links": [{"ref": "Cells/B"}, null, {"ref": "."}],
     "m_Gear": {"m_Teeth": 12}, "m_Gears": [{"m_Teeth": 3, "m_Ratio": 0.5}, {}]}
  ],
  "children": [
    {"name": "Cells", "children": [
      {"name": "A", "rotation": [0, 0, 90], "components": [
        {"type": "Spinner", "m_Target": {"ref": "/"}, "m_Partner": {"ref": "../.."}}]},
      {"name": "B", "active": false, "components": [{"type": "Spinner", "enabled": false}]}
    ]}
  ]
})";

TEST_F(TemplateTest, NestedTemplateWithReferencesInstantiates) {
    auto t = Parse(kBoard);
    Object* parent = Object::Create("parent");
    Object* board = eng::Instantiate(*t, parent);
    ASSERT_NE(board, nullptr);
    // The instance gets "(Clone)" after the template's name, so a search for plain "Board" would
    // not match it.
    EXPECT_EQ(board->Name(), "Board(Clone)");
    EXPECT_EQ(board->Parent(), parent);
    EXPECT_EQ(board->Tag(), "Board");
    EXPECT_EQ(board->Layer(), 5);
    // The template gives two scale numbers; z stays 1.
    EXPECT_EQ(board->GetTransform().LocalScale(), glm::vec3(2, 2, 1));
    // Find gives null for a missing path, so the result is tested before it is followed and the
    // assertion below can fail without a crash.
    Object* a =
        board->GetTransform().Find("Cells/A") ? &board->GetTransform().Find("Cells/A")->GetObject() : nullptr;
    Object* b =
        board->GetTransform().Find("Cells/B") ? &board->GetTransform().Find("Cells/B")->GetObject() : nullptr;
    ASSERT_TRUE(a && b);
    // Children must come out in the order the template lists them, with A first.
    EXPECT_EQ(board->GetTransform().Find("Cells")->Child(0), &a->GetTransform());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_NEAR(a->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);

    auto* root = board->GetComponent<Spinner>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_Speed, 2.5f);
    EXPECT_EQ(root->m_Count, 7);
    EXPECT_EQ(root->m_Label, "root");
    EXPECT_EQ(root->m_Offset, glm::vec3(1, 0, -1));
    EXPECT_EQ(root->m_Tint, glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(root->m_Mode, SpinMode::Fast);
    EXPECT_EQ(root->m_Target.Get(), b);
    EXPECT_EQ(root->m_Partner.Get(), a->GetComponent<Spinner>());
    EXPECT_EQ(root->m_Steps, (std::vector<int>{3, 1, 2}));
    // The null entry keeps its place as an empty reference, so the list has three elements and
    // later indices do not shift.
    ASSERT_EQ(root->m_Links.size(), 3u);
    EXPECT_EQ(root->m_Links[0].Get(), b);
    EXPECT_FALSE(root->m_Links[1]);
    EXPECT_EQ(root->m_Links[2].Get(), board);
    EXPECT_EQ(root->m_Gear, (Gear{12, 1.0f}));
    // The second gear was written as {} and must equal a default Gear.
    EXPECT_EQ(root->m_Gears, (std::vector<Gear>{{3, 0.5f}, {0, 1.0f}}));
    // Awake runs once the whole tree and its references are in place.
    EXPECT_TRUE(root->m_PartnerAtAwake);

    auto* inA = a->GetComponent<Spinner>();
    EXPECT_EQ(inA->m_Target.Get(), board);
    // Root and A refer to each other, so neither order of creation alone could fill both
    // references.
    EXPECT_EQ(inA->m_Partner.Get(), root);
    EXPECT_EQ(inA->m_Speed, 1.0f); // not configured: the default stays
    EXPECT_FALSE(b->GetComponent<Spinner>()->Enabled());
    // Fails on two counts: the component is disabled and its object is inactive.
    EXPECT_FALSE(b->GetComponent<Spinner>()->IsActiveAndEnabled());

    // Every instance is its own tree.
    Object* second = eng::Instantiate(*t);
    ASSERT_NE(second, nullptr);
    // A reference resolved once and shared by all instances would make the second board point at
    // the first board's B.
    EXPECT_NE(second->GetComponent<Spinner>()->m_Target.Get(), b);
}

// `error` is matched as a part of the full message, so a case may leave out the leading template
// name.
struct BadTemplate {
    const char* name;
    const char* text;
    const char* error; // the message must hold this
};

void PrintTo(const BadTemplate& c, std::ostream* os) {
    *os << c.name;
}

// Paths in the messages count from 0, so /components/0/m_Steps/1 is the second list element. Some
// values are chosen just past a limit: 4294967296 is 2^32 and does not fit an int, 1e300 exceeds
// the largest float of about 3.4e38, and layer 40 is above 31.
const BadTemplate kBad[] = {
    {"NotJson", R"({"name": )", "Test/Board: not valid JSON"},
    {"NotAnObject", R"([1, 2])", "Test/Board: the template is not a JSON object"},
    {"UnknownType", R"({"children": [{"components": [{"type": "Nope"}]}]})",
     "Test/Board: /children/0/components/0/type: unknown component type \"Nope\""},
    {"MissingType", R"({"components": [{"m_Speed": 1}]})",
     "/components/0: a component needs a \"type\" string"},
    {"UnknownField", R"({"components": [{"type": "Spinner", "m_Sped": 1}]})",
     "Test/Board: /components/0/m_Sped: unknown field"},
    {"WrongFieldType", R"({"components": [{"type": "Spinner", "m_Count": "seven"}]})",
     "/components/0/m_Count: expected an integer"},
    {"IntegerOutOfRange", R"({"components": [{"type": "Spinner", "m_Count": 4294967296}]})",
     "/components/0/m_Count: integer out of range"},
    {"FloatOutOfRange", R"({"components": [{"type": "Spinner", "m_Speed": 1e300}]})",
     "/components/0/m_Speed: number out of range"},
    {"EnumOutOfRange", R"({"components": [{"type": "Spinner", "m_Mode": 2}]})",
     "/components/0/m_Mode: enum value out of range"},
    {"ShortVector", R"({"components": [{"type": "Spinner", "m_Offset": [1, 2]}]})",
     "/components/0/m_Offset: expected an array of 3 numbers"},
    {"BadListElement", R"({"components": [{"type": "Spinner", "m_Steps": [1, "x"]}]})",
     "/components/0/m_Steps/1: expected an integer"},
    {"RecordNotObject", R"({"components": [{"type": "Spinner", "m_Gear": 3}]})",
     "/components/0/m_Gear: expected an object"},
    {"BadFieldInListedRecord", R"({"components": [{"type": "Spinner", "m_Gears": [{}, {"m_Teeth": "x"}]}]})",
     "/components/0/m_Gears/1/m_Teeth: expected an integer"},
    {"UnknownFieldInRecord", R"({"components": [{"type": "Spinner", "m_Gear": {"m_Tooth": 1}}]})",
     "/components/0/m_Gear/m_Tooth: unknown field"},
    {"RefToMissingPath", R"({"components": [{"type": "Spinner", "m_Target": {"ref": "Gone"}}]})",
     "/components/0/m_Target: no object at the path \"Gone\" in this template"},
    {"RefOutOfTemplate", R"({"components": [{"type": "Spinner", "m_Target": {"ref": ".."}}]})",
     "no object at the path \"..\" in this template"},
    {"RefLacksComponent",
     R"({"children": [{"name": "X"}], "components": [{"type": "Spinner", "m_Partner": {"ref": "X"}}]})",
     "/components/0/m_Partner: the object \"X\" has no component of the field's type"},
    {"RefOutsideIndexInFile", R"({"components": [{"type": "Spinner", "m_Target": {"outside": 0}}]})",
     "/components/0/m_Target: reference index out of range"},
    {"UnknownObjectKey", R"({"children": [{"nmae": "X"}]})", "/children/0/nmae: unknown key"},
    {"BadPosition", R"({"position": [1, "2"]})", "/position: expected an array of 2 or 3 numbers"},
    {"BadLayer", R"({"layer": 40})", "/layer: expected a layer number 0 to 31"},
    {"ChildNotObject", R"({"children": [3]})", "/children/0: an object must be a JSON object"},
};

class BadTemplates : public TemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(BadTemplates, GiveAClearErrorAndLeaveNothing) {
    std::vector<std::string> logged;
    // The sink receives a string_view, so each message is copied into a string that stays valid
    // after the call.
    auto previous = eng::Log::SetSink([&](eng::LogLevel, std::string_view t) { logged.emplace_back(t); });
    std::string error;
    auto t = eng::ObjectTemplate::Parse(GetParam().text, "Test/Board", error);
    // A case may fail in Parse or only in Instantiate. In the second case there must be exactly
    // one log entry, equal to the returned error.
    if (t) {
        Object* made = eng::Instantiate(*t, nullptr, &error);
        EXPECT_EQ(made, nullptr);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0], error);
    }
    eng::Log::SetSink(previous);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    // Gives any destruction that waits for the end of a frame its chance to finish before the
    // world must be empty.
    Steps(1);
    EXPECT_TRUE(eng::World::Get().Objects().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTemplates, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds a root with 200 descendants, each the only child of the one before. Parse must accept the
// text; the depth limit shows up in Instantiate.
TEST_F(TemplateTest, DeepNestingIsRefused) {
    std::string text = R"({"name": "r")";
    for (int i = 0; i < 200; ++i) {
        text += R"(, "children": [{"name": "c")";
    }
    // Closes one object and its array per level; the root's own brace follows after the loop.
    for (int i = 0; i < 200; ++i) {
        text += "}]";
    }
    text += "}";
    std::string error;
    auto t = eng::ObjectTemplate::Parse(text, "Deep", error);
    ASSERT_TRUE(t);
    auto previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    EXPECT_EQ(eng::Instantiate(*t, nullptr, &error), nullptr);
    eng::Log::SetSink(previous);
    EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
}

TEST_F(TemplateTest, CloneRetargetsInnerReferencesAndKeepsOuterOnes) {
    Object* outside = Object::Create("outside");
    auto t = Parse(kBoard);
    Object* board = eng::Instantiate(*t);
    ASSERT_NE(board, nullptr);
    auto* root = board->GetComponent<Spinner>();
    // Becomes m_Links[3], the one reference that leads out of the tree. The changes here are made
    // on the live object, so the copy must come from its present state and not from the template.
    root->m_Links.push_back(outside);
    root->m_Count = 42;
    root->m_Gears.push_back({9, 2.0f});
    // The axis is normalized because angleAxis expects a unit vector. A turn about a slanted axis
    // involves all four quaternion parts.
    board->GetTransform().SetLocalRotation(glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 3))));

    Object* copy = eng::Clone(*board);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Spinner>();
    Object* copiedB = &copy->GetTransform().Find("Cells/B")->GetObject();
    EXPECT_EQ(copied->m_Count, 42);
    EXPECT_EQ(copied->m_Gears, root->m_Gears);
    EXPECT_EQ(copied->m_Target.Get(), copiedB);
    EXPECT_EQ(copied->m_Partner.Get(),
              copy->GetTransform().Find("Cells/A")->GetObject().GetComponent<Spinner>());
    ASSERT_EQ(copied->m_Links.size(), 4u);
    // The original's link to itself must become the copy's link to itself.
    EXPECT_EQ(copied->m_Links[2].Get(), copy);
    EXPECT_EQ(copied->m_Links[3].Get(), outside);
    EXPECT_FALSE(copiedB->ActiveSelf());
    const glm::quat a = board->GetTransform().LocalRotation();
    const glm::quat b = copy->GetTransform().LocalRotation();
    // For unit quaternions a dot product of 1 means equal parts; the same rotation with opposite
    // sign would give -1 and fail.
    EXPECT_NEAR(glm::dot(a, b), 1.0f, 1e-6f);
    // Changing the copy must leave the original at 42, which shows they share no field storage.
    copied->m_Count = 1;
    EXPECT_EQ(root->m_Count, 42);
}

TEST_F(TemplateTest, CloneOfUnregisteredComponentFailsCleanly) {
    Object* o = Object::Create("o");
    // One component that has no name is enough to make the whole clone fail with a null result.
    o->AddComponent<Unlisted>();
    std::string error;
    auto previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    EXPECT_EQ(eng::Clone(*o, nullptr, &error), nullptr);
    eng::Log::SetSink(previous);
    EXPECT_NE(error.find("no registered type"), std::string::npos) << error;
}

TEST_F(TemplateTest, RegistryNamesTypesAsWritten) {
    std::vector<std::string> logged;
    auto previous = eng::Log::SetSink([&](eng::LogLevel, std::string_view t) { logged.emplace_back(t); });
    // A second type under a taken name is refused; the first keeps it.
    EXPECT_FALSE(eng::ComponentRegistry::Register<Unlisted>("Spinner"));
    eng::Log::SetSink(previous);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("share the name \"Spinner\""), std::string::npos);
    EXPECT_TRUE(eng::ComponentRegistry::IsKnown("Spinner"));
    // Not registered by this fixture, which shows that the registry also holds names from
    // elsewhere.
    EXPECT_TRUE(eng::ComponentRegistry::IsKnown("eng::Camera"));
    Object* o = Object::Create("o");
    EXPECT_EQ(eng::ComponentRegistry::NameOf(*o->AddComponent<Spinner>()), "Spinner");
    // A type without a name gives an empty result; the refused registration above left nothing
    // behind for it.
    EXPECT_TRUE(eng::ComponentRegistry::NameOf(*o->AddComponent<Unlisted>()).empty());
    // The cast checks the real type of the created component, which shows that the refused type
    // did not replace the first one.
    EXPECT_NE(dynamic_cast<Spinner*>(eng::ComponentRegistry::Create("Spinner").get()), nullptr);
}

} // namespace
