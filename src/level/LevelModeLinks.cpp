// The level mode's side of the level link: what the box, the build area, the house and
// the screens ask of the loop without including it.
#include "building/ItemBuildArea.h"
#include "data/EconomyManager.h"
#include "data/Variables.h"
#include "framework/UiManager.h"
#include "framework/ZarelRoutineRunner.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "level/AutoBuildRoutine.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/log/Log.h"
#include "presentation/CameraSystem.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubPanel.h"
#include "ui/IngamePanel.h"
#include "ui/LevelCompleteOverlay.h"
#include "ui/TutorialTapOverlay.h"

namespace Zarel {

namespace {
// Tests for the manager first, so the link methods can be called while no UI exists; each caller
// handles the null.
Base::UiManager* Interface() {
    return Base::UiManager::HasInstance() ? Base::UiManager::Instance() : nullptr;
}
} // namespace

// The level mode's camera system is the one among its children.
void LevelMode::BlendCamera(const std::string& cameraName) {
    // Looks the system up on each call instead of reading camSystem, so it also works before
    // FindCameras has run. Without a camera system the request is dropped.
    if (Zarel::CameraSystem* cameras = GetComponentInChildren<Zarel::CameraSystem>(true))
        cameras->BlendTo(cameraName);
}

void LevelMode::CutCamera(const std::string& cameraName) {
    if (Zarel::CameraSystem* cameras = GetComponentInChildren<Zarel::CameraSystem>(true))
        cameras->CutTo(cameraName);
}

// Moves only the pivot; choosing the rip camera is left to a separate BlendCamera or CutCamera
// call.
void LevelMode::OnRipStarted(const Base::PositionAndRotation& pose) {
    if (ripCamTarget) ripCamTarget->SetPositionAndRotation(pose.position, pose.rotation);
}

void LevelMode::CountOpenedBoxCoins(const Engine::Vector3& worldPosition) {
    Base::UiManager* ui = Interface();
    LevelCompleteOverlay* overlay = ui ? ui->ShowOverlay<LevelCompleteOverlay>() : nullptr;
    // Nothing is counted without the overlay, so this returns before the economy is looked up.
    if (!overlay) return;
    const Variables* tuning = Variables::Game();
    const EconomyManager* economy = tuning ? tuning->economy.Get() : nullptr;
    if (!economy) Engine::Log::Error("No economy in the tuning; an opened box counts no coins");
    // A missing economy is logged but still counts 0 coins, so the overlay runs its normal course.
    overlay->CountLevelCoins(worldPosition, economy ? economy->CoinsForBoxOpened(0) : 0);
}

void LevelMode::RewardCoinsOnCollection(const Engine::Vector3& worldPosition, int amount) {
    Base::UiManager* ui = Interface();
    // The coins go one way or the other, never both: to the in-game panel when it is the current
    // one, otherwise straight into the save. The direct way skips zero and negative amounts; the
    // panel receives the amount as it is.
    if (Zarel::IngamePanel* panel = ui ? ui->GetCurrentPanelAs<Zarel::IngamePanel>() : nullptr)
        panel->RewardCoinsOnCollection(worldPosition, amount);
    else if (amount > 0)
        SaveGameManager::Instance()->AddMoney(amount);
}

void LevelMode::HideTapTutorial() {
    if (Base::UiManager* ui = Interface()) ui->HideOverlay<TutorialTapOverlay>();
}

void LevelMode::AddToken() {
    Base::UiManager* ui = Interface();
    if (Zarel::IngamePanel* panel = ui ? ui->GetCurrentPanelAs<Zarel::IngamePanel>() : nullptr)
        panel->AddToken();
}

// Parts of a box, the build area and the freed part's bounce all live under the level.
Engine::GameObject* LevelMode::LevelObjectOf(const Engine::Component& child) const {
    // Searches upwards from the child, so the answer is the level that holds it and not
    // necessarily this mode's own level member. Null means the child lies outside any level.
    const Zarel::Level* owner = child.GetComponentInParent<Zarel::Level>();
    return owner ? owner->gameObject() : nullptr;
}

bool LevelMode::SetAsRemovedPart(Engine::Component& part) {
    // The part's own parent level takes it, found the same way as in LevelObjectOf. The result
    // tells the caller whether there was such a level; on false nothing has been changed.
    Zarel::Level* owner = part.GetComponentInParent<Zarel::Level>();
    if (owner) owner->SetAsRemovedPart(part);
    return owner != nullptr;
}

bool LevelMode::HasCurrentBox() const {
    return level && level->CurrentBox();
}

void LevelMode::ItemCompleted(Item* item) {
    if (level) level->ItemCompleted(item);
}

void LevelMode::AutoBuild(Item* item, ItemPart* waitingPart) {
    if (!item || !level) return;
    Base::ZarelRoutineRunner* runner = Base::ZarelRoutineRunner::Instance();
    // A part that is already waiting is placed by its own routine, which needs the part as well as
    // the item; with none waiting, the standard routine gets the item alone.
    if (waitingPart)
        runner->StartRoutine<AutoBuildPlacePartRoutine>(
            AutoBuildPlacePartData{waitingPart, item, level, level->BuildArea()});
    else
        runner->StartRoutine<AutoBuildStandardRoutine>(
            AutoBuildStandardData{item, level, level->BuildArea()});
}

void LevelMode::ShowAutoBuild(bool interactable) {
    if (!ingamePanel) return;
    // Asking for the sub-panel also brings it up, so this can change what the in-game panel shows.
    if (auto* build = ingamePanel->ShowSubPanel<BuildSubPanel>())
        build->ShowAutoBuild(interactable, false);
}

} // namespace Zarel

