/*
 * Controls the colour and the pulsing scale of a countdown text. Each change of look goes through
 * SetLook, which also resets the scale; Update then moves the scale only while the look is Timing.
 * The text itself is set separately through SetTime.
 */
#include "bonus/ChallengePlayTimer.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiText.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ChallengePlayTimer)

namespace {
const Engine::Vector4 Running(1, 1, 1, 1);
const Engine::Vector4 Hurry(1, 0.35f, 0.3f, 1);
const Engine::Vector4 Won(0.55f, 0.95f, 0.5f, 1);
const std::string NoTime;
} // namespace

void ChallengePlayTimer::SetTime(const std::string& time) {
    if (timeText) timeText->SetText(time);
}

// NoTime has static storage, so the returned reference stays valid without a text component.
const std::string& ChallengePlayTimer::Time() const {
    return timeText ? timeText->Text() : NoTime;
}

void ChallengePlayTimer::PlayTimingAnimation() {
    speed = 1;
    phase = 0;
    SetLook(Look::Timing, Running);
}

void ChallengePlayTimer::SetAnimationSpeed(float value) {
    speed = value;
    // Going back to speed 1 does not restore the colour; PlayTimingAnimation does.
    if (look == Look::Timing && speed > 1 && timeText) timeText->SetColor(Hurry);
}

void ChallengePlayTimer::PlayFailAnimation() {
    SetLook(Look::Zero, Hurry);
}

void ChallengePlayTimer::PlayIdleAnimation() {
    SetLook(Look::Idle, Won);
}

void ChallengePlayTimer::ShowReady() {
    SetLook(Look::Idle, Running);
}

void ChallengePlayTimer::SetLook(Look newLook, const Engine::Vector4& colour) {
    look = newLook;
    if (timeText) timeText->SetColor(colour);
    transform()->SetLocalScale(Engine::Vector3(1));
}

void ChallengePlayTimer::Update() {
    if (look != Look::Timing) return;
    phase += Engine::Runtime::Current().GetTime().DeltaTime() * BeatsPerSecond * speed;
    // One beat per unit of phase: the scale is 1 at phase 0, 1.08 at 0.5 and 1 again at 1. Speed 2
    // gives two beats a second.
    const float beat = 1 + BeatScale * std::abs(std::sin(phase * 3.14159265f));
    transform()->SetLocalScale({beat, beat, 1});
}

} // namespace Zarel
