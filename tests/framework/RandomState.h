#pragma once

#include "platform/random/Random.h"

namespace Zarel::Base::Testing {

// The generator has no equality; two states are the same when copies of them
// give the same next draws.
inline bool SameState(Engine::RandomGenerator a, Engine::RandomGenerator b) {
    for (int i = 0; i < 4; ++i) {
        if (a.NextUInt() != b.NextUInt()) return false;
    }
    return true;
}

// Where the shared source stands after `draws` raw draws from `from`.
inline Engine::RandomGenerator Advanced(Engine::RandomGenerator from, int draws) {
    for (int i = 0; i < draws; ++i)
        from.NextUInt();
    return from;
}

} // namespace Zarel::Base::Testing
