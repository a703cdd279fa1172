#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <string>

namespace Engine {
class UiText;
}

namespace Zarel {

// The card before the first tap: how long the player has.
class ChallengePlayStartInfo : public Engine::Component {
    ENGINE_TYPE(ChallengePlayStartInfo)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("timeText", timeText);
        v("titleText", titleText);
    }

    void Init(int challengeIndex, int seconds);

private:
    Engine::Ref<Engine::UiText> timeText;
    Engine::Ref<Engine::UiText> titleText;
};

// The card when the time has run out: ten more seconds for a rewarded video, or give up.
class ChallengePlayFail : public Engine::Component {
    ENGINE_TYPE(ChallengePlayFail)
public:
    static constexpr int AddedSeconds = 10;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("addTimeBtn", addTimeBtn);
        v("continueBtn", continueBtn);
    }

    void OnAddTimeRvClicked();
    void OnContinueClicked();

    const std::string addTimeRvId = "ChallengeAddTime";
    Base::ZarelButton* AddTimeBtn() const { return addTimeBtn.Get(); }
    Base::ZarelButton* ContinueBtn() const { return continueBtn.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Base::ZarelButton> addTimeBtn;
    Engine::Ref<Base::ZarelButton> continueBtn;
};

// The card of a challenge won in time.
class ChallengePlayWin : public Engine::Component {
    ENGINE_TYPE(ChallengePlayWin)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("continueBtn", continueBtn);
    }

    void OnContinueClicked();
    Base::ZarelButton* ContinueBtn() const { return continueBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::ZarelButton> continueBtn;
};

} // namespace Zarel
