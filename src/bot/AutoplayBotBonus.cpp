// The bot at the nine-slot machine and the time challenges, as a player would answer
// them: every token is played, more tokens for a video are taken once a visit; one
// challenge is tried when the challenge screen is opened, ten more seconds are bought
// once when the time runs out, and then the player gives up.
#include "bonus/ChallengePlayOverlay.h"
#include "bonus/ChallengePlayParts.h"
#include "bonus/NineSlotOverlay.h"
#include "bot/AutoplayBot.h"
#include "framework/UiManager.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubPanel.h"
#include "ui/ChallengeOverlay.h"
#include "ui/ChallengeSlot.h"
#include "ui/IngamePanel.h"
#include "ui/ZarelButton.h"

namespace Zarel {

namespace {
template <class T> T* ShownOverlay() {
    Base::UiManager* ui = Base::UiManager::Instance();
    return ui && ui->IsOverlayActive<T>() ? ui->GetOverlay<T>() : nullptr;
}
bool Shows(const Engine::Component* part) {
    return part && part->gameObject()->ActiveInHierarchy();
}
} // namespace

bool AutoplayBot::AnswerNineSlot() {
    NineSlotOverlay* machine = ShownOverlay<NineSlotOverlay>();
    if (!machine) {
        askedForTokens = false;
        return false;
    }
    if (TapButton(machine->PlayButton())) {
        ++nineSlotPlays;
        return true;
    }
    if (TapButton(machine->ExitButton())) return true;
    if (!askedForTokens && TapButton(machine->MoreTokensRv())) {
        askedForTokens = true;
        return true;
    }
    return TapButton(machine->ContinueBtn());
}

bool AutoplayBot::AnswerChallenges() {
    if (ChallengePlayOverlay* play = ShownOverlay<ChallengePlayOverlay>()) {
        if (Shows(play->Win())) return TapButton(play->Win()->ContinueBtn());
        if (!Shows(play->Fail())) return false; // the box is played meanwhile
        if (!addedChallengeTime && TapButton(play->Fail()->AddTimeBtn())) {
            addedChallengeTime = true;
            return true;
        }
        return TapButton(play->Fail()->ContinueBtn());
    }
    ChallengeOverlay* challenges = ShownOverlay<ChallengeOverlay>();
    if (!challenges) return false;
    if (!challengeChosen)
        for (const Engine::Ref<ChallengeSlot>& slot : challenges->Slots())
            if (slot && TapButton(slot->PlayBtn())) {
                challengeChosen = true;
                addedChallengeTime = false;
                ++challengesPlayed;
                return true;
            }
    return TapButton(challenges->CloseBtn());
}

// The challenge button of the build sub-panel (a button named for the challenges), once
// in a while.
bool AutoplayBot::TapChallengeButton() {
    const int level = SaveGameManager::Instance()->Level();
    if (level < lastChallengeLevel + ChallengeEveryLevels) return false;
    IngamePanel* panel = nullptr;
    if (!Base::UiManager::Instance()->TryGetCurrentPanel(panel)) return false;
    BuildSubPanel* build = panel->GetSubPanel<BuildSubPanel>();
    if (!build) return false;
    for (Base::ZarelButton* button : build->GetComponentsInChildren<Base::ZarelButton>())
        if (button->gameObject()->Name().find("Challenge") != std::string::npos &&
            TapButton(button)) {
            lastChallengeLevel = level;
            challengeChosen = false;
            return true;
        }
    return false;
}

} // namespace Zarel
