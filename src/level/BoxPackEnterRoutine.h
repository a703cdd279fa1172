#pragma once

#include "framework/Values.h"
#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class BoxPack;
class Level;
class OrderData;

struct BoxPackEnterData {
    Engine::Ref<Engine::GameObject> fab;
    Engine::Ref<OrderData> order;
    Engine::Ref<Zarel::Level> level;
    Engine::Ref<Base::PositionAndRotationValue> containerCamLookAt;
};

// The delivery of an order's boxes: the box pack drops in with the order's container,
// waits for the player's tap that bursts the container open, then slides away in depth
// handing its boxes to the queue. The routine ends while the last boxes are still on
// their way, so the next level starts without waiting for them.
class BoxPackEnterRoutine : public Base::ZarelRoutine<BoxPackEnterData> {
    ENGINE_TYPE(BoxPackEnterRoutine)
public:
    static constexpr float DropHeight = 10.0f;
    static constexpr float PackStartZ = 1.6f;
    static constexpr float PackEndZ = 30.0f;
    static constexpr int TapTutorialLastLevel = 9;

    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // The pack on its way, while the delivery runs; none before and after.
    BoxPack* Pack() const { return pack.Get(); }

protected:
    Engine::Routine ExecuteCo(BoxPackEnterData data) override;

private:
    // Without a pack template the order's boxes join the queue at once.
    static void QueueWithoutPack(Level* level);
    BoxPack* DropPack(const BoxPackEnterData& data);
    void SlideAway(BoxPack& boxPack, const BoxPackEnterData& data);

    Engine::Ref<BoxPack> pack;
};

} // namespace Zarel
