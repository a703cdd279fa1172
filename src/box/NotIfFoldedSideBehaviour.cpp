/*
 * Registers the component with the engine, so authored boxes can carry it.
 */
#include "box/NotIfFoldedSideBehaviour.h"

#include "box/BoxSide.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NotIfFoldedSideBehaviour)
}
