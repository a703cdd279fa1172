/*
 * Holds the look of one level in the world progress. SetState stores the state and applies it at
 * once as colour, check mark and scale, so the slot has no update step of its own.
 */
#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiImage;
}

namespace Zarel {

// One level of the ten in the world progress: still open, being played, or done.
class WorldProgressSlot : public Engine::Component {
    ENGINE_TYPE(WorldProgressSlot)
public:
    // Completed alone shows the check mark, and Current alone is enlarged, to 1.25.
    enum class State { Open = 0, Current = 1, Completed = 2 };

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("image", image);
        v("check", check);
        v("openColour", openColour);
        v("currentColour", currentColour);
        v("completedColour", completedColour);
    }

    void SetState(State state);
    State GetState() const { return state; }

private:
    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<Engine::GameObject> check;
    // The three colours are defaults that reflected data can replace.
    Engine::Vector4 openColour{1, 1, 1, 0.6f};
    Engine::Vector4 currentColour{0.35f, 0.62f, 0.92f, 1};
    Engine::Vector4 completedColour{0.38f, 0.8f, 0.42f, 1};
    // This default is not drawn by itself; the look follows only once SetState is called.
    State state = State::Open;
};

} // namespace Zarel
