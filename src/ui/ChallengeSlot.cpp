/*
 * Fills one slot from its index and challenge data, then lets either button start that challenge.
 * Init asks the catalogue for the slot's state at the player's current level, and ShowState turns
 * that state into visible objects. Both buttons end in GoToChallenge, the play button directly and
 * the retry button after a rewarded video.
 */
#include "ui/ChallengeSlot.h"

#include "box/ChallengeDB.h"
#include "box/ChallengeValue.h"
#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ChallengeSlot)

void ChallengeSlot::Awake() {
    // ShowState switches just the objects in this list, which is empty until Awake has run; before
    // that, none of the three would change.
    states = {completed, tryAgain, play};
    if (!challengeGoTo || !challengeDB)
        Engine::Log::Error("ChallengeSlot: no challenge channel or catalogue on " +
                           gameObject()->Name());
    if (playBtn) playBtn->AddListener(Engine::Action::Bind(this, &ChallengeSlot::OnPlayClicked));
    if (tryAgainBtn)
        tryAgainBtn->AddListener(Engine::Action::Bind(this, &ChallengeSlot::OnTryAgainClicked));
}

void ChallengeSlot::Init(int slotIndex, const ChallengeData& slotChallenge) {
    index = slotIndex;
    challenge = slotChallenge;
    if (levelText) levelText->SetText("Unlock\n level " + std::to_string(challenge.level));
    // The index counts from 0 and the title from 1: index 2 with 30 seconds reads "3: 30 s".
    if (titleText)
        titleText->SetText(std::to_string(index + 1) + ": " + std::to_string(challenge.seconds) +
                           " s");
    // The state is looked up by slot index and level. Without a catalogue it is Unknown, which
    // hides all three objects and the unlock text as well.
    const int level = SaveGameManager::Instance()->Level();
    ShowState(challengeDB ? challengeDB->GetChallengeState(index, level)
                          : ChallengeData::State::Unknown);
}

// One of the three objects shows, or none for a closed challenge. The retry offer is
// suggested to the advert pacing only when it is on screen.
void ChallengeSlot::ShowState(ChallengeData::State state) {
    shownState = state;
    Engine::GameObject* shown = nullptr;
    if (state == ChallengeData::State::Completed) shown = completed.Get();
    if (state == ChallengeData::State::Failed) shown = tryAgain.Get();
    if (state == ChallengeData::State::Open) shown = play.Get();
    for (const Engine::Ref<Engine::GameObject>& object : states)
        if (object) object->SetActive(object.Get() == shown);
    if (levelText) levelText->gameObject()->SetActive(state == ChallengeData::State::Closed);
    if (state == ChallengeData::State::Failed)
        if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(retryRvId);
}

void ChallengeSlot::OnPlayClicked() {
    GoToChallenge();
}

void ChallengeSlot::OnTryAgainClicked() {
    ZarelAds* ads = ZarelAds::Game();
    if (!ads || !ads->IsRewardedVideoReady()) return;
    // The slot may be destroyed while the video plays; the checked reference then drops the
    // callback. A failed video changes nothing here, so the retry stays on offer.
    Engine::Ref<ChallengeSlot> self = this;
    ads->ShowRewardVideo(
        retryRvId,
        [self] {
            if (self) self->GoToChallenge();
        },
        [] {});
}

void ChallengeSlot::GoToChallenge() {
    if (challengeDB) challengeDB->ChallengeStarted(challenge);
    if (challengeGoTo) challengeGoTo->SetValue(challenge);
}

} // namespace Zarel
