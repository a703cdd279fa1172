#pragma once

namespace Engine {
class BendModifier;
class GameObject;
class ModifierHost;
} // namespace Engine

namespace Zarel {

// The bend a strip of tape or a rip strip peels off with: a modifier host and a bend
// on the strip's object, curling the first 0.38 units past the gizmo about the strip's
// z (outwards), along the spine `direction` degrees from its x.
struct StripBend {
    static constexpr float RegionLength = 0.38f;

    Engine::ModifierHost* host = nullptr;
    Engine::BendModifier* bend = nullptr;

    static StripBend AddTo(Engine::GameObject& strip, float direction);
};

} // namespace Zarel
