#pragma once

#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace Zarel {

// The game's views: authored virtual cameras, each known by its object's name
// ("StandardCam", "PuzzleCam", "RipCam" ...). Showing a view activates exactly that
// camera; the camera rig blends from the previous one.
class CameraSystem final : public Engine::Component {
    ENGINE_TYPE(CameraSystem)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("cameras", cameras);
    }

    const std::vector<Engine::Ref<Engine::VirtualCamera>>& Cameras() const { return cameras; }
    // The first camera whose object has exactly this name; null if none has.
    Engine::VirtualCamera* GetCamera(const std::string& cameraName) const;

    // Activates the camera's object and deactivates every other camera's, in list
    // order. Nothing happens for a null camera or an unknown name.
    void BlendTo(Engine::VirtualCamera* camera);
    void BlendTo(const std::string& cameraName);
    // As BlendTo, then restarts the camera from its target placement, without damping.
    void CutTo(Engine::VirtualCamera* camera);
    void CutTo(const std::string& cameraName);

private:
    std::vector<Engine::Ref<Engine::VirtualCamera>> cameras;
};

} // namespace Zarel
