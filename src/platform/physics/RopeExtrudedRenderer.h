#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {

class Rope;
class MeshRenderer;

// Draws the rope on the same object as a smooth tube: a Catmull-Rom curve through its
// particles, swept with a ring of `sides` vertices. The mesh is rebuilt after every
// frame's simulation and handed to the object's MeshRenderer in the object's own space.
class RopeExtrudedRenderer final : public Component {
    ENGINE_TYPE(RopeExtrudedRenderer)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("thickness", thickness);
        v("thicknessScale", thicknessScale);
        v("sides", sides);
        v("subdivisions", subdivisions);
    }

    float Thickness() const { return thickness; }
    float ThicknessScale() const { return thicknessScale; }
    void SetThicknessScale(float value) { thicknessScale = value; }
    // The curve the tube follows, in world space (rebuilt with the mesh).
    const std::vector<Vector3>& Curve() const { return curve; }
    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }

private:
    void SampleCurve(const Rope& rope);

    float thickness = 0.03f; // diameter
    float thicknessScale = 1;
    int sides = 8;
    int subdivisions = 2;
    std::vector<Vector3> curve;
};

} // namespace Engine
