#pragma once

#include "framework/Values.h"
#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class Level;
class OrderData;

struct BoxPackEnterData {
    Engine::Ref<Engine::GameObject> fab;
    Engine::Ref<OrderData> order;
    Engine::Ref<Zarel::Level> level;
    Engine::Ref<Base::PositionAndRotationValue> containerCamLookAt;
};

// The delivery of an order's boxes: the ordered puzzles (the whole backlog, as orders
// come only when it is empty) join the queue, and after a short pause the camera blends
// back to the standard view.
class BoxPackEnterRoutine : public Base::ZarelRoutine<BoxPackEnterData> {
    ENGINE_TYPE(BoxPackEnterRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(BoxPackEnterData data) override;
};

} // namespace Zarel
