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

// Back from the nine-slot machine to the level. This is the least of it that the
// level loop needs; the delivery of a won best prize joins it with the machine's issue.
class NineSlotExitRoutine : public Base::ZarelRoutine<NineSlotExitData> {
    ENGINE_TYPE(NineSlotExitRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(NineSlotExitData data) override;
};

} // namespace Zarel
