/*
 * Writes the JSON template of one tile kind in one dressing: a tree of named nodes with
 * components, and a look component whose references point into that tree. Small helpers build
 * nodes and sprites, and Write() puts them together from the inside out, since a JSON value is
 * copied into its parent and later changes to it would be lost. Reference paths and node names
 * must agree, so rename both together. Keys come out in the order they are set.
 */
#include "tools/tileart/art/KindTemplate.h"

#include "puzzle/board/QX3MBlock.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "tools/tileart/art/WaterMask.h"
#include "tools/tileart/art/WaterMaterial.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace tileart {

namespace {

using Json = nlohmann::ordered_json;

// Widget depths of a look, all within 0..99 so that a raised or lowered tile
// (plus or minus 100) never meets the depths of one at rest.
constexpr int kShadowSpaceDepth = 0;
constexpr int kShadowDepth = 1;
constexpr int kPictureDepth = 3;
// An offset from the picture, not a depth: 3 + 1 puts the water at 4, which has to stay free below
// the corners at 5.
constexpr int kWaterAbovePicture = 1;
constexpr int kCornerDepth = 5;
constexpr int kBorderDepth = 6;
constexpr int kPinDepth = 8;

Json Ref(const std::string& path) {
    return Json{{"ref", path}};
}

// A null color leaves the key out of the JSON instead of writing null.
Json Sprite(const std::string& atlas, const std::string& name, int width, int height, int depth,
            const Json& color = Json()) {
    Json sprite = {{"type", "tk::Sprite"}, {"atlas", atlas},   {"spriteName", name},
                   {"width", width},       {"height", height}, {"depth", depth}};
    if (!color.is_null()) {
        sprite["color"] = color;
    }
    return sprite;
}

// Callers wrap components in Json::array because a plain brace list whose items are pairs led by a
// string would turn into an object.
Json Node(const std::string& name, const Json& components, const Json& position = Json()) {
    Json node = {{"name", name}};
    if (!position.is_null()) {
        node["position"] = position;
    }
    node["components"] = components;
    return node;
}

// Asks the game's own rule through a temporary block, so the template has corners for the kinds
// the game says have them.
bool IsCornerKind(const stagegen::KindDesign& design) {
    return QXIngameRenderProcess::IsCornerKind(QX3MBlock(design.Kind));
}

// The water between the picture and what lies on it, shown through the kind's mask.
Json Water(const std::string& picture) {
    // Both movers refer to the renderer of their parent node, each with its own vector name.
    auto mover = [](const char* name, const char* value) {
        return Node(name, Json::array({{{"type", "TweenWaterMover"},
                                        {"style", 2},
                                        {"duration", 6},
                                        {"mRenderer", Ref("..")},
                                        {"VectorName", value}}}));
    };
    Json water =
        Node("Water", Json::array({{{"type", "eng::SpriteRenderer"},
                                    {"m_Material", std::string(WaterMaterial::Folder) + "/" + picture},
                                    {"m_Size", {1, 1}}},
                                   {{"type", "tk::RendererDepth"},
                                    {"target", Ref("../Block")},
                                    {"depthOffset", kWaterAbovePicture}}}));
    // The renderer's size is 1 by 1, so this scale brings it to the 100 by 100 of the picture.
    water["scale"] = {100, 100, 1};
    water["children"] = Json::array({mover("Move01", "_MoveValue"), mover("Move02", "_MoveValue2")});
    return water;
}

Json Corners() {
    // Corner k sits at the picture's top-left, bottom-left, bottom-right and top-right in turn.
    const int at[4][2] = {{-39, 39}, {-39, -39}, {39, -39}, {39, 39}};
    Json corners = Json::array();
    for (int k = 0; k < 4; ++k) {
        Json corner = Node("Corner" + std::to_string(k),
                           Json::array({Sprite(KindTemplate::Atlas, "Block_Corner", 26, 26, kCornerDepth)}),
                           Json::array({at[k][0], at[k][1], 0}));
        // Corners, like the pin, are saved switched off; the look still holds references to them.
        corner["active"] = false;
        corners.push_back(corner);
    }
    return corners;
}

} // namespace

// Counts T_001 as 1, so the kinds must have consecutive enum values in the order of their numbers.
int KindTemplate::LookNumber(const stagegen::KindDesign& design) {
    return static_cast<int>(design.Kind) - static_cast<int>(QXBlockKindType::T_001) + 1;
}

std::string KindTemplate::Name(const stagegen::KindDesign& design, const Dressing& dressing) {
    char name[32];
    // Number 7 in the other dressing gives UIBlock_T_007_B; snprintf would cut a longer suffix to
    // fit the buffer.
    std::snprintf(name, sizeof(name), "UIBlock_T_%03d%s", LookNumber(design), dressing.m_Suffix.c_str());
    return name;
}

