#pragma once

namespace Zarel {

// Where the level stands with its current box. The numbers are stored in the shared
// value asset and compared, so they never change.
enum class GameState {
    Start = 0,      // the authored initial value; no code writes it
    Ingame = 1,     // a box is playable
    Solved = 2,     // the last flap folded
    PartFree = 3,   // the box's content is free
    PartPlaced = 5, // the build area is done with the freed part
    GameOver = 20,  // never written
};

} // namespace Zarel
