/*
 * Finds the light to render with and turns its transform into a unit direction.
 */
#include "platform/graphics/Light.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Light)

Light* Light::Main() {
    const auto lights = Runtime::Current().FindObjectsOfType<Light>();
    // Null when no light is found.
    return lights.empty() ? nullptr : lights.front();
}

Vector3 Light::Direction() const {
    return glm::normalize(transform()->Forward());
}

} // namespace Engine
