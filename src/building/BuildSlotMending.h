#pragma once

namespace Zarel {

class SaveGameManager;

// Puts right what a damaged or foreign save says about the build area before the
// slots show it: more open slots than the area holds, a slot naming an item the
// catalogue does not know, part indices its item does not have. Each repair is logged
// once and saved.
void MendSavedBuildSlots(SaveGameManager& save, int slotsInArea);

} // namespace Zarel
