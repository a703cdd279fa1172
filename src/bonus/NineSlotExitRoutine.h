#pragma once

#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class House;
class NineSlotMachine;

struct NineSlotExitData {
    Engine::Ref<Zarel::NineSlotMachine> machine;
    Engine::Ref<Zarel::House> house;
};

// Back from the nine-slot machine to the level: hides the overlay, leaves the machine
// and blends to the standard view.
class NineSlotExitRoutine : public Base::ZarelRoutine<NineSlotExitData> {
    ENGINE_TYPE(NineSlotExitRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(NineSlotExitData data) override;
};

} // namespace Zarel
