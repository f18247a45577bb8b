/*
 * Gives effect tests a world of their own with loaded resources, an effect pool and a ready
 * factory, and puts the global state back afterwards. SetUp resets the world, loads the assets,
 * then builds the pool and the parents before the factory that uses them. Tests make objects from
 * JSON with Build and move time on with Frames. Asset paths, resource cache, pool and active list
 * are shared by the whole process, so TearDown has to clear each of them.
 */
#pragma once

#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/effect/QXUIEffectCache.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "tests/support/TempDataDir.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Widget.h"

#include <filesystem>
#include <string>

// The game's assets, the effect pool under a cache object and a factory whose
// three depth parents are marker widgets at depths 1000, 2000 and 3000 in one
// panel, as the HUD has them. Frames are a tenth of a second.
class EffectTest : public TempDataDirTest {
protected:
    // Thirty frames make 3 seconds. The value 0.1 isn't exact in binary, so tests that check the
    // very frame in which a time is reached use 0.125 instead.
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
        // Both directories are saved before UseAssets overwrites them, so TearDown can restore
        // them for later tests.
        m_OldAssets = eng::Paths::AssetsDir();
        m_OldGenerated = eng::Paths::GeneratedResourcesDir();
        UseAssets(VORLA_SOURCE_DIR "/assets");
        m_Cache = eng::Object::Create("Cache");
        QXUIEffectCache::Initialize(&m_Cache->GetTransform());
        m_Hud = eng::Object::Create("Hud");
        eng::Object* effects = eng::Object::Create("Effects", m_Hud);
        effects->AddComponent<tk::Panel>()->SetDepth(15);
        m_Low = Marker("Low", effects, 1000);
        m_Medium = Marker("Medium", effects, 2000);
        m_High = Marker("High", effects, 3000);
        m_Host = m_Hud->AddComponent<eng::Component>();
        m_Factory.Initialize(nullptr, nullptr, m_Low, m_Medium, m_High, m_Host);
        // Drops what set-up logged, so tests can count only their own lines.
        m_Log.clear();
    }
    void TearDown() override {
        m_Factory.Release();
        // Effects that end go back to the pool, so the active ones are switched off while the pool
        // still exists.
        QXUIEffect::DeactiveActiveListAll();
        QXUIEffectCache::Release();
        QXUIEffect::ReleaseActiveListAll();
        QXResourceCache::Clear();
        eng::World::Get().Reset();
        eng::Paths::SetAssetsDir(m_OldAssets);
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
        TempDataDirTest::TearDown();
    }

    static void UseAssets(const std::filesystem::path& dir) {
        // The cache is emptied before the directory changes, so nothing loaded from the old assets
        // answers for the new. Tests also call this midway.
        QXResourceCache::Clear();
        eng::Paths::SetAssetsDir(dir);
        eng::Paths::SetGeneratedResourcesDir("");
        QXResources::Initialize();
        QXResourceCache::Initialize();
    }
    static eng::Transform* Marker(const char* name, eng::Object* parent, int depth) {
        eng::Object* object = eng::Object::Create(name, parent);
        object->AddComponent<tk::Widget>()->SetDepth(depth);
        return &object->GetTransform();
    }
    static eng::Object* Build(const std::string& json) {
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "test", error);
        // The object is made without a parent; callers attach it. A parse error skips this step
        // and yields null, and EXPECT reports it without stopping the test.
        eng::Object* object = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(object, nullptr) << error;
        return object;
    }
    static void Frames(int count = 1, double dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(dt);
        }
    }
    // Every firework ever cloned: shown under the high parent or waiting in the pool.
    std::size_t FireworkObjects() const {
        // Counts every child of the high parent, so it holds only while nothing but fireworks is
        // placed there.
        return m_High->ChildCount() + QXUIEffectCache::Count(QXUIEffectType::FireWorks);
    }

    eng::Object* m_Cache = nullptr;
    eng::Object* m_Hud = nullptr;
    eng::Transform* m_Low = nullptr;
    eng::Transform* m_Medium = nullptr;
    eng::Transform* m_High = nullptr;
    eng::Component* m_Host = nullptr;
    QXUIEffectFactory m_Factory;
    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
};
