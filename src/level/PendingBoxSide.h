#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/PuzzleDefinition.h"
#include "framework/Ids.h"
#include "platform/graphics/Bounds.h"

namespace Engine {
class SystemRandom;
}
namespace Zarel::Base {
class ZarelButton;
}

namespace Zarel {

class Box;
class ItemPart;
class Level;

// What the level loop asks of the box catalogue, puzzle generation and the box; each
// forwards to the real operation, and the callers may call those directly.

namespace PendingBoxSide {

// The box template with this id; none (logged) when there is none.
Box* GetBoxFab(const BoxId& boxId);
// One puzzle per part id: the generated boxes in turn, from the level on.
std::vector<PuzzleDefinition> GetPuzzleDefinitions(const std::vector<std::string>& partIds, Engine::SystemRandom& random);
// The parts the first free orders hand out.
std::vector<std::string> StartPartsCommon();

void SetItemPart(Box& box, const std::string& partId);
ItemPart* GetItemPart(const Box& box);
std::string ArchetypeIdText(const Box& box);
BoxId Id(const Box& box);
void SetSolved(Box& box);
Engine::Bounds GetWorldBounds(const Box& box);
// Centred on the origin, in the box's own size.
Engine::Bounds GetDesignBounds(const Box& box);
void HideRarityTag(Box& box);
// The level hears of the box's freed content and of its filler taps.
void ListenToBox(Box& box, Level& level, bool listen);
// The content that opens the time challenges.
bool IsBomb(const ItemPart* part);
void PauseFreePartBounce(Level& level);
bool LevelCompleteOverlayActive();
// The level-complete overlay's plain claim button, when it shows.
Base::ZarelButton* LevelCompleteClaimButton();
// A point of the box's filler that the player sees; none while there is none.
std::optional<Engine::Vector3> StyrofoamPoint(Box& box);

} // namespace PendingBoxSide
} // namespace Zarel
