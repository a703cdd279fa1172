/*
 * Registers the value types as assets, and their listeners and the one controller as components,
 * with the engine's reflection. SetValue is also registered by name for BoolValueController. A
 * type added in Values.h gets its matching line here.
 */
#include "framework/Values.h"

#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel::Base {

ENGINE_REGISTER_ASSET(BoolValue)
ENGINE_REGISTER_ASSET(IntValue)
ENGINE_REGISTER_ASSET(FloatValue)
ENGINE_REGISTER_ASSET(StringValue)
ENGINE_REGISTER_ASSET(ColorValue)
ENGINE_REGISTER_ASSET(Vector3Value)
ENGINE_REGISTER_ASSET(QuaternionValue)
ENGINE_REGISTER_ASSET(PositionAndRotationValue)

ENGINE_REGISTER_COMPONENT(BoolValueListener)
ENGINE_REGISTER_COMPONENT(IntValueListener)
ENGINE_REGISTER_COMPONENT(FloatValueListener)
ENGINE_REGISTER_COMPONENT(StringValueListener)
ENGINE_REGISTER_COMPONENT(ColorValueListener)
ENGINE_REGISTER_COMPONENT(Vector3ValueListener)
ENGINE_REGISTER_COMPONENT(QuaternionValueListener)
ENGINE_REGISTER_COMPONENT(PositionAndRotationValueListener)

ENGINE_REGISTER_COMPONENT(BoolValueController)
ENGINE_METHOD(BoolValueController, SetValue)

} // namespace Zarel::Base
