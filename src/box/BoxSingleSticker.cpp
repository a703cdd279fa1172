/*
 * Registers the sticker component, whose own behaviour sits in its header.
 */
#include "box/BoxSingleSticker.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxSingleSticker)
} // namespace Zarel
