/*
 * Registers BoxSideBottom with the engine as a component, nothing more.
 */
#include "box/BoxSideBottom.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxSideBottom)
}
