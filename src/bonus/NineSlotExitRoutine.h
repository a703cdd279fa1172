#pragma once

#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Engine {
class Component;
}

namespace Zarel {

class House;
class NineSlotMachine;

struct NineSlotExitData {
    Engine::Ref<Zarel::NineSlotMachine> machine;
    Engine::Ref<Zarel::House> house;
};

// Back from the nine-slot machine to the level. A won best prize comes along in front
// of the camera: an item goes the way of a completed item (into the house, or to the
// house button), a wrench flies down to the build view; then the level goes on. The
// prize itself was paid into the save when its slot opened.
class NineSlotExitRoutine : public Base::ZarelRoutine<NineSlotExitData> {
    ENGINE_TYPE(NineSlotExitRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(NineSlotExitData data) override;

private:
    static Engine::Routine WrenchFlightCo(Engine::Ref<Engine::Component> wrench);
};

} // namespace Zarel
