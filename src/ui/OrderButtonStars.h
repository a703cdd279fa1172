#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/OrderButtonStar.h"

#include <vector>

namespace Zarel {

// An order's star rating: the star children in reading order, filled in half steps.
class OrderButtonStars : public Engine::Component {
    ENGINE_TYPE(OrderButtonStars)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("readDirection", readDirection);
    }

    void Set(float stars);
    const std::vector<OrderButtonStar*>& OrderedStars() const { return orderdStars; }

protected:
    void Awake() override;

private:
    OrderButtonStar::Direction readDirection = OrderButtonStar::Direction::LeftToRight;
    std::vector<OrderButtonStar*> orderdStars;
};

} // namespace Zarel
