#pragma once

#include "box/BoxSideBase.h"

namespace Zarel {

// The bottom of a box: the root of its flap tree. It never receives taps: it has no
// touch collider and no selectable.
class BoxSideBottom : public BoxSideBase {
    ENGINE_TYPE(BoxSideBottom)
public:
    template <class V> void Reflect(V& v) { BoxSideBase::Reflect(v); }

    void DoHoldMove(float) override {}
    void OnGettingCovered(BoxSideBase*) override {}

protected:
    bool OnTap(const Engine::Vector3&, Engine::Collider*) override { return false; }
};

} // namespace Zarel
