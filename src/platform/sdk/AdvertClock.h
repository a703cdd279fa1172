#pragma once

#include "platform/scene/Runtime.h"

namespace Engine {

// Plays the installed SDK's adverts in step with the frames: each frame they advance by
// the frame's unscaled time, so an advert lasts the same whatever the game's time scale.
class AdvertClock : public EngineSystem {
public:
    explicit AdvertClock(Runtime& owner) : runtime(owner) {}
    void Update() override;

private:
    Runtime& runtime;
};

} // namespace Engine
