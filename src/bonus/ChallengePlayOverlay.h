#pragma once

#include "box/ChallengeData.h"
#include "framework/BasePanel.h"
#include "framework/Values.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Zarel {

class ChallengeDB;
class ChallengePlayFail;
class ChallengePlayStartInfo;
class ChallengePlayTimer;
class ChallengePlayWin;

// The screen over a challenge box: the time limit until the first tap on the box, then
// the countdown. Opening the box in time wins; at zero the player may buy ten seconds
// with a rewarded video or give up, which saves the challenge as failed.
class ChallengePlayOverlay : public Base::BasePanel {
    ENGINE_TYPE(ChallengePlayOverlay)
public:
    enum class State { Start = 0, Play = 1, Fail = 2, Win = 3 };

    static constexpr float HurryFrom = 3.0f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("timer", timer);
        v("startInfo", startInfo);
        v("fail", fail);
        v("win", win);
        v("challengeDB", challengeDB);
        v("boxInput", boxInput);
        v("boxCompleted", boxCompleted);
    }

    void Show() override;
    void Init(const ChallengeData& challenge);
    void OnBoxInput(bool success);
    void OnBoxCompleted(bool completed);
    void AddTime(int seconds);
    void ContinueFailed();

    State CurrentState() const { return state; }
    float TimeLeft() const { return timeLeft; }
    ChallengePlayTimer* Timer() const { return timer.Get(); }
    ChallengePlayStartInfo* StartInfo() const { return startInfo.Get(); }
    ChallengePlayFail* Fail() const { return fail.Get(); }
    ChallengePlayWin* Win() const { return win.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartWithTime(const ChallengeData& challenge, float seconds);
    void RunOutOfTime();
    void Track(const std::string& event) const;
    static double Now();

    Engine::Ref<ChallengePlayTimer> timer;
    Engine::Ref<ChallengePlayStartInfo> startInfo;
    Engine::Ref<ChallengePlayFail> fail;
    Engine::Ref<ChallengePlayWin> win;
    Engine::Ref<ChallengeDB> challengeDB;
    Engine::Ref<Base::BoolValue> boxInput;
    Engine::Ref<Base::BoolValue> boxCompleted;
    ChallengeData challenge;
    State state = State::Start;
    double startTime = 0;
    float maxTime = 0;
    float timeLeft = 0;
};

} // namespace Zarel
