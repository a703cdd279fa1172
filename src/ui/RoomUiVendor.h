#pragma once

#include "house/Room.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiImage;
class UiText;
} // namespace Engine

namespace Zarel {

// A line of a room's label about a room group the room still misses items of: the
// group's sticker and how many are missing, or a check mark once none is.
class RoomUiVendor : public Engine::Component {
    ENGINE_TYPE(RoomUiVendor)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("sticker", sticker);
        v("itemsMissing", itemsMissing);
        v("checkmark", checkmark);
    }

    void Set(const Room::RoomUiVendorData& data);

private:
    Engine::Ref<Engine::UiImage> sticker;
    Engine::Ref<Engine::UiText> itemsMissing;
    Engine::Ref<Engine::GameObject> checkmark;
};

} // namespace Zarel
