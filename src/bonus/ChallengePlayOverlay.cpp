/*
 * Runs a timed challenge on a box as a small state machine: Start waits for the first tap, Play
 * counts down, and Win or Fail ends the attempt. Box input and completion arrive through two
 * channels listened to only while the component is enabled, and Update alone notices that time is
 * up. Show must come before Init, because it hides the start info that Init brings up. From Fail,
 * AddTime leads back to Start, while ContinueFailed reports the loss and hides the overlay.
 */
#include "bonus/ChallengePlayOverlay.h"

#include "bonus/ChallengePlayParts.h"
#include "bonus/ChallengePlayTimer.h"
#include "bonus/ChallengeTimeText.h"
#include "box/ChallengeDB.h"
#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ChallengePlayOverlay)

namespace {
// An empty reference is skipped, so a part missing from the template costs only its display.
template <class T> void SetShown(const Engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
} // namespace

void ChallengePlayOverlay::Awake() {
    // Only reports the gap; the methods below test each of these references again before using it.
    if (!timer || !startInfo || !fail || !win || !challengeDB || !boxInput || !boxCompleted)
        Engine::Log::Error("ChallengePlayOverlay: a part, the catalogue or a box channel is "
                           "missing from the template");
}

void ChallengePlayOverlay::OnEnable() {
    if (boxInput)
        boxInput->AddListener(
            Engine::Delegate<bool>::Bind(this, &ChallengePlayOverlay::OnBoxInput));
    if (boxCompleted)
        boxCompleted->AddListener(
            Engine::Delegate<bool>::Bind(this, &ChallengePlayOverlay::OnBoxCompleted));
}

// Mirrors OnEnable with delegates bound to the same object and methods. A listener added there
// needs its removal here, or enabling again would register it twice.
void ChallengePlayOverlay::OnDisable() {
    if (boxInput)
        boxInput->RemoveListener(
            Engine::Delegate<bool>::Bind(this, &ChallengePlayOverlay::OnBoxInput));
    if (boxCompleted)
        boxCompleted->RemoveListener(
            Engine::Delegate<bool>::Bind(this, &ChallengePlayOverlay::OnBoxCompleted));
}

void ChallengePlayOverlay::Show() {
    BasePanel::Show();
    state = State::Start;
    SetShown(fail, false);
    SetShown(win, false);
    SetShown(startInfo, false);
}

void ChallengePlayOverlay::Init(const ChallengeData& data) {
    StartWithTime(data, static_cast<float>(data.seconds));
    Track("Start");
}

// Shared by Init and AddTime. It leaves the state alone and sends no event, so extra time is not
// tracked as another "Start".
void ChallengePlayOverlay::StartWithTime(const ChallengeData& data, float seconds) {
    challenge = data;
    SetShown(startInfo, true);
    // timeLeft begins at the full limit, because Update compares it with the new value to see when
    // HurryFrom is crossed.
    maxTime = timeLeft = seconds;
    if (timer) {
        timer->SetTime(ChallengeTimeText::Format(seconds));
        timer->ShowReady();
    }
    int index = 0;
    // A challenge the catalogue does not know is shown with index 0.
    if (!challengeDB || !challengeDB->TryGetIndex(data, index)) index = 0;
    if (startInfo) startInfo->Init(index, static_cast<int>(seconds));
}

// The countdown starts with the first tap on the box, right or wrong.
void ChallengePlayOverlay::OnBoxInput(bool) {
    // Later taps during Play end here, so they cannot restart the clock.
    if (state != State::Start || !gameObject()->ActiveInHierarchy()) return;
    Track("Play");
    state = State::Play;
    startTime = Now();
    SetShown(startInfo, false);
    if (timer) timer->PlayTimingAnimation();
}

void ChallengePlayOverlay::Update() {
    if (state != State::Play) return;
    // Measured from the start time rather than summed per frame, so no rounding builds up. With a
    // limit of 30 begun at 100, a clock of 112.5 leaves 17.5. The subtraction is done in double
    // before narrowing, and the result never drops below 0.
    const float remaining = std::max(0.0f, maxTime - static_cast<float>(Now() - startTime));
    if (timer) timer->SetTime(ChallengeTimeText::Format(remaining));
    // True only in the frame that crosses the threshold, so the speed is set once per countdown.
    // This needs timeLeft to still hold the previous frame's value, hence its update afterwards.
    if (remaining <= HurryFrom && timeLeft > HurryFrom && timer) timer->SetAnimationSpeed(2);
    timeLeft = remaining;
    if (remaining <= 0) RunOutOfTime();
}

void ChallengePlayOverlay::RunOutOfTime() {
    Track("OutOfTime");
    if (timer) timer->PlayFailAnimation();
    // Leaving Play stops Update, so this runs once per countdown, and a box completed afterwards
    // no longer wins.
    state = State::Fail;
    SetShown(fail, true);
}

// The new limit is the given time, counted again from the next tap.
void ChallengePlayOverlay::AddTime(int seconds) {
    if (state != State::Fail) return;
    // OnBoxInput accepts a tap only in Start, and there it takes a new startTime.
    state = State::Start;
    StartWithTime(challenge, static_cast<float>(seconds));
    SetShown(fail, false);
}

void ChallengePlayOverlay::ContinueFailed() {
    Track("Failed");
    if (challengeDB) challengeDB->ChallengeFailed();
    Base::UiManager::Instance()->HideOverlay(this);
    if (LevelLink* link = LevelLink::Current()) link->ChallengeBoxFailed();
}

void ChallengePlayOverlay::OnBoxCompleted(bool completed) {
    // Completion counts only while the clock runs; if Update has already declared Fail, the
    // attempt stays lost.
    if (!completed || !gameObject()->ActiveInHierarchy() || state != State::Play) return;
    Track("Complete");
    if (challengeDB) challengeDB->ChallengeCompleted();
    state = State::Win;
    SetShown(win, true);
    if (timer) timer->PlayIdleAnimation();
}

void ChallengePlayOverlay::Track(const std::string& event) const {
    if (challengeDB) challengeDB->Track(event);
}

double ChallengePlayOverlay::Now() {
    return Engine::Runtime::Current().GetTime().Now();
}

} // namespace Zarel
