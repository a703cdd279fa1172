#pragma once

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Engine {

// An authored feedback played on demand: here a colour blink of some renderers.
// A new play restarts the blink; every play is counted so that tests and the bot
// can see that a feedback was given.
class FeedbackPlayer : public Component {
    ENGINE_TYPE(FeedbackPlayer)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("renderers", renderers);
        v("color", color);
        v("duration", duration);
        v("blinks", blinks);
    }

    void PlayFeedbacks();
    int PlayCount() const { return playCount; }
    bool IsPlaying() const { return blink.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void ShowBlink(float progress);
    void EndBlink();

    std::vector<Ref<MeshRenderer>> renderers;
    Vector4 color{0.95f, 0.25f, 0.2f, 1};
    float duration = 0.3f;
    int blinks = 2;

    TweenHandle blink;
    int playCount = 0;
};

} // namespace Engine