namespace Zarel {

void LevelMode::ShowLevelComplete() {
    Base::UiManager* ui = Interface();
    // A failure here is only logged. IsLevelCompleteActive then answers false, and
    // AddLevelCompleteCoins pays through RewardCoinsOnCollection instead.
    if (!ui || !ui->ShowOverlay<LevelCompleteOverlay>())
        Engine::Log::Error("No level-complete overlay to show; its coins are paid at once");
}

bool LevelMode::IsLevelCompleteActive() const {
    const Base::UiManager* ui = Interface();
    return ui && ui->IsOverlayActive<LevelCompleteOverlay>();
}

// Without the overlay the coins are still the player's: they go to the counter directly.
void LevelMode::AddLevelCompleteCoins(const Engine::Vector3& worldPosition, int amount) {
    Base::UiManager* ui = Interface();
    // The active test comes before GetOverlay because its result is used without a null check.
    if (ui && ui->IsOverlayActive<LevelCompleteOverlay>()) {
        ui->GetOverlay<LevelCompleteOverlay>()->AddCoins(worldPosition, amount,
                                                         CoinCounter::Coinsplosion::Stream);
        return;
    }
    RewardCoinsOnCollection(worldPosition, amount);
}

void LevelMode::ShowLevelCompleteClaim() {
    Base::UiManager* ui = Interface();
    // With no active overlay there is nothing to claim, since AddLevelCompleteCoins has already
    // paid such coins directly.
    if (ui && ui->IsOverlayActive<LevelCompleteOverlay>())
        ui->GetOverlay<LevelCompleteOverlay>()->ShowClaimBtns(true);
}

// The in-game panel shows no auto-build button: a wrench flies to its fallback point.
std::optional<Engine::Ray> LevelMode::AutoBuildButtonWorldRay() const {
    // Uses GetSubPanel and not ShowSubPanel, so that asking for the ray does not bring the build
    // panel up. A missing panel, sub-panel or button all give nullopt, and the caller must have a
    // point of its own for that case.
    const BuildSubPanel* build = ingamePanel ? ingamePanel->GetSubPanel<BuildSubPanel>() : nullptr;
    if (!build || !build->AutoBuild()) return std::nullopt;
    return build->GetAutoBuildButtonWorldRay();
}

} // namespace Zarel
