#pragma once

#include "platform/math/Math.h"

namespace Engine {

// Scene-wide look that no single object owns: the ambient light (a sky and a ground
// colour, blended by a surface's facing) and the distance fog that melts far surfaces
// into the background.
struct RenderSettings {
    Vector3 ambientSky{0.50f, 0.53f, 0.60f};
    Vector3 ambientGround{0.36f, 0.32f, 0.30f};
    float fogStart = 7.0f;
    float fogEnd = 10.5f;
    // The default light when the scene has none: from above, behind the viewer's left shoulder.
    Vector3 defaultLightDirection{0.35f, -0.85f, 0.4f};

    static RenderSettings& Current();
};

} // namespace Engine
