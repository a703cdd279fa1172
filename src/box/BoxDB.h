#pragma once

#include "box/SingleBoxDB.h"
#include "framework/Ids.h"
#include "framework/InsertionOrderedMap.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/DeferredRef.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class SystemRandom;
}

namespace Zarel {

class Box;
class ItemPart;

// What the catalogue knows of a box without building its template: the box's id (its
// object's name), its archetype's id (empty for a box without one) and the ids of the
// parts under the archetype. The box generator writes one for every box.
struct BoxSummary {
    std::string id;
    std::string archetype;
    std::vector<std::string> parts;

    template <class V> void Reflect(V& v) {
        v("id", id);
        v("archetype", archetype);
        v("parts", parts);
    }
};

// The box catalogue: every box template by size class, which box carries a part (the
// next box of the part's archetype as the player progresses, a random one of them
// afterwards) and which levels play a single special box.
//
// Some draws use the caller's seeded generator and some the engine's shared source;
// both orders are part of the game, so every draw below happens exactly where it does.
//
// A box template is built on its first use. When every box has a summary the catalogue
// answers from the summaries and builds only the boxes it hands out, checking each
// against its summary then; without them it builds every template at Init.
class BoxDB : public Engine::Asset {
    ENGINE_TYPE(BoxDB)
public:
    using BoxRef = Engine::DeferredRef<Box>;
    using BoxList = std::vector<BoxRef>;

    template <class V> void Reflect(V& v) {
        v("smallBoxes", smallBoxes);
        v("mediumBoxes", mediumBoxes);
        v("bigBoxes", bigBoxes);
        v("longBoxes", longBoxes);
        v("flatBoxes", flatBoxes);
        v("excludeFromRandom", excludeFromRandom);
        v("singleBoxDB", singleBoxDB);
        v("summaries", summaries);
    }

    // The catalogue of the running game (the tuning asset's); none before start-up.
    static BoxDB* Game();

    // Indexes the boxes: ids from their names, archetypes and their parts.
    void Init();
    bool IsInitialised() const { return initialised; }
    // Whether the catalogue answers from the summaries instead of the built templates.
    bool IsSummarised() const { return summarised; }

    Box* GetBoxFab(const ItemPart& part, int archTypOffset, Engine::SystemRandom& random);
    // One draw of the shared source first, always: a random reusable box, the answer
    // for an unknown archetype. Then the box at (offset + puzzles solved in this
    // archetype), or, past the end, a seeded pick among the archetype's boxes that are
    // not excluded from random.
    Box* GetBoxFab(const ArchetypeId& archetypeId, int archTypOffset, Engine::SystemRandom& random);
    // Single boxes included; an unknown id is logged and answered with a random reusable box.
    Box* GetBoxFab(const BoxId& boxId);

    // An archetype of a reusable or a single box.
    bool HasArchetype(const ArchetypeId& archetypeId) const;
    bool IsInArcheType(const std::string& partId) const { return partToArchetype.Contains(partId); }
    // A part without archetype gets a random one (one draw of the shared source).
    ArchetypeId GetArchetypeId(const std::string& partId) const;

    bool UseSingleBox(int levelNr) const { return singleBoxDB.UseSingleBox(levelNr); }
    bool TryGetSingleBox(int levelNr, Box*& box) const {
        return singleBoxDB.TryGetBoxFab(levelNr, box);
    }

    const BoxList& ReuseBoxes() const { return reuseBoxes; }
    const BoxList& AllBoxes() const { return allBoxes; }
    const BoxList& ExcludeFromRandom() const { return excludeFromRandom; }
    const SingleBoxDB& SingleBoxes() const { return singleBoxDB; }
    // By box reference ("@prefabs/boxes/x").
    const std::map<std::string, BoxSummary>& Summaries() const { return summaries; }
    const Base::InsertionOrderedMap<ArchetypeId, BoxList>& ArchetypeToBoxes() const {
        return archetypeToBoxes;
    }

private:
    bool HasEverySummary() const;
    const BoxSummary* SummaryOf(const BoxRef& box) const;
    BoxId IdOf(const BoxRef& box) const;
    bool IsOfArchetype(const BoxRef& box, const ArchetypeId& archetypeId) const;
    // The template, built now when it was not yet, and checked against its summary the
    // first time.
    Box* Built(const BoxRef& box) const;
    void CheckAgainstSummary(const BoxRef& ref, const Box& box) const;
    bool SameBox(const BoxRef& a, const BoxRef& b) const;
    void IndexReusableBox(const BoxRef& box);
    void CheckSingleBoxes() const;
    bool IsExcludedFromRandom(const BoxRef& box) const;
    Box* RandomReusableBox() const;
    std::string Source() const;

    BoxList smallBoxes;
    BoxList mediumBoxes;
    BoxList bigBoxes;
    BoxList longBoxes;
    BoxList flatBoxes;
    BoxList excludeFromRandom;
    SingleBoxDB singleBoxDB;
    // By box reference ("@prefabs/boxes/x").
    std::map<std::string, BoxSummary> summaries;

    BoxList reuseBoxes;
    BoxList allBoxes;
    Base::InsertionOrderedMap<ArchetypeId, BoxList> archetypeToBoxes;
    Base::InsertionOrderedMap<std::string, ArchetypeId> partToArchetype;
    bool initialised = false;
    bool summarised = false;
    mutable std::vector<const Box*> checked;
};

} // namespace Zarel
