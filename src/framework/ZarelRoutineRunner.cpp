/*
 * Registers the runner component; its behaviour sits in header templates.
 */
#include "framework/ZarelRoutineRunner.h"

#include "platform/reflect/Reflect.h"

namespace Zarel::Base {
ENGINE_REGISTER_COMPONENT(ZarelRoutineRunner)
}
