/*
 * Holds the one shared settings object, built on first use.
 */
#include "platform/graphics/RenderSettings.h"

namespace Engine {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

} // namespace Engine
