#include "Gallery.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/core/Panel.h"
#include "toolkit/drag/DragDropItem.h"
#include "toolkit/layout/DragScrollView.h"
#include "toolkit/layout/Grid.h"
#include "toolkit/layout/ScrollView.h"
#include "toolkit/layout/Table.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Slider.h"
#include "toolkit/widgets/Sprite.h"
#include "toolkit/widgets/SpriteAnimation.h"

#include <string>

namespace {

constexpr const char* kAtlas = "Atlas/Gallery";

tk::Sprite* Quad(eng::Object* parent, const char* name, glm::vec2 at, int w, int h, glm::vec4 color,
                 int depth = 0) {
    eng::Object* o = eng::Object::Create(name, parent);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    tk::Sprite* s = o->AddComponent<tk::Sprite>();
    s->SetAtlas(kAtlas);
    s->SetSpriteName("White");
    s->SetDimensions(w, h);
    s->SetColor(color);
    s->SetDepth(depth);
    return s;
}

tk::Panel* PanelAt(eng::Object* parent, const char* name, glm::vec2 at, int depth) {
    eng::Object* o = eng::Object::Create(name, parent);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    tk::Panel* p = o->AddComponent<tk::Panel>();
    p->SetDepth(depth);
    return p;
}

void Clipped(tk::Panel* p, tk::Clipping clipping, glm::vec2 size) {
    p->SetClipping(clipping);
    p->SetBaseClipRegion({0.0f, 0.0f, size.x, size.y});
}

} // namespace

const char* Gallery::ResourceRoot() {
    return VORLA_TEST_DIR "/data";
}

