/*
 * Hands out rising instance ids and a shared life flag that the destructor clears.
 */
#include "platform/scene/Object.h"

namespace Engine {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<ObjectLife>()), instanceId(nextInstanceId++) {}

Object::~Object() {
    life->alive = false;
}

} // namespace Engine
