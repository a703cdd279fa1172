#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Zarel {

// A one-shot effect: its children fly out from its centre along their authored
// positions (to `spread` times as far), shrinking to nothing over `duration`; then the
// effect destroys its object. Used for the foam's tap, a completed item and an item set
// down in its room.
class BurstFx final : public Engine::Component {
    ENGINE_TYPE(BurstFx)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("duration", duration);
        v("spread", spread);
        v("rise", rise);
    }

    float Progress() const { return duration > 0 ? elapsed / duration : 1.0f; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Piece {
        Engine::Transform* transform = nullptr;
        Engine::Vector3 position{0};
        Engine::Vector3 scale{1};
    };

    float duration = 0.5f;
    float spread = 3;
    float rise = 0; // metres the pieces drift up over the effect
    float elapsed = 0;
    std::vector<Piece> pieces;
};

} // namespace Zarel
