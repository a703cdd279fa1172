/*
 * Holds a set of scene colours as an asset, with starting values that Reflect exposes to a visitor
 * by key.
 */
#pragma once

#include "platform/assets/Asset.h"
#include "platform/curve/Color.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// One colour set of the scene.
class EnvironmentData : public Engine::Asset {
    ENGINE_TYPE(EnvironmentData)
public:
    // The keys are separate text, so renaming a member does not rename its key. A new colour needs
    // a line here.
    template <class V> void Reflect(V& v) {
        v("puzzleBackground", puzzleBackground);
        v("houseBackground", houseBackground);
        v("floorHighlight", floorHighlight);
        v("buildAreaA", buildAreaA);
        v("buildAreaB", buildAreaB);
    }

    Engine::Color puzzleBackground{0.6f, 0.8f, 0.95f, 1};
    Engine::Color houseBackground{0.7f, 0.85f, 0.95f, 1};
    Engine::Color floorHighlight{1, 1, 1, 1};
    Engine::Color buildAreaA{1, 1, 1, 1};
    Engine::Color buildAreaB{0.9f, 0.9f, 0.9f, 1};
};

} // namespace Zarel
