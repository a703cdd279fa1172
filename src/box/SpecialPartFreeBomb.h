#pragma once

#include "box/SpecialPartFree.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class Bomb;

// The bomb of a time-challenge box: it waits in the middle of the scene while the
// challenge is played and is done once the challenge's play overlay has closed.
class SpecialPartFreeBomb : public SpecialPartFree {
    ENGINE_TYPE(SpecialPartFreeBomb)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("bomb", bomb);
    }

protected:
    Engine::Routine ExecuteCo() override;

private:
    Engine::Ref<Bomb> bomb;
};

} // namespace Zarel
