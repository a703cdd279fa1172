#pragma once

#include "data/PuzzleDefinition.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/ScreenQuery.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Zarel {

class AudioSfx;
class BoxPackSlot;
class BoxQueue;
class Container;
class OrderData;

// The tray an order arrives on: a closed container that the player taps open, and the
// slots where the order's boxes then stand until the pack, sliding away, hands each one
// to the queue as it passes the queue's next free place.
class BoxPack : public Engine::Component {
    ENGINE_TYPE(BoxPack)
public:
    static constexpr float HopHeight = 1.0f;
    static constexpr float HandOverSeconds = 0.4f;
    static constexpr float DropOffSemitonesPerSlot = 2.0f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("containerSlot", containerSlot);
        v("boxSlots", boxSlots);
        v("boxDropOffSfx", boxDropOffSfx);
    }

    // A fresh container from the template on the container slot, in the order's colours.
    void CreateContainer(const Engine::GameObject& fab, const OrderData* order);
    void OpenContainer();
    void LandContainer();
    // Hands over the next box once its slot has passed the queue's next free place.
    void OnMoveUpdate(BoxQueue& boxQueue);
    // Every box still on the tray, and the puzzles it had no slot for, join the queue now.
    void FlushToQueue(BoxQueue& boxQueue);

    Zarel::Container* Container() const { return container.Get(); }
    bool Open() const { return open; }
    const std::vector<Engine::Ref<BoxPackSlot>>& BoxSlots() const { return boxSlots; }
    // The tap the pack answers, by its screen position.
    void OnTap(Engine::Vector2 screen);

protected:
    void Awake() override;

private:
    void HandOver(BoxPackSlot& slot, int slotIndex, BoxQueue& boxQueue);

    Engine::Ref<Engine::Transform> containerSlot;
    std::vector<Engine::Ref<BoxPackSlot>> boxSlots;
    Engine::Ref<AudioSfx> boxDropOffSfx;
    Engine::Ref<Zarel::Container> container;
    bool open = false;
    Engine::ScreenQuery screenQuery;
    // Puzzles of an order larger than the tray; they join the queue after the rest.
    std::vector<PuzzleDefinition> overflow;
};

} // namespace Zarel
