/*
 * Shows the moves left on a box and plays its cues. SetCount writes the number and keeps it in
 * `cachedCount`; a fall to zero starts HideCo, which waits and then has Play hide the body.
 */
#include "ui/MoveCounter.h"

#include "data/EconomyManager.h"
#include "data/Variables.h"
#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiText.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(MoveCounter)
ENGINE_METHOD(MoveCounter, SetCount)

// What a box pays with one move to spare.
void MoveCounter::Awake() {
    cachedCount = 0;
    const Variables* tuning = Variables::Game();
    const EconomyManager* economy = tuning ? tuning->economy.Get() : nullptr;
    if (amountPerMove && economy)
        amountPerMove->SetText("+" + std::to_string(economy->CoinsForBoxOpened(1)));
}

void MoveCounter::SetCount(int movesLeft) {
    // A negative count reads as 0, though `cachedCount` keeps it as given.
    if (count) count->SetText(std::to_string(std::max(movesLeft, 0)));
    if (movesLeft > 0 && body) body->SetActive(true);
    // Compares with the previous count, so it must come before the update below: going from 1 to 0
    // starts the hiding, a repeated 0 does not.
    if (movesLeft == 0 && cachedCount > 0) StartRoutine(HideCo());
    cachedCount = movesLeft;
}

bool MoveCounter::IsHidden() const {
    return body && !body->ActiveSelf();
}

Engine::Routine MoveCounter::HideCo() {
    co_await Engine::WaitSeconds(HideDelay);
    Play(Cue::Hide);
}

void MoveCounter::Play(Cue cue) {
    if (!body) return;
    switch (cue) {
    case Cue::Hide:
        // Moves set during the delay, say 5 for a new box, keep the display up.
        if (cachedCount <= 0) body->SetActive(false);
        return;
    case Cue::Complete:
    case Cue::Claim:
        body->SetActive(true);
        Pop();
        return;
    case Cue::Reset:
        body->SetActive(true);
        body->transform()->SetLocalScale(Engine::Vector3(1));
        return;
    }
}

// The count swells and settles back: one beat per cue.
void MoveCounter::Pop() {
    // Relies on Play having checked `body`.
    Engine::Transform* t = body->transform();
    t->SetLocalScale(Engine::Vector3(PopScale));
    Engine::Tweens::Scale(t, 1.0f, PopSeconds).SetEase(Engine::Ease::OutBack).SetLink(Life());
}

} // namespace Zarel
