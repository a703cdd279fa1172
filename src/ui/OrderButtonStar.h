#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiImage;
}

namespace Zarel {

// One star of an order's rating, shown in halves.
class OrderButtonStar : public Engine::Component {
    ENGINE_TYPE(OrderButtonStar)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("left", left);
        v("right", right);
    }

    // The half read first shows from half a star on, the other from a whole star on.
    void Set(float value, Direction direction);
    Engine::UiImage* Left() const { return left.Get(); }
    Engine::UiImage* Right() const { return right.Get(); }

private:
    Engine::Ref<Engine::UiImage> left;
    Engine::Ref<Engine::UiImage> right;
};

} // namespace Zarel