eng::Object* Gallery::Build(eng::Object& root) {
    eng::Object* gallery = eng::Object::Create("Gallery", &root);
    tk::Panel* base = gallery->AddComponent<tk::Panel>();
    base->SetDepth(0);

    Quad(gallery, "Red", {-200.0f, 450.0f}, 200, 200, {1, 0, 0, 1}, 1);
    Quad(gallery, "Green", {-150.0f, 400.0f}, 200, 200, {0, 1, 0, 1}, 2);
    tk::Panel* above = PanelAt(gallery, "Above", {0.0f, 0.0f}, 5);
    Quad(&above->GetObject(), "Blue", {-100.0f, 350.0f}, 200, 200, {0, 0, 1, 1}, 0);

    tk::Panel* hard = PanelAt(gallery, "HardClip", {200.0f, 400.0f}, 1);
    Clipped(hard, tk::Clipping::Rect, {200.0f, 200.0f});
    Quad(&hard->GetObject(), "Yellow", {0.0f, 0.0f}, 400, 100, {1, 1, 0, 1});

    tk::Panel* soft = PanelAt(gallery, "SoftClip", {200.0f, 100.0f}, 1);
    Clipped(soft, tk::Clipping::SoftClip, {200.0f, 200.0f});
    soft->SetClipSoftness({40.0f, 40.0f});
    Quad(&soft->GetObject(), "SoftBar", {0.0f, 0.0f}, 400, 100, {1, 1, 1, 1});

    tk::Panel* mask = PanelAt(gallery, "Masked", {-200.0f, 100.0f}, 1);
    Clipped(mask, tk::Clipping::TextureMask, {200.0f, 200.0f});
    mask->SetClipTexturePath("Texture/RoundMask");
    Quad(&mask->GetObject(), "MaskedSquare", {0.0f, 0.0f}, 200, 200, {1, 1, 1, 1});

    tk::Sprite* fill = Quad(gallery, "Fill", {0.0f, -150.0f}, 400, 40, {1, 1, 1, 1});
    fill->SetType(tk::SpriteType::Filled);
    fill->SetFillAmount(0.5f);

    eng::Object* labelObject = eng::Object::Create("Title", gallery);
    labelObject->GetTransform().SetLocalPosition({0.0f, -250.0f, 0.0f});
    tk::Label* label = labelObject->AddComponent<tk::Label>();
    label->SetDimensions(600, 60);
    label->SetFontSize(48);
    label->SetAlignment(eng::TextAlign::Center);
    label->SetText("Widget gallery");

    tk::Sprite* buttonSprite = Quad(gallery, "Button", {-200.0f, -350.0f}, 200, 80, {0.3f, 0.3f, 0.8f, 1});
    buttonSprite->GetObject().AddComponent<eng::BoxCollider>();
    buttonSprite->SetAutoResizeBoxCollider(true);
    tk::Button* button = buttonSprite->GetObject().AddComponent<tk::Button>();
    button->m_Pressed = {0.8f, 0.3f, 0.3f, 1};

    tk::Sprite* sliderBack = Quad(gallery, "Slider", {150.0f, -350.0f}, 300, 30, {0.2f, 0.2f, 0.2f, 1});
    sliderBack->GetObject().AddComponent<eng::BoxCollider>();
    sliderBack->SetAutoResizeBoxCollider(true);
    tk::Sprite* thumb =
        Quad(&sliderBack->GetObject(), "Foreground", {0.0f, 0.0f}, 300, 30, {0.9f, 0.6f, 0.1f, 1}, 1);
    thumb->SetType(tk::SpriteType::Filled);
    tk::Slider* slider = sliderBack->GetObject().AddComponent<tk::Slider>();
    slider->m_Foreground = eng::Ref<tk::Widget>(thumb);
    slider->SetValue(0.25f);

    tk::Panel* list = PanelAt(gallery, "List", {-200.0f, -500.0f}, 2);
    Clipped(list, tk::Clipping::Rect, {300.0f, 150.0f});
    tk::ScrollView* scroll = list->GetObject().AddComponent<tk::ScrollView>();
    scroll->m_Movement = tk::ScrollMovement::Horizontal;
    eng::Object* gridObject = eng::Object::Create("Grid", &list->GetObject());
    gridObject->GetTransform().SetLocalPosition({-100.0f, 0.0f, 0.0f});
    tk::Grid* grid = gridObject->AddComponent<tk::Grid>();
    grid->m_CellWidth = 110.0f;
    for (int i = 0; i < 6; ++i) {
        std::string name = "Cell";
        name += char('0' + i);
        tk::Sprite* cell =
            Quad(gridObject, "", {0.0f, 0.0f}, 100, 100, {0.2f + 0.13f * float(i), 0.5f, 0.9f, 1});
        cell->GetObject().SetName(name);
        cell->GetObject().AddComponent<eng::BoxCollider>();
        cell->SetAutoResizeBoxCollider(true);
        cell->GetObject().AddComponent<tk::DragScrollView>();
    }
    grid->Reposition();

    eng::Object* tableObject = eng::Object::Create("Table", gallery);
    tableObject->GetTransform().SetLocalPosition({100.0f, -450.0f, 0.0f});
    tk::Table* table = tableObject->AddComponent<tk::Table>();
    table->m_Columns = 2;
    table->m_Padding = {4.0f, 4.0f};
    Quad(tableObject, "T0", {0.0f, 0.0f}, 60, 40, {0.7f, 0.7f, 0.7f, 1});
    Quad(tableObject, "T1", {0.0f, 0.0f}, 40, 60, {0.5f, 0.5f, 0.5f, 1});
    Quad(tableObject, "T2", {0.0f, 0.0f}, 40, 40, {0.3f, 0.3f, 0.3f, 1});
    table->Reposition();

    tk::Sprite* item = Quad(gallery, "DragItem", {250.0f, -550.0f}, 80, 80, {1, 0.5f, 0, 1}, 3);
    item->GetObject().AddComponent<eng::BoxCollider>();
    item->SetAutoResizeBoxCollider(true);
    item->GetObject().AddComponent<tk::DragDropItem>();

    tk::Sprite* animated = Quad(gallery, "Animated", {0.0f, -550.0f}, 8, 8, {1, 1, 1, 1});
    animated->SetSpriteName("Frame_0");
    animated->GetObject().AddComponent<tk::SpriteAnimation>()->SetNamePrefix("Frame_");
    return gallery;
}
