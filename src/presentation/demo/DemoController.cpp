/*
 * Routes the window's fingers either to the interface or to the box's flaps while the component is
 * enabled. FingerDown decides which: a finger the interface takes is kept in `interfaceFingers`,
 * any other is stored with the flap under it, and FingerUp settles the tap and forgets the finger.
 * The button's OpenAll reaches the same flaps through Flaps, without a finger.
 */
#include "presentation/demo/DemoController.h"

#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiPointer.h"
#include "presentation/demo/DemoPick.h"

namespace Zarel::Demo {

ENGINE_REGISTER_COMPONENT(DemoController)

namespace {
// Seconds between the starts of successive folds, so that the flaps open as a wave.
constexpr float OpenAllStagger = 0.08f;
}

void DemoController::OnEnable() {
    Engine::SetInputSink(this);
    if (openButton) openButton->onClick.AddListener(this, &DemoController::OpenAll);
}

void DemoController::OnDisable() {
    // Another sink may have been set since OnEnable, so the sink is cleared only while it is still
    // this one.
    if (Engine::GetInputSink() == this) Engine::SetInputSink(nullptr);
    if (openButton) openButton->onClick.RemoveListener(this, &DemoController::OpenAll);
}

std::vector<DemoFlap*> DemoController::Flaps() const {
    return box ? box->gameObject()->GetComponentsInChildren<DemoFlap>() : std::vector<DemoFlap*>{};
}

DemoFlap* DemoController::FlapAt(const Engine::Vector2& screenPoint) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    DemoFlap* best = nullptr;
    float bestDistance = 0;
    for (DemoFlap* flap : Flaps()) {
        const Engine::MeshRenderer* mesh = flap->Mesh();
        // Open flaps are passed over, so they neither take a tap nor block a closed flap behind
        // them.
        if (!mesh || flap->IsOpen()) continue;
        const auto hit = RayHitDistance(ray, mesh->LocalBounds(), mesh->transform()->LocalToWorldMatrix());
        // A null `best` marks the first hit, so the starting distance of 0 is never compared.
        if (hit && (!best || *hit < bestDistance)) {
            best = flap;
            bestDistance = *hit;
        }
    }
    return best;
}

void DemoController::FingerDown(int fingerId, const Engine::Vector2& screenPoint) {
    // The interface has first claim, and a finger it takes stays with it until lifted, even after
    // sliding off.
    if (Engine::UiPointerDown(fingerId, screenPoint)) {
        interfaceFingers.insert(fingerId);
        return;
    }
    // A press that meets no flap is stored as null, and its release then folds nothing.
    pressedFlaps[fingerId] = FlapAt(screenPoint);
}

void DemoController::FingerMove(int fingerId, const Engine::Vector2& screenPoint) {
    if (interfaceFingers.count(fingerId)) Engine::UiPointerMove(fingerId, screenPoint);
}

void DemoController::FingerUp(int fingerId, const Engine::Vector2& screenPoint) {
    if (interfaceFingers.erase(fingerId)) {
        Engine::UiPointerUp(fingerId, screenPoint);
        return;
    }
    const auto it = pressedFlaps.find(fingerId);
    if (it == pressedFlaps.end()) return;
    DemoFlap* pressed = it->second.Get();
    pressedFlaps.erase(it);
    // The flap is looked up again on release: sliding onto another flap cancels the tap, and so
    // does the pressed flap having finished opening meanwhile.
    if (pressed && FlapAt(screenPoint) == pressed) pressed->Fold();
}

void DemoController::OpenAll() {
    float delay = 0;
    for (DemoFlap* flap : Flaps()) {
        if (flap->IsOpen() || flap->IsFolding()) continue;
        flap->Fold(delay);
        // Grows only for flaps that are going to fold: with three of them the delays are 0, 0.08
        // and 0.16 seconds, with no gap for those skipped.
        delay += OpenAllStagger;
    }
}

bool LoadDemoAlongside(Engine::Runtime& runtime) {
    if (!runtime.Scenes().LoadScene("Demo")) return false;
    // Runs only after a successful load, and marks each root the active scene holds at this
    // moment.
    const std::vector<Engine::GameObject*> roots = runtime.ActiveScene().Roots();
    for (Engine::GameObject* root : roots) runtime.MarkPersistent(root);
    return true;
}

} // namespace Zarel::Demo
