#pragma once

#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Installs a manager for the factories and steps it like the headless loop does: a
// fixed 1/60 s frame. `Note` records "name@frame" to check the order and timing of
// callbacks.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.f / 60.f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frameCount;
            manager.Update(frame, frame);
        }
    }

    void StepBy(float dt) {
        ++frameCount;
        manager.Update(dt, dt);
    }

    Engine::TweenCallback Note(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(frameCount)); };
    }

    // A linear float tween of `value` to `end`.
    Engine::ValueTweenHandle<float> Linear(float& value, float end, float duration) {
        return Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                                  duration)
            .SetEase(Engine::Ease::Linear);
    }

    // The same, counting the setter's calls: a tween that dies quietly must stop making them.
    Engine::ValueTweenHandle<float> CountedLinear(float& value, float end, float duration,
                                                  int& setterCalls) {
        const auto set = [&value, &setterCalls](float v) {
            value = v;
            ++setterCalls;
        };
        return Engine::Tweens::To([&value] { return value; }, set, end, duration)
            .SetEase(Engine::Ease::Linear);
    }

    Engine::TweenManager manager;
    Engine::TweenManager::Scope scope{manager};
    int frameCount = 0;
    std::vector<std::string> events;
};
