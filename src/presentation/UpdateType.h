#pragma once

#include "platform/reflect/EnumNames.h"

namespace Zarel {

// When an updater copies its shared value onto its transform.
enum class UpdateType {
    LateFrame = 0,   // late in every frame
    PhysicsStep = 1, // in every physics step
    EventUpdate = 2, // whenever the shared value changes
};

} // namespace Zarel

namespace Engine {
ENGINE_ENUM_NAMES(Zarel::UpdateType, {"LateFrame", Zarel::UpdateType::LateFrame},
                  {"PhysicsStep", Zarel::UpdateType::PhysicsStep},
                  {"EventUpdate", Zarel::UpdateType::EventUpdate})
} // namespace Engine
