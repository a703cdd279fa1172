#pragma once

#include "platform/reflect/DeferredRef.h"

#include <vector>

namespace Zarel {

class Box;

// The levels that play one special box instead of the queued one: the listed levels in
// order, then every `interval` levels after the last listed one, each taking the next
// box of `boxes`.
struct SingleBoxDB {
    std::vector<int> levels;
    int interval = 0;
    std::vector<Engine::DeferredRef<Box>> boxes;

    template <class V> void Reflect(V& v) {
        v("levels", levels);
        v("interval", interval);
        v("boxes", boxes);
    }

    bool UseSingleBox(int levelNr) const;
    bool TryGetBoxFab(int levelNr, Box*& box) const;
    // Both fields the rule needs are authored: a list of levels and an interval above 0.
    bool IsAuthored() const { return !levels.empty() && interval > 0; }

private:
    // The position in `boxes` for the level, or -1.
    int BoxIndex(int levelNr) const;
};

} // namespace Zarel
