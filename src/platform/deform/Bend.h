#pragma once

#include "platform/graphics/MeshData.h"
#include "platform/math/Math.h"
#include "platform/reflect/EnumNames.h"

namespace Engine {

enum class BendAxis { X, Y, Z };

ENGINE_ENUM_NAMES(BendAxis, {"X", BendAxis::X}, {"Y", BendAxis::Y}, {"Z", BendAxis::Z})

// How a mesh bends, in the space of the object that hosts the bend.
//
// The bend curls the mesh away from the plane across `axis`, towards the axis's
// negative side (the outside of a box part, whose z faces into the box). It curls
// along the spine: the axis after `axis` (X -> Y -> Z -> X) turned by `direction`
// degrees about `axis`; for axis Z and direction -90 the spine is -y. Measured along
// the spine from the gizmo, the mesh before the region stays, the region curls by
// `angle` degrees over its length, and what lies beyond leaves the curl's end
// straight, turned by the whole angle. Without `limited` the region is the mesh's own
// extent along the spine.
struct BendSettings {
    BendAxis axis = BendAxis::Z;
    float direction = 0;
    float angle = 0;
    Vector3 gizmoPosition{0, 0, 0};
    bool limited = false;
    float limitFrom = 0;
    float limitTo = 1;

    Vector3 AxisVector() const;
    Vector3 Spine() const;
};

// The source mesh bent. `meshToHost` takes the mesh's positions into the bend's space;
// the result is in the mesh's own space again. Normals turn with the curl.
MeshData Bend(const MeshData& source, const Matrix4& meshToHost, const BendSettings& settings);

} // namespace Engine
