/*
 * Shows a level's place in its stretch by giving each slot a state. Awake has to collect the slots
 * before SetLevel can have an effect.
 */
#include "ui/IngameWorldProgress.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"
#include "ui/WorldProgressSlot.h"
#include "ui/ingameWorldProgressPrize.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngameWorldProgress)

void IngameWorldProgress::Awake() {
    // SetLevel takes the order of this list as the order of the levels.
    slots = GetComponentsInChildren<WorldProgressSlot>(true);
    if (static_cast<int>(slots.size()) != LevelsPerStretch)
        Engine::Log::Error("IngameWorldProgress: " + std::to_string(slots.size()) + " slots for " +
                           std::to_string(LevelsPerStretch) + " levels");
    UpdateFromSave();
}

int IngameWorldProgress::SlotOf(int levelNr) {
    // The second modulo lifts a negative remainder into 0 to 9. Level 10 leaves 0 and takes slot
    // 9; level 11 leaves 1 and takes slot 0.
    const int inStretch = ((levelNr % LevelsPerStretch) + LevelsPerStretch) % LevelsPerStretch;
    return inStretch == 0 ? LevelsPerStretch - 1 : inStretch - 1;
}

void IngameWorldProgress::SetLevel(int levelNr, bool levelCompleted) {
    const int current = SlotOf(levelNr);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        using State = WorldProgressSlot::State;
        // Level 13 has slot 2: slots 0 and 1 are completed, 3 to 9 open, and levelCompleted
        // decides slot 2 alone.
        const State state = i < current    ? State::Completed
                            : i == current ? (levelCompleted ? State::Completed : State::Current)
                                           : State::Open;
        slots[static_cast<std::size_t>(i)]->SetState(state);
    }
}

void IngameWorldProgress::UpdateFromSave() {
    SetLevel(SaveGameManager::Instance()->Level(), false);
}

void IngameWorldProgress::ShowPrize(bool show) {
    if (prize) prize->SetActive(show);
}

void IngameWorldProgress::AnimatePrize() {
    if (prize) prize->Animate();
}

} // namespace Zarel
