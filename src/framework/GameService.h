#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace Zarel::Base {

// A shared service that the game's start-up hands to the code below it (the tuning,
// the configuration, the adverts), read as `T::Game()` by code that must not know the
// start-up. It counts as installed while its installer lives: once the installing
// object is destroyed (or its scene torn down), `Game()` answers null again.
template <class T> class GameService {
public:
    static T* Game() { return Engine::IsAlive(installer) ? installed : nullptr; }
    static void Install(T* service, const Engine::Object& owner) {
        installed = service;
        installer = owner.Life();
    }

protected:
    GameService() = default;

private:
    static inline T* installed = nullptr;
    static inline Engine::LifeToken installer;
};

} // namespace Zarel::Base
