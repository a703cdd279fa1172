/*
 * Registers the challenge channel and its listener with the engine by type.
 */
#include "bonus/ChallengeValue.h"

#include "box/Box.h"
#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(ChallengeValue)
ENGINE_REGISTER_COMPONENT(ChallengeValueListener)
} // namespace Zarel
