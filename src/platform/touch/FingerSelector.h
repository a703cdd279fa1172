#pragma once

#include "platform/touch/ScreenQuery.h"

#include <vector>

namespace Engine {

class Finger;
class SelectableByFinger;

// Selects, for every finger that goes down outside the interface, the selectable-by-
// finger on or above the nearest collider under it (a ray through the main camera
// on the selection layers), and deselects it when that finger is released.
class FingerSelector {
public:
    LayerMask Layers() const { return query.layers; }
    void SetLayers(LayerMask layers) { query.layers = layers; }

    void OnDown(Finger& finger);
    void OnUp(Finger& finger);

private:
    ScreenQuery query;
    std::vector<Ref<SelectableByFinger>> selected;
};

} // namespace Engine
