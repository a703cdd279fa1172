/*
 * Forwards the level loop's requests to the box, the catalogues, the puzzle generator and the UI,
 * keeping no state of its own. The shared services are looked up anew on each call and may be
 * absent, in which case the answer is null, false or an empty list. Functions that take a Box or
 * Level by reference need a live one.
 */
#include "level/PendingBoxSide.h"

#include "box/Box.h"
#include "box/BoxSolver.h"
#include "box/FreePartBounce.h"
#include "build/Item.h"
#include "build/ItemPart.h"
#include "data/BoxDB.h"
#include "data/ItemDB.h"
#include "data/PuzzleGenerator.h"
#include "framework/Main.h"
#include "framework/UiManager.h"
#include "level/Level.h"
#include "platform/log/Log.h"
#include "ui/LevelCompleteOverlay.h"

namespace Zarel::PendingBoxSide {

namespace {
// HasInstance is asked first, so a call made while no Main exists gets null instead of reaching
// for the instance.
Variables* Tuning() { return Main::HasInstance() ? Main::Instance()->Variables() : nullptr; }
Base::UiManager* Interface() { return Base::UiManager::HasInstance() ? Base::UiManager::Instance() : nullptr; }
} // namespace

// The error is logged only when the catalogue itself is missing; an id it does not know is left to
// BoxDB to answer.
Box* GetBoxFab(const BoxId& boxId) {
    Variables* variables = Tuning();
    if (variables && variables->boxDB) return variables->boxDB->GetBoxFab(boxId);
    Engine::Log::Error("No box catalogue to find box " + boxId.Id() + " in");
    return nullptr;
}

std::vector<PuzzleDefinition> GetPuzzleDefinitions(const std::vector<std::string>& partIds, Engine::SystemRandom& random) {
    Variables* variables = Tuning();
    if (variables && variables->puzzleGenerator) return variables->puzzleGenerator->GetPuzzleDefinitions(partIds, random);
    Engine::Log::Error("No puzzle generator; no puzzles are made");
    return {};
}

// Unset entries are skipped, so the result can be shorter than the generator's list; without a
// generator it is empty and nothing is logged.
std::vector<std::string> StartPartsCommon() {
    std::vector<std::string> partIds;
    const Variables* variables = Tuning();
    if (variables && variables->puzzleGenerator)
        for (const auto& part : variables->puzzleGenerator->StartPartsCommon())
            if (part) partIds.push_back(part->Id());
    return partIds;
}

void SetItemPart(Box& box, const std::string& partId) { box.SetItemPart(partId); }
ItemPart* GetItemPart(const Box& box) { return box.GetItemPart(); }
std::string ArchetypeIdText(const Box& box) { return box.GetArchetypeId().Id(); }
// A box with no id of its own goes by its game object's name.
BoxId Id(const Box& box) { return box.Id().IsEmpty() ? BoxId(box.gameObject()->Name()) : box.Id(); }
void SetSolved(Box& box) { box.SetSolved(); }
Engine::Bounds GetWorldBounds(const Box& box) { return box.GetWorldBounds(); }
Engine::Bounds GetDesignBounds(const Box& box) { return box.GetDesignBounds(); }
void HideRarityTag(Box& box) { box.HideRarityTag(); }

// Both delegates are bound afresh on each call, so removal relies on them matching by target and
// method. Call with the same level for adding and removing.
void ListenToBox(Box& box, Level& level, bool listen) {
    const Engine::Action freed = Engine::Action::Bind(&level, &Level::OnPartFreed);
    const auto progress = Engine::Delegate<int>::Bind(&level, &Level::OnStyroProgress);
    if (listen) {
        box.onPartFreed.AddListener(freed);
        box.onStyroProgress.AddListener(progress);
    } else {
        box.onPartFreed.RemoveListener(freed);
        box.onStyroProgress.RemoveListener(progress);
    }
}

// A part is a bomb when its item template is the very object set as the bomb template, compared by
// pointer. Testing that template for null first keeps an unset one from matching an item left
// null.
bool IsBomb(const ItemPart* part) {
    ItemDB* db = ItemDB::Game();
    Item* item = nullptr;
    return part && db && db->ItemBombFab() && db->TryGetItemFabFromPart(*part, item) && item == db->ItemBombFab();
}

void PauseFreePartBounce(Level& level) {
    if (FreePartBounce* bounce = level.GetComponentInChildren<FreePartBounce>(true)) bounce->Pause();
}

bool LevelCompleteOverlayActive() {
    const Base::UiManager* ui = Interface();
    return ui && ui->IsOverlayActive<LevelCompleteOverlay>();
}

// Null without a UI manager or without the overlay, so callers must test the result.
Base::ZarelButton* LevelCompleteClaimButton() {
    const Base::UiManager* ui = Interface();
    const LevelCompleteOverlay* overlay = ui ? ui->GetOverlay<LevelCompleteOverlay>() : nullptr;
    return overlay ? overlay->ClaimBtn() : nullptr;
}

std::optional<Engine::Vector3> StyrofoamPoint(Box& box) { return BoxSolver::VisibleFoamPoint(box); }

} // namespace Zarel::PendingBoxSide