std::string KindTemplate::Write(const stagegen::KindDesign& design, const Dressing& dressing) {
    char number[16];
    // Kept without the dressing's suffix: component type, sprite name and water material are the
    // same for both dressings, while the picture's atlas and the root's name differ.
    std::snprintf(number, sizeof(number), "%03d", LookNumber(design));
    const bool water = WaterMask::HasWater(design);
    const bool corners = IsCornerKind(design);

    Json look = {{"type", std::string("QXUIBlockObject_T_") + number},
                 {"m_WidgetDepthController", Ref("/")},
                 {"m_ScaleTransform", Ref("Scale")},
                 {"m_BlockSprite", Ref("Scale/Rotate/Block")},
                 {"m_ShadowSprite", Ref("Scale/Shadow")},
                 {"m_ShadowSpriteSpace", Ref("Scale/ShadowSpace")},
                 {"m_BorderSprite", Ref("Scale/Rotate/Border")},
                 {"m_PinSprite", Ref("Scale/Pin")}};
    // The same flag adds the water node further down, so these references are written only when
    // their targets are.
    if (water) {
        look["m_WaterTransform"] = Ref("Scale/Rotate/Water");
        look["m_WaterMove01"] = Ref("Scale/Rotate/Water/Move01");
        look["m_WaterMove02"] = Ref("Scale/Rotate/Water/Move02");
    }
    look["m_twRotate"] = Ref("Scale/Rotate");
    // Both tweens sit on the Rotate node, hence the same path twice.
    look["m_twScale"] = Ref("Scale/Rotate");
    look["m_WarningGroup"] = Ref("Scale/WarningGroup");
    if (corners) {
        Json list = Json::array();
        for (int k = 0; k < 4; ++k) {
            // These names must match the ones Corners() gives, in the same order.
            list.push_back(Ref("Scale/Rotate/Corner" + std::to_string(k)));
        }
        look["m_CornerSpriteContainer"] = list;
    }

    // Everything in this list turns with the tile; the shadows and the pin hang directly under
    // Scale and do not.
    Json turned = Json::array();
    // Sprite() does not fit here, because it writes the type tk::Sprite and the picture is a
    // UISprite.
    turned.push_back(Node("Block", Json::array({{{"type", "UISprite"},
                                                 {"atlas", std::string(Atlas) + dressing.m_Suffix},
                                                 {"spriteName", std::string("Block_") + number},
                                                 {"width", 100},
                                                 {"height", 100},
                                                 {"depth", kPictureDepth}}})));
    if (water) {
        turned.push_back(Water(std::string("Block_") + number));
    }
    if (corners) {
        for (const Json& corner : Corners()) {
            turned.push_back(corner);
        }
    }
    turned.push_back(Node(
        "Border",
        Json::array(
            {Sprite(Atlas, "Block_Border", 100, 100, kBorderDepth),
             {{"type", "tk::TweenAlpha"}, {"enabled", false}, {"from", 1}, {"to", 0}, {"duration", 0.2}}})));

    // The turn goes by quarter turns; its swell rises and falls back within it, ending at its start.
    Json rotate = Node(
        "Rotate",
        Json::array({{{"type", "tk::TweenRotation"}, {"enabled", false}, {"duration", 0.15}, {"mode", 1}},
                     {{"type", "tk::TweenScale"},
                      {"enabled", false},
                      {"duration", 0.15},
                      {"animationCurve", {{0, 0, 0, 4}, {0.5, 1, 0, 0}, {1, 0, -4, 0}}}}}));
    rotate["children"] = turned;

    Json pin = Node("Pin",
                    Json::array({Sprite(Atlas, "Block_Pin", 28, 28, kPinDepth),
                                 {{"type", "tk::TweenAlpha"}, {"enabled", false}, {"from", 1}, {"to", 0}}}),
                    Json::array({0, 34, 0}));
    pin["active"] = false;

    Json scale = {{"name", "Scale"}};
    // Takes copies of rotate and pin, so both must be finished by now.
    scale["children"] = Json::array(
        {Node("ShadowSpace",
              Json::array({Sprite(Atlas, "Block_Shadow", 112, 112, kShadowSpaceDepth, {1, 1, 1, 0.55})}),
              Json::array({6, -9, 0})),
         Node("Shadow", Json::array({Sprite(Atlas, "Block_Shadow", 106, 106, kShadowDepth)}),
              Json::array({2, -4, 0})),
         rotate, pin, Json{{"name", "WarningGroup"}}});

    Json root = {{"name", Name(design, dressing)}};
    root["components"] = Json::array({look, {{"type", "QXUIWidgetDepthController"}}});
    root["children"] = Json::array({scale});
    return root.dump(2) + "\n";
}

} // namespace tileart
