#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Engine {
class UiText;
}

namespace Zarel {

// The countdown's display. While the time runs it beats, faster at the speed the play
// overlay sets; at zero it turns red and stops, after a win it rests green.
class ChallengePlayTimer : public Engine::Component {
    ENGINE_TYPE(ChallengePlayTimer)
public:
    enum class Look { Idle, Timing, Zero };

    static constexpr float BeatsPerSecond = 1.0f;
    static constexpr float BeatScale = 0.08f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("timeText", timeText);
    }

    void SetTime(const std::string& time);
    void PlayTimingAnimation();
    void SetAnimationSpeed(float speed);
    void PlayFailAnimation();
    void PlayIdleAnimation();
    // Still and plain, as before a countdown.
    void ShowReady();

    float AnimationSpeed() const { return speed; }
    Zarel::ChallengePlayTimer::Look CurrentLook() const { return look; }
    const std::string& Time() const;

protected:
    void Update() override;

private:
    void SetLook(Look newLook, const Engine::Vector4& colour);

    Engine::Ref<Engine::UiText> timeText;
    Look look = Look::Idle;
    float speed = 1;
    float phase = 0;
};

} // namespace Zarel
