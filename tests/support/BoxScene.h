#pragma once

#include "box/Box.h"
#include "box/BoxPart.h"
#include "box/BoxSide.h"
#include "box/BoxSolver.h"
#include "data/Variables.h"
#include "framework/UiManager.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/ObjectTree.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdk/Sdk.h"
#include "platform/touch/TouchSimulator.h"
#include "startup/Main.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Test {

// The game scene with its level, the main camera looking at the box from the front and
// above as the puzzle view does, and one generated box made the current puzzle. Taps are a
// simulated finger on a point of the part that the camera shows.
class BoxScene : public EngineTest {
protected:
    BoxScene() {
        Engine::Audio::ClearRecord();
        Engine::Haptics::ClearRecord();
        EXPECT_TRUE(runtime.Scenes().LoadScene("Main"));
        Step();
        level = Mode()->Level();
        // Only the box under test: the queue of the first level leaves, the interface
        // takes no fingers, and the camera stands where the test puts it.
        level->BoxQueue()->SetOff();
        Zarel::Base::UiManager::Instance()->gameObject()->SetActive(false);
        camera = Engine::Camera::Main();
        camera->GetComponent<Engine::CameraBrain>()->SetEnabled(false);
    }

    void TearDown() override {
        for (const std::string& error : log.Errors())
            ADD_FAILURE() << "logged: " << error;
    }

    Zarel::Variables& Variables() { return *Zarel::Main::Instance()->Variables(); }
    Zarel::LevelMode* Mode() {
        return Zarel::Main::Instance()->GameController()->GetGameMode<Zarel::LevelMode>();
    }

    // Instantiates the template under the level, completes its flap tree and makes it
    // the current puzzle, framed by the camera.
    Zarel::Box* Open(const std::string& name) {
        Engine::GameObject* fab = assets.Template("prefabs/boxes/" + name);
        EXPECT_NE(fab, nullptr) << name;
        if (!fab) return nullptr;
        box = Engine::Instantiate(*fab, level->transform())->GetComponent<Zarel::Box>();
        Step();
        box->SetInteractable();
        Frame();
        Step();
        Engine::Audio::ClearRecord();
        Engine::Haptics::ClearRecord();
        return box;
    }

    // In front of the box and above it, far enough for the whole box to fit the
    // portrait screen.
    void Frame() {
        Engine::BoundsBuilder all;
        for (const auto* r : box->GetComponentsInChildren<Engine::MeshRenderer>())
            all.Add(r->WorldBounds());
        const Engine::Bounds bounds = all.Result();
        const Engine::Vector3 from = bounds.center + glm::normalize(Engine::Vector3(0, 1.1f, -1)) *
                                                         (glm::length(bounds.Size()) * 1.9f);
        camera->transform()->SetPosition(from);
        camera->transform()->SetRotation(Engine::LookRotation(bounds.center - from));
    }

    template <class T = Zarel::BoxSide> T* Part(const std::string& name) const {
        for (T* part : box->GetComponentsInChildren<T>(true))
            if (part->gameObject()->Name() == name) return part;
        ADD_FAILURE() << "no part " << name;
        return nullptr;
    }

    // A tap where the player sees the part; the tap is handled when this returns.
    void Tap(Zarel::BoxPart* part) {
        const auto point = Zarel::BoxSolver::VisiblePoint(*part);
        ASSERT_TRUE(point.has_value()) << part->gameObject()->Name() << " shows no point to tap";
        ASSERT_TRUE(fingers.TapAt(*point));
    }
    void Tap(const std::string& name) { Tap(Part<Zarel::BoxPart>(name)); }
    void TapAndSettle(const std::string& name) {
        Tap(name);
        Zarel::BoxSolver(*box, fingers).WaitUntilSettled();
    }

    // The hinge's turn about its local x, in (-180, 180].
    static float HingeAngle(const Zarel::BoxSide* side) {
        return AngleOf(side->RotateAxis()->LocalRotation());
    }
    static float AngleOf(const Engine::Quaternion& turnAboutX) {
        const Engine::Vector3 e = Engine::EulerFromQuat(turnAboutX);
        // A turn about x alone reads as (180 - a, 180, 180) past the vertical.
        const float x = e.y > 90 && e.y < 270 ? 180 - e.x : e.x;
        return x > 180 ? x - 360 : (x <= -180 ? x + 360 : x);
    }

    // Every frame's hinge angle of each flap over `seconds`.
    std::vector<std::vector<float>> TraceAngles(const std::vector<Zarel::BoxSide*>& sides,
                                                float seconds) {
        std::vector<std::vector<float>> traces(sides.size());
        for (int frame = 0; frame < static_cast<int>(seconds / FrameTime + 0.5f); ++frame) {
            Step();
            for (std::size_t i = 0; i < sides.size(); ++i)
                traces[i].push_back(HingeAngle(sides[i]));
        }
        return traces;
    }

    static int Count(const std::string& sound) {
        const auto& played = Engine::Audio::Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const auto& p) { return p.name == sound; }));
    }
    static int Count(Engine::HapticPreset preset) {
        const auto& played = Engine::Haptics::Played();
        return static_cast<int>(std::count(played.begin(), played.end(), preset));
    }

    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::TouchSimulator fingers{runtime};
    Zarel::Level* level = nullptr;
    Engine::Camera* camera = nullptr;
    Zarel::Box* box = nullptr;
};

} // namespace Test
