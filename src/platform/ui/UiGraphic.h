#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

class UiRect;

// Something the canvas draws in its element's rectangle. A raycast target also
// catches fingers: it blocks what lies below it and tells the touch layer that a
// finger started over the interface.
class UiGraphic : public Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    Vector4 Color() const { return color; }
    void SetColor(const Vector4& rgba) { color = rgba; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    UiRect* GetRect() const;

protected:
    explicit UiGraphic(bool catchesFingers) : raycastTarget(catchesFingers) {}

private:
    Vector4 color{1, 1, 1, 1};
    bool raycastTarget;
};

} // namespace Engine
