#pragma once

#include <string>

#include "box/Box.h"
#include "box/BoxPart.h"
#include "box/BoxSide.h"
#include "data/Variables.h"
#include "framework/Main.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/ObjectTree.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdk/Sdk.h"
#include "support/EngineTest.h"

namespace Test {

// The game scene with a level, a camera looking at the box from the front and above
// as the puzzle view does, and one generated box made the current puzzle.
class BoxScene : public EngineTest {
protected:
    BoxScene() {
        Engine::Audio::ClearRecord();
        Engine::Haptics::ClearRecord();
        EXPECT_TRUE(runtime.Scenes().LoadScene("Main"));
        Step();
        level = Make("Level")->AddComponent<Zarel::Level>();
        camera = Make("MainCamera")->AddComponent<Engine::Camera>();
    }

    Zarel::Variables& Variables() { return *Zarel::Main::Instance()->Variables(); }
    Zarel::LevelMode* Mode() { return Zarel::Main::Instance()->GameController()->GetGameMode<Zarel::LevelMode>(); }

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
        return box;
    }

    // The camera of the puzzle view: in front of the box and above it, far enough for
    // the whole box to fit the portrait screen.
    void Frame() {
        const Engine::Bounds bounds = WorldBounds();
        const float size = glm::length(bounds.Size());
        const Engine::Vector3 target = bounds.center;
        const Engine::Vector3 from = target + glm::normalize(Engine::Vector3(0, 1.1f, -1)) * (size * 1.9f);
        camera->transform()->SetPosition(from);
        camera->transform()->SetRotation(Engine::LookRotation(target - from));
    }

    Engine::Bounds WorldBounds() const {
        Engine::BoundsBuilder all;
        for (const auto* r : box->GetComponentsInChildren<Engine::MeshRenderer>()) all.Add(r->WorldBounds());
        return all.Result();
    }

    template <class T = Zarel::BoxSide>
    T* Part(const std::string& name) const {
        for (T* part : box->GetComponentsInChildren<T>(true))
            if (part->gameObject()->Name() == name) return part;
        ADD_FAILURE() << "no part " << name;
        return nullptr;
    }

    static float HingeAngle(const Zarel::BoxSide* side) {
        const Engine::Vector3 e = side->RotateAxis()->LocalEulerAngles();
        // A pure turn about x reads as (180 - a, 180, 180) past the vertical.
        const float x = e.y > 90 && e.y < 270 ? 180 - e.x : e.x;
        return x > 180 ? x - 360 : (x <= -180 ? x + 360 : x);
    }

    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    Zarel::Level* level = nullptr;
    Engine::Camera* camera = nullptr;
    Zarel::Box* box = nullptr;
};

} // namespace Test
