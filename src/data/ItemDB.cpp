/*
 * Registers ItemDB as an asset; Init only sets the flag that IsInitialised reports.
 */
#include "data/ItemDB.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(ItemDB)

void ItemDB::Init() { initialised = true; }
} // namespace Zarel
