#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class BoxSide;

// Authored beside a flap that names flaps it must not fold over. The rule it would
// apply is switched off in this game: it never executes.
class NotIfFoldedSideBehaviour : public Engine::Component {
    ENGINE_TYPE(NotIfFoldedSideBehaviour)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("canNotBeFolded", canNotBeFolded);
    }

    bool WillExecute() const { return false; }
    void Execute() {}

private:
    std::vector<Engine::Ref<BoxSide>> canNotBeFolded;
};

} // namespace Zarel
