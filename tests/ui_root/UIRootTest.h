/*
 * Puts the engine's global state (world, screen, asset folders, resource cache and input locker)
 * into a known condition before a test and restores it afterwards. A derived fixture that
 * overrides SetUp or TearDown has to call the one here as well. Time moves only when a test calls
 * Frames, by a sixtieth of a second for each step.
 */
#pragma once

#include "app/input/QXInputLocker.h"
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "ui/root/QXUIRoot.h"

#include <filesystem>
#include <gtest/gtest.h>

// The game's own assets, a plain input locker, and a 720 x 1280 screen; every
// test starts from an empty world.
class UIRootTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        Clear();
        // Both folders are saved before they are replaced, as TearDown writes these values back.
        m_OldAssets = eng::Paths::AssetsDir();
        m_OldGenerated = eng::Paths::GeneratedResourcesDir();
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        eng::Paths::SetGeneratedResourcesDir("");
        QXResources::Initialize();
        QXResourceCache::Initialize();
        m_Locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
        Module::SGT<QXInputLocker>::Set(m_Locker);
    }
    void TearDown() override {
        // The singletons point at objects of the world, so they are dropped before Clear() resets
        // it.
        Module::SGT<QXInputLocker>::Clear();
        QXUIRoot::FreeInstance();
        QXResourceCache::Clear();
        eng::Paths::SetAssetsDir(m_OldAssets);
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
        Clear();
    }
    static void Clear() {
        eng::Frame::SetRenderHook(nullptr);
        eng::World::Get().Reset();
        eng::Screen::Reset();
    }
    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(kFrame);
        }
    }

    QXInputLocker* m_Locker = nullptr;
    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
};
