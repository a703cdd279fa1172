/*
 * Registers the component with the engine; it has no behaviour here.
 */
#include "ui/IngameRotateTutorial.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngameRotateTutorial)
} // namespace Zarel
