/*
 * Builds object trees from JSON templates under the fixture's root and checks what came out. The
 * first test drives a whole screen: a registered component, a button whose click names a method on
 * its parent, and a tweener configured by fields. The second shows that a bad enum value passes
 * parsing and fails on instantiation, with the field named in the error.
 */
#include "UITest.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Button.h"

namespace {

// A screen's handler that a template names by method.
class PlayCounter : public eng::Component {
public:
    void Describe(eng::Fields& fields) override {
        fields("m_Step", m_Step);
        // The name given here is the one the template lists in onClickMethods; the click target
        // ".." leads from the button to this object.
        fields.Method("OnClickPlay", [this] { m_Plays += m_Step; });
    }
    int m_Step = 1;
    int m_Plays = 0;
};

// A play button whose click is bound in the template to a method of another
// object, with a fade tweener set from the template too.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "components": [{"type": "PlayCounter", "m_Step": 2}],
  "children": [
    {
      "name": "Play",
      "components": [
        {"type": "tk::Widget", "width": 100, "height": 60, "depth": 3},
        {"type": "eng::BoxCollider", "m_Size": [100, 60, 0]},
        {"type": "tk::Button", "pressed": [1, 0, 0, 1], "duration": 0,
         "onClickTargets": [{"ref": ".."}], "onClickMethods": ["OnClickPlay"]},
        {"type": "tk::TweenAlpha", "enabled": false, "from": 0, "to": 1, "duration": 0.5, "style": 2}
      ]
    }
  ]
})";

TEST_F(UITest, TemplatesSetToolkitFieldsAndBindClicksByName) {
    eng::ComponentRegistry::Register<PlayCounter>("PlayCounter");
    std::string error;
    auto source = eng::ObjectTemplate::Parse(kScreen, "screen", error);
    ASSERT_TRUE(source) << error;
    eng::Object* screen = eng::Instantiate(*source, m_RootObject, &error);
    ASSERT_NE(screen, nullptr) << error;
    Frames();

    eng::Object* play = eng::Object::Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetComponent<tk::Widget>()->Depth(), 3);
    tk::TweenAlpha* fade = play->GetComponent<tk::TweenAlpha>();
    EXPECT_EQ(fade->Style(), tk::TweenStyle::PingPong);
    EXPECT_FALSE(fade->Enabled());

    Press(0.0f, 0.0f);
    // Press has already run one frame, and the button's duration of 0 leaves no fade, so green has
    // dropped to 0 by now.
    EXPECT_FLOAT_EQ(play->GetComponent<tk::Widget>()->Color().g, 0.0f) << "pressed colour at once";
    Release(0.0f, 0.0f);
    // One click adds the template's step of 2; the default step of 1 would leave 1 here.
    EXPECT_EQ(screen->GetComponent<PlayCounter>()->m_Plays, 2);
}

TEST_F(UITest, AnEnumValueOutOfRangeInATemplateIsAClearError) {
    std::string error;
    auto source = eng::ObjectTemplate::Parse(
        R"({"name": "Bad", "components": [{"type": "tk::ScrollView", "movement": 9}]})", "bad", error);
    // Parsing must succeed, so that the failure below is known to come from applying the fields.
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(eng::Instantiate(*source, m_RootObject, &error), nullptr);
    EXPECT_NE(error.find("movement"), std::string::npos) << error;
}

} // namespace
