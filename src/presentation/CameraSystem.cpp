/*
 * Switches views by turning camera objects on and off. Names are resolved to cameras first, and
 * both ways of switching go through BlendTo.
 */
#include "presentation/CameraSystem.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {

ENGINE_REGISTER_COMPONENT(CameraSystem)

Engine::VirtualCamera* CameraSystem::GetCamera(const std::string& cameraName) const {
    for (const auto& camera : cameras)
        if (camera && camera->gameObject()->Name() == cameraName) return camera.Get();
    return nullptr;
}

void CameraSystem::BlendTo(Engine::VirtualCamera* camera) {
    if (!camera) return;
    // The new camera goes on before the others go off, so the list is not left without an active
    // camera in between.
    camera->gameObject()->SetActive(true);
    for (const auto& other : cameras)
        if (other && other.Get() != camera) other->gameObject()->SetActive(false);
}

void CameraSystem::BlendTo(const std::string& cameraName) {
    BlendTo(GetCamera(cameraName));
}

void CameraSystem::CutTo(Engine::VirtualCamera* camera) {
    if (!camera) return;
    BlendTo(camera);
    Engine::GameObject* go = camera->gameObject();
    // Turning the object off and on makes this a fresh activation even if the camera was already
    // showing.
    go->SetActive(false);
    go->SetActive(true);
    // Drops the state of the previous frame, from which damping would otherwise carry on.
    camera->SetPreviousStateIsValid(false);
}

void CameraSystem::CutTo(const std::string& cameraName) {
    if (Engine::VirtualCamera* camera = GetCamera(cameraName)) CutTo(camera);
}

} // namespace Zarel
