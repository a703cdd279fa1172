/*
 * Finds the screen point of the next useful tap without tapping anything. NextTapHint asks for the
 * Open button first and for the box in play second; each helper gives up with nullopt as soon as a
 * piece it needs is absent.
 */
#include "bot/TapHint.h"

#include "box/Box.h"
#include "box/BoxSolver.h"
#include "flow/GameStateValue.h"
#include "framework/UiManager.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/TouchSimulator.h"
#include "platform/ui/UiRect.h"
#include "ui/BuildSubPanel.h"
#include "ui/IngamePanel.h"
#include "ui/ZarelButton.h"

namespace Zarel {
namespace {

std::optional<Engine::Vector2> OpenButtonPoint() {
    Base::UiManager* ui = Base::UiManager::Instance();
    IngamePanel* panel = nullptr;
    if (!ui || !ui->TryGetCurrentPanel(panel)) return std::nullopt;
    const BuildSubPanel* build = panel->GetSubPanel<BuildSubPanel>();
    if (!build || !build->gameObject()->ActiveInHierarchy()) return std::nullopt;
    const Base::ZarelButton* open = build->OpenBtn();
    if (!open || !open->gameObject()->ActiveInHierarchy() || !open->interactable())
        return std::nullopt;
    const auto* rect = open->GetComponent<Engine::UiRect>();
    if (!rect) return std::nullopt;
    // The button's rectangle is already in screen pixels, unlike the box's world point, which
    // BoxPoint has to project.
    return rect->ScreenRect().Center();
}

std::optional<Engine::Vector2> BoxPoint() {
    const LevelMode* mode = LevelMode::Current();
    Level* level = mode ? mode->Level() : nullptr;
    Box* box = level ? level->CurrentBox() : nullptr;
    Engine::AssetDatabase* assets = Engine::Runtime::Current().Assets();
    const auto* state = assets ? assets->Get<GameStateValue>("data/values/gameState") : nullptr;
    // A box is found only through a level, so testing the box first makes the level pointer valid
    // here.
    if (!box || !level->IsBoxPlayable() || !state) return std::nullopt;
    std::optional<Engine::Vector3> point;
    // While Ingame the solver names the part; once Solved, foam is offered until its tap count
    // reaches StyroTapsToComplete. In other states the point stays empty.
    if (state->Value() == GameState::Ingame && !box->IsSolved()) {
        Engine::TouchSimulator unused(Engine::Runtime::Current());
        if (const std::optional<SolverTap> tap = BoxSolver(*box, unused).NextTap())
            point = tap->point;
    } else if (state->Value() == GameState::Solved &&
               box->StyroTapCount() < Box::StyroTapsToComplete) {
        point = BoxSolver::VisibleFoamPoint(*box);
    }
    return point ? Engine::TouchSimulator::ScreenPointOf(*point) : std::nullopt;
}

} // namespace

std::optional<Engine::Vector2> NextTapHint() {
    if (!Engine::Runtime::HasCurrent()) return std::nullopt;
    if (auto open = OpenButtonPoint()) return open;
    return BoxPoint();
}

} // namespace Zarel
