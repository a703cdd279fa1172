/*
 * Registers the tutorial overlay as a component, with no behaviour of its own.
 */
#include "ui/TutorialTapOverlay.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(TutorialTapOverlay)
}
