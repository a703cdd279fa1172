#pragma once

#include <string>

namespace Zarel {

// What the command line asks the level mode to open at once, so that a content author
// sees a box or a level without playing up to it: `box` names a box template in
// prefabs/boxes, which comes first in the queue holding the content the first waiting
// puzzle would have held; `level` is the level to start on (0 keeps the save's).
struct LevelPreview {
    std::string box;
    int level = 0;

    bool IsEmpty() const { return box.empty() && level <= 0; }

    // The request of this run. The session sets it before the game starts, every time,
    // so that one run's request never reaches the next.
    static const LevelPreview& Requested();
    static void Request(LevelPreview preview);
};

} // namespace Zarel
