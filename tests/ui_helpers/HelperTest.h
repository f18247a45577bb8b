#pragma once

#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/widgets/Label.h"

#include <gtest/gtest.h>
#include <string>

// An empty world with one object built from a template: a wide label and the
// component under test pointing at it. Frames are a tenth of a second.
class HelperTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override { eng::World::Get().Reset(); }
    void TearDown() override { eng::World::Get().Reset(); }

    // `component` is the JSON of the component under test, without braces.
    template <typename T> T* Build(const std::string& component) {
        std::string json = R"({"name": "Text", "components": [
            {"type": "tk::Label", "width": 4000, "height": 40, "fontSize": 24}, {)";
        json += component;
        json += R"(, "m_Label": {"ref": "/"}}]})";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "test", error);
        EXPECT_TRUE(source) << error;
        eng::Object* object = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(object, nullptr) << error;
        if (object == nullptr) {
            return nullptr;
        }
        m_Label = object->GetComponent<tk::Label>();
        return object->GetComponent<T>();
    }

    static void Frames(int count = 1, double dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(dt);
        }
    }

    tk::Label* m_Label = nullptr;
};
