/*
 * Picks the box template for a part, an archetype or an id. Init must run first: it decides once
 * whether summaries answer for the whole catalogue, then fills the box lists and the maps from
 * part to archetype to boxes that the lookups read. A part leads to its archetype, and the
 * archetype's solved count in the save leads to a box, in list order at first and by seeded draw
 * later. Templates handed out pass through Built, which compares each with its summary once.
 */
#include "box/BoxDB.h"

#include "box/Box.h"
#include "catalogue/Archetype.h"
#include "data/Variables.h"
#include "framework/ArrayExtensions.h"
#include "items/ItemPart.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

#include <algorithm>

ENGINE_REF_TARGET(Zarel::BoxDB)

namespace Zarel {
ENGINE_REGISTER_ASSET(BoxDB)

BoxDB* BoxDB::Game() {
    const Variables* variables = Variables::Game();
    return variables ? variables->boxDB.Get() : nullptr;
}

namespace {

// Without a save manager the count is 0, so progress starts at the archetype's first box.
int PuzzlesSolvedIn(const ArchetypeId& archetypeId) {
    const SaveGameManager* save = SaveGameManager::Instance();
    return save ? save->GetBoxedSolvedByArchetype(archetypeId) : 0;
}

} // namespace

std::string BoxDB::Source() const {
    return "box catalogue " + Name();
}

void BoxDB::Init() {
    reuseBoxes.clear();
    allBoxes.clear();
    archetypeToBoxes.Clear();
    partToArchetype.Clear();
    checked.clear();
    // Set before the loops below, since the checks and IndexReusableBox choose their source by it.
    summarised = HasEverySummary();
    for (const BoxList* sizeClass : {&smallBoxes, &mediumBoxes, &bigBoxes, &longBoxes, &flatBoxes})
        for (const BoxRef& box : *sizeClass) {
            if (box.IsSet() && (summarised || box))
                reuseBoxes.push_back(box);
            else
                Engine::Log::Error(Source() +
                                   ": a box template of a size list is missing; it is left out");
        }
    for (const BoxRef& box : reuseBoxes)
        IndexReusableBox(box);
    // Reusable boxes come first, so a lookup by id prefers them to a single box with the same id.
    // Single boxes never enter archetypeToBoxes or the random draws from reuseBoxes.
    allBoxes = reuseBoxes;
    for (const BoxRef& box : singleBoxDB.boxes) {
        if (!box.IsSet() || (!summarised && !box)) {
            Engine::Log::Error(Source() + ": a single box template is missing");
            continue;
        }
        if (!summarised) box->InitWithId();
        allBoxes.push_back(box);
    }
    CheckSingleBoxes();
    initialised = true;
}

// All or nothing: one set reference without a summary makes Init read every template instead.
// Unset references don't count against it, because Init logs and drops them anyway.
bool BoxDB::HasEverySummary() const {
    if (summaries.empty()) return false;
    const auto hasSummary = [this](const BoxRef& box) { return !box.IsSet() || SummaryOf(box); };
    for (const BoxList* sizeClass : {&smallBoxes, &mediumBoxes, &bigBoxes, &longBoxes, &flatBoxes})
        if (!std::all_of(sizeClass->begin(), sizeClass->end(), hasSummary)) return false;
    return std::all_of(singleBoxDB.boxes.begin(), singleBoxDB.boxes.end(), hasSummary);
}

const BoxSummary* BoxDB::SummaryOf(const BoxRef& box) const {
    const auto it = summaries.find(box.Reference());
    return it == summaries.end() ? nullptr : &it->second;
}

// With a summary the id is known without touching the template, so a search by id does not build
// the boxes it passes over.
BoxId BoxDB::IdOf(const BoxRef& box) const {
    if (const BoxSummary* summary = summarised ? SummaryOf(box) : nullptr)
        return BoxId(summary->id);
    return box ? box->Id() : BoxId();
}

bool BoxDB::IsOfArchetype(const BoxRef& box, const ArchetypeId& archetypeId) const {
    if (const BoxSummary* summary = summarised ? SummaryOf(box) : nullptr)
        return !summary->archetype.empty() && ArchetypeId(summary->archetype) == archetypeId;
    const Archetype* archetype = box ? box->GetComponentInChildren<Archetype>(true) : nullptr;
    return archetype && archetype->Id() == archetypeId;
}

Box* BoxDB::Built(const BoxRef& ref) const {
    Box* box = ref.Get();
    if (!box || !summarised || std::find(checked.begin(), checked.end(), box) != checked.end())
        return box;
    // Recorded before the comparison, so a mismatch is logged once per template and not on every
    // draw. Init empties the list, and the checks then start again.
    checked.push_back(box);
    CheckAgainstSummary(ref, *box);
    return box;
}

// A summary that disagrees with its template is an authoring error (the box generator
// writes both): the catalogue keeps answering from the summary.
void BoxDB::CheckAgainstSummary(const BoxRef& ref, const Box& box) const {
    const BoxSummary* summary = SummaryOf(ref);
    if (!summary) return;
    BoxSummary built{box.Id().Id(), {}, {}};
    if (const Archetype* archetype = box.GetComponentInChildren<Archetype>(true)) {
        built.archetype = archetype->Id().Id();
        for (const ItemPart* part : archetype->GetAllParts())
            built.parts.push_back(part->Id());
    }
    // Parts are compared only when id and archetype agree, and their order counts: a summary with
    // the same parts in another order is reported too.
    if (built.id != summary->id || built.archetype != summary->archetype)
        Engine::Log::Error(Source() + ": " + ref.Reference() + " is box \"" + built.id +
                           "\" of archetype \"" + built.archetype + "\", its summary says \"" +
                           summary->id + "\" of \"" + summary->archetype + "\"");
    else if (built.parts != summary->parts)
        Engine::Log::Error(Source() + ": the parts of " + ref.Reference() +
                           " differ from its summary's");
}

// Boxes named by the same reference are one template; a box handed in built is
// compared as such.
bool BoxDB::SameBox(const BoxRef& a, const BoxRef& b) const {
    if (summarised && !a.Reference().empty() && !b.Reference().empty())
        return a.Reference() == b.Reference();
    // Without two usable references the templates themselves are compared, by address.
    return a.Get() == b.Get();
}

// A part listed under two archetypes belongs to the first box's archetype in size order.
void BoxDB::IndexReusableBox(const BoxRef& box) {
    if (summarised) {
        // The dereference relies on HasEverySummary having found a summary for each set reference;
        // Init passes no unset one. A box without an archetype stops here but stays in reuseBoxes,
        // so a random draw or its id can still return it.
        const BoxSummary& summary = *SummaryOf(box);
        if (summary.archetype.empty()) return;
        const ArchetypeId id(summary.archetype);
        archetypeToBoxes[id].push_back(box);
        for (const std::string& partId : summary.parts)
            partToArchetype.TryAdd(partId, id);
        return;
    }
    // The id is assigned here because IdOf reads it from the template when there are no summaries.
    box->InitWithId();
    const Archetype* archetype = box->GetComponentInChildren<Archetype>(true);
    if (!archetype) return;
    const ArchetypeId id = archetype->Id();
    archetypeToBoxes[id].push_back(box);
    for (const ItemPart* part : archetype->GetAllParts())
        partToArchetype.TryAdd(part->Id(), id);
}

void BoxDB::CheckSingleBoxes() const {
    if (singleBoxDB.boxes.empty() || singleBoxDB.IsAuthored()) return;
    Engine::Log::Error(
        Source() + ": the single boxes need a list of levels and an interval above 0; " +
        (singleBoxDB.levels.empty() ? "no level uses a single box"
                                    : "no level after the last listed one uses a single box"));
}

Box* BoxDB::RandomReusableBox() const {
    return Built(Base::ArrayExtensions::GetRandom(reuseBoxes));
}

bool BoxDB::IsExcludedFromRandom(const BoxRef& box) const {
    return std::any_of(excludeFromRandom.begin(), excludeFromRandom.end(),
                       [&](const BoxRef& excluded) { return SameBox(excluded, box); });
}

bool BoxDB::HasArchetype(const ArchetypeId& archetypeId) const {
    if (archetypeToBoxes.Contains(archetypeId)) return true;
    // The map covers reusable boxes only; this scan is what finds the archetype of a single box.
    return std::any_of(allBoxes.begin(), allBoxes.end(),
                       [&](const BoxRef& box) { return IsOfArchetype(box, archetypeId); });
}

ArchetypeId BoxDB::GetArchetypeId(const std::string& partId) const {
    if (const ArchetypeId* mapped = partToArchetype.Find(partId)) return *mapped;
    // Each archetype is entered once however many boxes it has, so the number of boxes gives it no
    // extra weight in the draw.
    std::vector<ArchetypeId> archetypes;
    for (const auto& [archetype, boxes] : archetypeToBoxes)
        archetypes.push_back(archetype);
    return Base::ArrayExtensions::GetRandom(archetypes);
}

Box* BoxDB::GetBoxFab(const ItemPart& part, int archTypOffset, Engine::SystemRandom& random) {
    // The archetype is resolved before the other overload runs, so an unmapped part takes two
    // shared draws: first its archetype, then the fallback box.
    return GetBoxFab(GetArchetypeId(part.Id()), archTypOffset, random);
}

Box* BoxDB::GetBoxFab(const ArchetypeId& archetypeId, int archTypOffset,
                      Engine::SystemRandom& random) {
    // Drawn on every call; built only when it is the answer.
    const BoxRef fallback = Base::ArrayExtensions::GetRandom(reuseBoxes);
    const BoxList* boxes = archetypeId.IsEmpty() ? nullptr : archetypeToBoxes.Find(archetypeId);
    if (!boxes) return Built(fallback);
    // Summed as long long so that a large offset cannot overflow int, and raised to 0 when
    // negative. With three boxes, offset 0 and 2 solved puzzles, the index is 2, the third box;
    // with 3 solved it is past the end and the seeded draw below decides.
    const long long index =
        std::max(0LL, static_cast<long long>(archTypOffset) + PuzzlesSolvedIn(archetypeId));
    if (index < static_cast<long long>(boxes->size())) {
        // The pass in list order ignores excludeFromRandom, so an excluded box still gets its turn
        // here. The caller's generator is not advanced on this path.
        Box* next = Built((*boxes)[static_cast<std::size_t>(index)]);
        return next ? next : Built(fallback);
    }
    BoxList eligible;
    for (const BoxRef& box : *boxes)
        if (!IsExcludedFromRandom(box)) eligible.push_back(box);
    BoxRef drawn;
    if (Base::ArrayExtensions::TryGetRandom(eligible, drawn, &random)) {
        Box* box = Built(drawn);
        return box ? box : Built(fallback);
    }
    // Every archetype keeps a box for random choice by authoring; without one the
    // random reusable box drawn above stands in, so the level still gets a box.
    Engine::Log::Error(Source() + ": every box of archetype " + archetypeId.Id() +
                       " is excluded from random choice; a random reusable box stands in");
    return Built(fallback);
}

Box* BoxDB::GetBoxFab(const BoxId& boxId) {
    // If a matching template cannot be obtained, the search goes on to a later box with the same
    // id before falling back to a random one.
    for (const BoxRef& box : allBoxes)
        if (IdOf(box) == boxId)
            if (Box* built = Built(box)) return built;
    Engine::Log::Warning("No box found with id: " + boxId.Id());
    return RandomReusableBox();
}

} // namespace Zarel
