#include "building/Placement.h"

namespace Zarel {

// A zero axis (the all-zero matrix of a missing part) keeps its length zero and adds
// nothing to the rotation.
Placement Placement::Of(const Engine::Matrix4& matrix) {
    Placement placement;
    placement.position = Engine::Vector3(matrix[3]);
    glm::mat3 axes(matrix);
    for (int i = 0; i < 3; ++i) {
        placement.scale[i] = glm::length(axes[i]);
        if (placement.scale[i] > 1e-6f) axes[i] /= placement.scale[i];
    }
    placement.rotation = glm::normalize(glm::quat_cast(axes));
    return placement;
}

} // namespace Zarel
