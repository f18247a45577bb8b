#pragma once

#include "engine/core/Frame.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <string>

// Every test starts from an empty world at frame 0 and leaves one behind.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear() {
        eng::Frame::SetRenderHook(nullptr);
        eng::World::Get().Reset();
    }
    static void Steps(int count, double dt = 0.25) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(dt);
        }
    }

    // Outlives the world's teardown, which still calls OnDisable and OnDestroy.
    std::string m_Log;
};

// Appends "<name>.<hook>" for every life-cycle call, space separated.
class Recorder : public eng::Component {
public:
    Recorder(std::string name, std::string& log) : m_Name(std::move(name)), m_Log(&log) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const char* hook) {
        if (!m_Log->empty()) {
            *m_Log += ' ';
        }
        *m_Log += m_Name;
        *m_Log += '.';
        *m_Log += hook;
    }

private:
    std::string m_Name;
    std::string* m_Log;
};
