#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Zarel {

// A blink that briefly recolours an object to draw the eye: one phase of `duration`
// seconds, or `loops` phases that alternate between the blink and the standard look
// when `looping`. Each kind records the standard look first (never while a blink is
// on, so a blink colour is never taken for a standard one) and restores it at the end.
class BlinkFxBase : public Engine::Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("target", target);
        v("duration", duration);
        v("loops", loops);
        v("looping", looping);
    }

    virtual void Trigger();
    void Trigger(float seconds);
    void Kill();
    float Duration() const { return duration; }
    bool Active() const { return active; }
    void SetTarget(Engine::GameObject* object) { target = object; }
    void SetLoops(int count, bool loop) {
        loops = count;
        looping = loop;
    }

protected:
    virtual void Init() = 0;
    virtual void SetAsBlink() = 0;
    virtual void SetAsStandard() = 0;
    void Update() override;
    // The object whose looks blink: the target, or this object without one.
    Engine::GameObject* Target() const { return target ? target.Get() : gameObject(); }

private:
    double Now() const;

    Engine::Ref<Engine::GameObject> target;
    float duration = 0.2f;
    int loops = 1;
    bool looping = false;
    double startTime = 0;
    float totalDuration = 0;
    int currentLoop = 0;
    bool active = false;
};

} // namespace Zarel
