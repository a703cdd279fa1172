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
    for (const BoxList* sizeClass : {&smallBoxes, &mediumBoxes, &bigBoxes, &longBoxes, &flatBoxes})
        for (const Engine::Ref<Box>& box : *sizeClass) {
            if (box)
                reuseBoxes.push_back(box);
            else
                Engine::Log::Error(Source() +
                                   ": a box template of a size list is missing; it is left out");
        }
    for (const Engine::Ref<Box>& box : reuseBoxes)
        IndexReusableBox(*box);
    allBoxes = reuseBoxes;
    for (const Engine::Ref<Box>& box : singleBoxDB.boxes) {
        if (!box) {
            Engine::Log::Error(Source() + ": a single box template is missing");
            continue;
        }
        box->InitWithId();
        allBoxes.push_back(box);
    }
    CheckSingleBoxes();
    initialised = true;
}

// A part listed under two archetypes belongs to the first box's archetype in size order.
void BoxDB::IndexReusableBox(Box& box) {
    box.InitWithId();
    const Archetype* archetype = box.GetComponentInChildren<Archetype>(true);
    if (!archetype) return;
    const ArchetypeId id = archetype->Id();
    archetypeToBoxes[id].emplace_back(&box);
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
    return Base::ArrayExtensions::GetRandom(reuseBoxes).Get();
}

bool BoxDB::IsExcludedFromRandom(const Box* box) const {
    return std::any_of(excludeFromRandom.begin(), excludeFromRandom.end(),
                       [box](const Engine::Ref<Box>& excluded) { return excluded.Get() == box; });
}

bool BoxDB::HasArchetype(const ArchetypeId& archetypeId) const {
    if (archetypeToBoxes.Contains(archetypeId)) return true;
    return std::any_of(allBoxes.begin(), allBoxes.end(), [&](const Engine::Ref<Box>& box) {
        const Archetype* archetype = box ? box->GetComponentInChildren<Archetype>(true) : nullptr;
        return archetype && archetype->Id() == archetypeId;
    });
}

ArchetypeId BoxDB::GetArchetypeId(const std::string& partId) const {
    if (const ArchetypeId* mapped = partToArchetype.Find(partId)) return *mapped;
    std::vector<ArchetypeId> archetypes;
    for (const auto& [archetype, boxes] : archetypeToBoxes)
        archetypes.push_back(archetype);
    return Base::ArrayExtensions::GetRandom(archetypes);
}

Box* BoxDB::GetBoxFab(const ItemPart& part, int archTypOffset, Engine::SystemRandom& random) {
    return GetBoxFab(GetArchetypeId(part.Id()), archTypOffset, random);
}

Box* BoxDB::GetBoxFab(const ArchetypeId& archetypeId, int archTypOffset,
                      Engine::SystemRandom& random) {
    Box* fallback = RandomReusableBox();
    const BoxList* boxes = archetypeId.IsEmpty() ? nullptr : archetypeToBoxes.Find(archetypeId);
    if (!boxes) return fallback;
    const long long index =
        std::max(0LL, static_cast<long long>(archTypOffset) + PuzzlesSolvedIn(archetypeId));
    if (index < static_cast<long long>(boxes->size()))
        return (*boxes)[static_cast<std::size_t>(index)].Get();
    std::vector<Box*> eligible;
    for (const Engine::Ref<Box>& box : *boxes)
        if (!IsExcludedFromRandom(box.Get())) eligible.push_back(box.Get());
    Box* drawn = nullptr;
    if (Base::ArrayExtensions::TryGetRandom(eligible, drawn, &random)) return drawn;
    // Every archetype keeps a box for random choice by authoring; without one the
    // random reusable box drawn above stands in, so the level still gets a box.
    Engine::Log::Error(Source() + ": every box of archetype " + archetypeId.Id() +
                       " is excluded from random choice; a random reusable box stands in");
    return fallback;
}

Box* BoxDB::GetBoxFab(const BoxId& boxId) {
    for (const Engine::Ref<Box>& box : allBoxes)
        if (box && box->Id() == boxId) return box.Get();
    Engine::Log::Warning("No box found with id: " + boxId.Id());
    return RandomReusableBox();
}

} // namespace Zarel
