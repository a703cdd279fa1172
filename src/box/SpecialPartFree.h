#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace Zarel {

// A box content that runs its own little show once its box has exploded, instead of
// flying to the build area. The box waits until it is done.
class SpecialPartFree : public Engine::Component {
public:
    bool Done() const { return done; }
    void Execute() {
        done = false;
        StartRoutine(ExecuteCo());
    }

protected:
    virtual Engine::Routine ExecuteCo() = 0;
    void SetDone() { done = true; }

private:
    bool done = false;
};

} // namespace Zarel
