/*
 * Fills the slots from the challenge catalogue each time the overlay shows and tells the rest of
 * the game when it opens and closes. Awake collects the slots once; Show pairs them with
 * challenges by index. Opening and closing are each announced twice, through a shared bool value
 * and through the current level link.
 */
#include "ui/ChallengeOverlay.h"

#include "box/ChallengeDB.h"
#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "ui/ChallengeSlot.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ChallengeOverlay)

void ChallengeOverlay::Awake() {
    // Takes in inactive slots too, so one that starts switched off can still be given a challenge.
    for (ChallengeSlot* slot : GetComponentsInChildren<ChallengeSlot>(true))
        slots.emplace_back(slot);
    if (!challengeDB) Engine::Log::Error("ChallengeOverlay: no challenge catalogue");
    if (challengeDB && static_cast<int>(slots.size()) < challengeDB->Count())
        Engine::Log::Error("ChallengeOverlay: " + std::to_string(slots.size()) + " slots for " +
                           std::to_string(challengeDB->Count()) +
                           " challenges; the last ones do not show");
    if (closeBtn)
        closeBtn->AddListener(Engine::Action::Bind(this, &ChallengeOverlay::OnCloseClicked));
}

void ChallengeOverlay::Show() {
    BasePanel::Show();
    // With 5 slots and 3 challenges, slots 0 to 2 are filled and 3 and 4 are switched off.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ChallengeData challenge;
        const bool listed =
            challengeDB && challengeDB->TryGetChallenge(static_cast<int>(i), challenge);
        slots[i]->gameObject()->SetActive(listed);
        if (listed) slots[i]->Init(static_cast<int>(i), challenge);
    }
    if (challengeUiOn) challengeUiOn->SetValue(true);
    if (LevelLink* link = LevelLink::Current()) link->OnChallengeUiOn();
}

void ChallengeOverlay::OnCloseClicked() {
    if (challengeUiClosed) challengeUiClosed->SetValue(true);
    Base::UiManager::Instance()->HideOverlay(this);
    // Told last, when the overlay has already been asked to hide, because the level moves on from
    // here.
    if (LevelLink* link = LevelLink::Current()) link->OnChallengeUiClosed();
}

} // namespace Zarel
