#pragma once

#include "platform/reflect/DeferredRef.h"
#include "save/ChallengeState.h"

namespace Zarel {

class Box;

// One time challenge: the box to open within the time limit, from a level on.
struct ChallengeData {
    using State = ChallengeState;

    int level = 0;
    int seconds = 0;
    Engine::DeferredRef<Zarel::Box> box;

    template <class V> void Reflect(V& v) {
        v("level", level);
        v("seconds", seconds);
        v("box", box);
    }
};

} // namespace Zarel
