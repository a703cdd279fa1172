#pragma once

#include "box/ChallengeData.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class UiText;
} // namespace Engine

namespace Zarel {

class ChallengeDB;
class ChallengeValue;

// One challenge on the challenge screen: a tick when completed, a retry for a rewarded
// video when failed, a play button when open, and nothing but its unlock level while
// the player's level is below it.
class ChallengeSlot : public Engine::Component {
    ENGINE_TYPE(ChallengeSlot)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("completed", completed);
        v("tryAgain", tryAgain);
        v("play", play);
        v("levelText", levelText);
        v("titleText", titleText);
        v("playBtn", playBtn);
        v("tryAgainBtn", tryAgainBtn);
        v("challengeGoTo", challengeGoTo);
        v("challengeDB", challengeDB);
    }

    void Init(int slotIndex, const ChallengeData& slotChallenge);
    void OnPlayClicked();
    void OnTryAgainClicked();

    const std::string retryRvId = "ChallengeRetry";
    int Index() const { return index; }
    ChallengeData::State ShownState() const { return shownState; }
    Base::ZarelButton* PlayBtn() const { return playBtn.Get(); }
    Base::ZarelButton* TryAgainBtn() const { return tryAgainBtn.Get(); }

protected:
    void Awake() override;

private:
    void ShowState(ChallengeData::State state);
    void GoToChallenge();

    Engine::Ref<Engine::GameObject> completed;
    Engine::Ref<Engine::GameObject> tryAgain;
    Engine::Ref<Engine::GameObject> play;
    Engine::Ref<Engine::UiText> levelText;
    Engine::Ref<Engine::UiText> titleText;
    Engine::Ref<Base::ZarelButton> playBtn;
    Engine::Ref<Base::ZarelButton> tryAgainBtn;
    Engine::Ref<ChallengeValue> challengeGoTo;
    Engine::Ref<ChallengeDB> challengeDB;
    std::vector<Engine::Ref<Engine::GameObject>> states;
    int index = -1;
    ChallengeData challenge;
    ChallengeData::State shownState = ChallengeData::State::Unknown;
};

} // namespace Zarel
