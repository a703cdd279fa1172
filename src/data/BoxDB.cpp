/*
 * Registers BoxDB as an asset; Init only sets the flag that IsInitialised reports.
 */
#include "data/BoxDB.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(BoxDB)

void BoxDB::Init() { initialised = true; }
} // namespace Zarel
