/*
 * Builds a puzzle for each part id, walking the ids in order with a level that rises by one each
 * time. For an id it tries the start box of that level, then a draw from the catalogue, and
 * finally lets a single box replace either. Batch remembers what was chosen so far, because the
 * next draw depends on the boxes and archetypes already used.
 */
#include "box/PuzzleGenerator.h"

#include "box/Box.h"
#include "box/BoxDB.h"
#include "catalogue/Archetype.h"
#include "catalogue/ItemDB.h"
#include "items/ItemPart.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

#include <algorithm>
#include <climits>

ENGINE_REF_TARGET(Zarel::PuzzleGenerator)

namespace Zarel {
ENGINE_REGISTER_ASSET(PuzzleGenerator)

namespace {

int CurrentLevel() {
    const SaveGameManager* save = SaveGameManager::Instance();
    // Without a save the player counts as being on level 1.
    return save ? save->Level() : 1;
}

BoxId IdOf(Box& box) {
    // The id is set up on first need, so ids are read through here before they are compared or
    // stored.
    if (box.Id().IsEmpty()) box.InitWithId();
    return box.Id();
}

} // namespace

struct PuzzleGenerator::Batch {
    std::vector<PuzzleDefinition> puzzles;
    std::vector<ArchetypeId> archetypes;

    bool HasBox(Box* box) const {
        return box &&
               std::any_of(puzzles.begin(), puzzles.end(),
                           [id = IdOf(*box)](const PuzzleDefinition& p) { return p.box == id; });
    }
    int Uses(const ArchetypeId& archetype) const {
        return static_cast<int>(std::count(archetypes.begin(), archetypes.end(), archetype));
    }
};

// Re-draws only differ once the archetype's progression is used up and the choice is
// random; after the last one the box may still repeat.
Box* PuzzleGenerator::DrawBox(const Batch& batch, const ArchetypeId& archetype,
                              Engine::SystemRandom& random) {
    // Two earlier puzzles of this archetype give offset 2, and each re-draw keeps that offset.
    const int offset = batch.Uses(archetype);
    Box* box = boxDb->GetBoxFab(archetype, offset, random);
    for (int redraws = 0; redraws < MaxRedraws && batch.HasBox(box); ++redraws)
        box = boxDb->GetBoxFab(archetype, offset, random);
    return box;
}

std::vector<PuzzleDefinition>
PuzzleGenerator::GetPuzzleDefinitions(std::span<const std::string> partIds,
                                      Engine::SystemRandom& random) {
    Batch batch;
    if (!boxDb) {
        Engine::Log::Error("PuzzleGenerator " + Name() + ": no box catalogue; no puzzles are made");
        return batch.puzzles;
    }
    const int level = CurrentLevel();
    for (std::size_t j = 0; j < partIds.size(); ++j) {
        const std::string& partId = partIds[j];
        ArchetypeId archetype = boxDb->GetArchetypeId(partId);
        // Level 3 and the second part give index 3, the fourth start box.
        const long long startIndex = static_cast<long long>(level) - 1 + static_cast<long long>(j);
        Box* box = startIndex >= 0 && startIndex < static_cast<long long>(startBoxes.size())
                       ? startBoxes[static_cast<std::size_t>(startIndex)].Get()
                       : nullptr;
        if (!box) box = DrawBox(batch, archetype, random);
        Box* single = nullptr;
        // Widened and capped: a level near the int limit still names a level.
        const int levelOfPuzzle = static_cast<int>(std::min<long long>(
            static_cast<long long>(level) + static_cast<long long>(j), INT_MAX));
        // The single box wins even over a start box, and the part's archetype is then recorded.
        // Otherwise the chosen box's own archetype replaces it when there is one, so later offsets
        // count the box really used.
        if (boxDb->TryGetSingleBox(levelOfPuzzle, single))
            box = single;
        else if (const Archetype* own =
                     box ? box->GetComponentInChildren<Archetype>(true) : nullptr)
            archetype = own->Id();
        if (!box) Engine::Log::Error("PuzzleGenerator " + Name() + ": no box for part " + partId);
        // A missing box still adds an entry, with a default BoxId, which keeps puzzles in step
        // with partIds.
        batch.puzzles.emplace_back(box ? IdOf(*box) : BoxId(), partId);
        batch.archetypes.push_back(archetype);
    }
    return batch.puzzles;
}

} // namespace Zarel
