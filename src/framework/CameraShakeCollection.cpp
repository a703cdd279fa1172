/*
 * Registers the camera shake list as an asset type.
 */
#include "framework/CameraShakeCollection.h"

#include "platform/reflect/Reflect.h"

namespace Zarel::Base {

ENGINE_REGISTER_ASSET(CameraShakeCollection)

} // namespace Zarel::Base
