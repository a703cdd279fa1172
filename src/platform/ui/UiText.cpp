/*
 * Registers the label component, whose members are defined in the header.
 */
#include "platform/ui/UiText.h"

#include "platform/reflect/Reflect.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(UiText)

} // namespace Engine
