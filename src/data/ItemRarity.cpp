/*
 * Registers the rarity asset type with the engine's asset system.
 */
#include "data/ItemRarity.h"

#include "data/ItemGroupDefinition.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(ItemRarity)
} // namespace Zarel
