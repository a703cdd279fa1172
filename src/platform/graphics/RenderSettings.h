#pragma once

#include "platform/math/Math.h"

namespace Engine {

// Scene-wide look that no single object owns: the ambient light (a sky and a ground
// colour, blended by a surface's facing) and the distance fog that melts far surfaces
// into the background.
struct RenderSettings {
    // A barely cool sky and a warm bounce, so that cardboard in the shade of its own
    // walls stays kraft instead of turning grey-blue.
    Vector3 ambientSky{0.53f, 0.54f, 0.58f};
    Vector3 ambientGround{0.42f, 0.36f, 0.31f};
    float fogStart = 12.0f;
    float fogEnd = 24.0f;
    // The default light when the scene has none: from above, behind the viewer's left shoulder.
    Vector3 defaultLightDirection{0.35f, -0.85f, 0.4f};

    static RenderSettings& Current();
};

} // namespace Engine
