#pragma once

namespace Zarel {

class BuildSlotUiAction;
class ItemBuildArea;

// A sensible player's answer to a full build area: unlock the next slot when a video
// can pay for it; else free the slot least worth keeping (an item already owned or
// built in another slot too, then the one with the fewest parts found); let the part
// go only when no slot can be freed. The action to tap, or null when the area asks
// nothing.
BuildSlotUiAction* AnswerToFullArea(const ItemBuildArea& area);

} // namespace Zarel
