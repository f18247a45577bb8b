/*
 * Checks how the gray converters lend sprites a material named "GrayScale" and keep its
 * "_Intensity" float in step with m_Intensity. Convert builds one sprite with its converter; the
 * list test builds a small tree under one list converter. The tests change m_Intensity, run
 * Frames(), and then read the float back through IntensityOf, so what they see is what the
 * converter wrote during those frames.
 */
#include "tests/toolkit/UITest.h"

#include "engine/gfx/Material.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/widgets/UIGrayScaleConverter.h"
#include "ui/widgets/UIGrayScaleListConverter.h"

namespace {

// Returns -1 when the sprite has no material. That lies outside the clamped range of 0 to 1, so a
// missing look can't pass for an intensity of 0.
float IntensityOf(const tk::Sprite& sprite) {
    return sprite.GetMaterial() != nullptr ? sprite.GetMaterial()->GetFloat("_Intensity") : -1.0f;
}

class UIGrayScaleConverterTest : public UITest {
protected:
    // A sprite under the root's panel whose converter wakes with `intensity`.
    UIGrayScaleConverter* Convert(float intensity, eng::Object* parent) {
        eng::Object* o = eng::Object::Create("Icon", parent);
        // Inactive while it is put together, so the converter wakes at SetActive(true) with its
        // sprite and intensity already set.
        o->SetActive(false);
        tk::Sprite* sprite = o->AddComponent<tk::Sprite>();
        auto* converter = o->AddComponent<UIGrayScaleConverter>();
        converter->m_Sprite = eng::Ref<tk::Sprite>(sprite);
        converter->m_Intensity = intensity;
        o->SetActive(true);
        return converter;
    }
};

TEST_F(UIGrayScaleConverterTest, TheIntensityIsClampedAndFollowedOnAPanel) {
    UIGrayScaleConverter* converter = Convert(1.7f, m_RootObject);
    const tk::Sprite& sprite = *converter->m_Sprite;
    ASSERT_NE(sprite.GetMaterial(), nullptr);
    EXPECT_EQ(sprite.GetMaterial()->Name(), "GrayScale");
    Frames();
    // The clamp reaches the field too: the 1.7 it woke with now reads 1.0.
    EXPECT_FLOAT_EQ(converter->m_Intensity, 1.0f);
    EXPECT_FLOAT_EQ(IntensityOf(sprite), 1.0f);

    const struct {
        float set;
        float shown;
    } cases[] = {{0.3f, 0.3f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.8f, 0.8f}};
    for (const auto& c : cases) {
        converter->m_Intensity = c.set;
        Frames();
        EXPECT_FLOAT_EQ(IntensityOf(sprite), c.shown) << c.set;
    }
}

TEST_F(UIGrayScaleConverterTest, OffAPanelTheChangeWaits) {
    // With no parent there is no panel above the sprite. Waking still writes 0.8 to the material,
    // but the later 0.2 stays in the field until a panel is found.
    UIGrayScaleConverter* converter = Convert(0.8f, nullptr);
    converter->m_Intensity = 0.2f;
    Frames();
    EXPECT_FLOAT_EQ(IntensityOf(*converter->m_Sprite), 0.8f);
    converter->m_Sprite->GetTransform().SetParent(&m_RootObject->GetTransform(), false);
    converter->m_Sprite->FindPanel();
    Frames();
    EXPECT_FLOAT_EQ(IntensityOf(*converter->m_Sprite), 0.2f);
}

// The sprite outlives the converter that lent it its look.
TEST_F(UIGrayScaleConverterTest, ARemovedConverterTakesItsLookBack) {
    UIGrayScaleConverter* converter = Convert(0.5f, m_RootObject);
    // Fetched before the converter goes, since the sprite is reached through it.
    tk::Sprite* sprite = converter->m_Sprite.Get();
    eng::DestroyNow(converter);
    Frames();
    EXPECT_EQ(sprite->GetMaterial(), nullptr);
}

TEST_F(UIGrayScaleConverterTest, AListSharesOneLookOverItsWholeTree) {
    eng::Object* group = eng::Object::Create("Group", m_RootObject);
    group->SetActive(false);
    tk::Sprite* own = group->AddComponent<tk::Sprite>();
    eng::Object* row = eng::Object::Create("Row", group);
    tk::Sprite* first = eng::Object::Create("First", row)->AddComponent<tk::Sprite>();
    eng::Object* hidden = eng::Object::Create("Hidden", group);
    hidden->SetActive(false);
    tk::Sprite* second = hidden->AddComponent<tk::Sprite>();
    auto* list = group->AddComponent<UIGrayScaleListConverter>();
    list->m_Intensity = 0.4f;
    group->SetActive(true);

    ASSERT_EQ(list->Sprites().size(), 3u) << "inactive sprites are taken too";
    // Depth first, parents before children: Group itself, then First under Row, then Hidden.
    EXPECT_EQ(list->Sprites()[0].Get(), own);
    EXPECT_EQ(list->Sprites()[1].Get(), first);
    EXPECT_EQ(list->Sprites()[2].Get(), second);
    EXPECT_EQ(first->GetMaterial(), own->GetMaterial());
    EXPECT_EQ(second->GetMaterial(), own->GetMaterial());
    list->m_Intensity = 2.0f;
    Frames();
    EXPECT_FLOAT_EQ(IntensityOf(*second), 1.0f);

    // A tree without sprites makes no look, and the frames after it must run without one.
    eng::Object* empty = eng::Object::Create("Empty", m_RootObject);
    EXPECT_FALSE(empty->AddComponent<UIGrayScaleListConverter>()->Look().Made());
    Frames();
}

} // namespace
