/*
 * Registers the shadow component; the draw list builds the actual shadow.
 */
#include "platform/ui/UiShadow.h"

#include "platform/reflect/Reflect.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(UiShadow)

} // namespace Engine
