#pragma once

#include "box/Box.h"
#include "framework/UiManager.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "platform/touch/TouchSimulator.h"

#include <string>
#include <utility>

namespace Bench {

// The game scene's level with one box of a template in play, seen from a still camera
// where the puzzle view would stand; the interface takes no fingers. With `withQueue` the
// first level's queued boxes (with their foam and peanuts) stay in the scene, as they are
// while a player opens a box.
class PuzzleViewBench {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    PuzzleViewBench(std::string templatePath, const Engine::Vector3& eye, bool withQueue = false)
        : assets(Engine::AssetDatabase::DefaultRoot()), boxTemplate(std::move(templatePath)) {
        Engine::Log::SetQuiet(true);
        runtime.SetAssets(&assets);
        runtime.Scenes().LoadScene("Main");
        runtime.Step(FrameTime);
        level = Zarel::LevelMode::Current()->Level();
        if (withQueue)
            level->BoxQueue()->SetOn();
        else
            level->BoxQueue()->SetOff();
        Zarel::Base::UiManager::Instance()->gameObject()->SetActive(false);
        Engine::Camera* camera = Engine::Camera::Main();
        camera->GetComponent<Engine::CameraBrain>()->SetEnabled(false);
        Engine::Transform* view = camera->transform();
        view->SetPosition(eye);
        view->SetRotation(Engine::LookRotation(Engine::Vector3(0, 0.3f, 0) - view->Position()));
    }
    ~PuzzleViewBench() { Engine::Log::SetQuiet(false); }
    PuzzleViewBench(const PuzzleViewBench&) = delete;
    PuzzleViewBench& operator=(const PuzzleViewBench&) = delete;

    // A fresh box of the template in place of the last one, ready for taps.
    Zarel::Box* NewBox() {
        if (box) runtime.Destroy(box->gameObject());
        box = Engine::Instantiate(*assets.Template(boxTemplate), level->transform())
                  ->GetComponent<Zarel::Box>();
        runtime.Step(FrameTime);
        box->SetInteractable();
        runtime.Step(FrameTime);
        return box;
    }

    template <class T> T* Part(const std::string& name) const {
        for (T* part : box->GetComponentsInChildren<T>())
            if (part->gameObject()->Name() == name) return part;
        return nullptr;
    }

    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
    Engine::TouchSimulator fingers{runtime, FrameTime};
    Zarel::Level* level = nullptr;
    Zarel::Box* box = nullptr;

private:
    std::string boxTemplate;
};

} // namespace Bench
