#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <optional>

namespace Engine {

class UiRect;

// Slides its element in from `offset` canvas units away each time it is shown, over
// `seconds` of real time, so that a screen arrives rather than appears. The element's
// own place is the one it had when first shown.
class UiSlideIn final : public Component {
    ENGINE_TYPE(UiSlideIn)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("offset", offset);
        v("seconds", seconds);
    }

    void SetOffset(const Vector2& from) { offset = from; }
    void SetSeconds(float duration) { seconds = duration; }
    bool IsSliding() const { return elapsed < seconds; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Place(float progress);

    Vector2 offset{0, -240};
    float seconds = 0.35f;
    float elapsed = 0;
    std::optional<Vector2> home;
};

} // namespace Engine
