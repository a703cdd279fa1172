#pragma once

#include <map>
#include <set>

#include "platform/input/InputSink.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "presentation/demo/DemoFlap.h"

namespace Engine {
class Runtime;
}

namespace Zarel::Demo {

// Runs the demo scene shown until the level exists: takes the window's fingers,
// gives those over the interface to the canvas, and folds a flap that a finger taps
// (down and up on the same flap). The "Open" button folds every flap still closed.
class DemoController : public Engine::Component, public Engine::InputSink {
    ENGINE_TYPE(DemoController)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("box", box);
        v("openButton", openButton);
    }

    void FingerDown(int fingerId, const Engine::Vector2& screenPoint) override;
    void FingerMove(int fingerId, const Engine::Vector2& screenPoint) override;
    void FingerUp(int fingerId, const Engine::Vector2& screenPoint) override;

    void OpenAll();
    std::vector<DemoFlap*> Flaps() const;
    // The closed flap under a screen point, nearest first; null when none.
    DemoFlap* FlapAt(const Engine::Vector2& screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Transform> box;
    Engine::Ref<Engine::UiButton> openButton;
    std::set<int> interfaceFingers;
    std::map<int, Engine::Ref<DemoFlap>> pressedFlaps;
};

// Loads scenes/Demo and keeps it across the game's own scene loads, so that the
// window has something to show while the game's scenes are still empty.
bool LoadDemoAlongside(Engine::Runtime& runtime);

} // namespace Zarel::Demo
