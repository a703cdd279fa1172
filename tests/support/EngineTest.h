#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>
#include <memory>

namespace Test {

// A fresh engine for one test: its own runtime, the game's asset folder, a fixed
// frame step of 1/60 s, and a capture of every logged message.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    EngineTest() : assets(Engine::AssetDatabase::DefaultRoot()) { runtime.SetAssets(&assets); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(FrameTime);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5f)); }

    Engine::GameObject* Make(const char* name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create(name, parent);
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
};

} // namespace Test
