#include "presentation/AudioSfxGroup.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(AudioSfxGroup)

void AudioSfxGroup::Register() {
    registered = true;
}
} // namespace Zarel
