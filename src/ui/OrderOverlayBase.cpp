/*
 * Shared base of the order screens: it reports opening and buying to analytics and carries out a
 * purchase. OnOrderBought stores the choice and updates the save game before it raises
 * onOrderFilled.
 */
#include "ui/OrderOverlayBase.h"

#include "monetisation/ZarelAnalytics.h"
#include "orders/OrderData.h"
#include "save/SaveGameManager.h"

namespace Zarel {

namespace {
// The level the player has finished, as the order events name it.
std::string FinishedLevelText() {
    // The saved level is taken as the one being played, so at level 5 the events name level 4.
    return ZarelAnalytics::LevelToString(SaveGameManager::Instance()->Level() - 1);
}
} // namespace

void OrderOverlayBase::Show() {
    BasePanel::Show();
    SaveGameManager::Instance()->Analytics().TrackDesignEvent(
        "OrderOverlay:Open:" + FinishedLevelText(), 0);
}

void OrderOverlayBase::OnOrderBought(Engine::GameObject* containerFab, Zarel::OrderData* order,
                                     const std::vector<PuzzleDefinition>& puzzles) {
    if (!order) return;
    SaveGameManager* save = SaveGameManager::Instance();
    save->Analytics().TrackDesignEvent(
        "OrderOverlay:Buy:" + FinishedLevelText() + ":" + order->title, 0);
    // Container and order are stored before the event, so listeners can read them through
    // ContainerFab and OrderData.
    containerFabChosen = containerFab;
    orderData = order;
    for (const PuzzleDefinition& puzzle : puzzles)
        save->EnqueuePartToBacklog(PuzzleDefSave(puzzle.box, puzzle.partId));
    // Puzzles are queued and the order is counted before listeners run, so they find the save game
    // up to date.
    save->OrderCompleted(order->id);
    onOrderFilled.Invoke();
}

} // namespace Zarel
