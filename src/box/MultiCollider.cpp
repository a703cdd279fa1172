/*
 * Registers the component with the engine; its behaviour is in the header.
 */
#include "box/MultiCollider.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(MultiCollider)
}
