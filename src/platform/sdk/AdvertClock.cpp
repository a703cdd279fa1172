/*
 * Advances the current SDK's adverts by the frame's unscaled delta on each update.
 */
#include "platform/sdk/AdvertClock.h"

#include "platform/sdk/Sdk.h"

namespace Engine {

void AdvertClock::Update() {
    Sdk::Current().adverts.Advance(runtime.GetTime().UnscaledDeltaTime());
}

} // namespace Engine
