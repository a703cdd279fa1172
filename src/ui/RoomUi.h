#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Engine {
class UiImage;
class UiRect;
class UiShadow;
class UiText;
} // namespace Engine

namespace Zarel {

class Room;

// A room's label on the house overlay: for an open room its title, sticker and the
// share of its items on show in the room's colours; for a locked room the level that
// opens it.
class RoomUi : public Engine::Component {
    ENGINE_TYPE(RoomUi)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("infoHat", infoHat);
        v("sticker", sticker);
        v("percent", percent);
        v("title", title);
        v("backgroundHat", backgroundHat);
        v("lockedHat", lockedHat);
        v("lockedText", lockedText);
    }

    void UpdateUi(Room& room);
    void Enter(Room& room);
    void Hide();
    Engine::UiRect* RectTransform();

    // "{0}%" of the items shown, rounded half to even.
    static int ShownPercent(int shown, int total);
    Engine::UiText* Percent() const { return percent.Get(); }
    Engine::UiText* LockedText() const { return lockedText.Get(); }
    Engine::GameObject* InfoHat() const { return infoHat.Get(); }
    Engine::GameObject* LockedHat() const { return lockedHat.Get(); }

protected:
    void Awake() override;

private:
    void ShowInfo(Room& room);

    Engine::Ref<Engine::GameObject> infoHat;
    Engine::Ref<Engine::UiImage> sticker;
    Engine::Ref<Engine::UiText> percent;
    Engine::Ref<Engine::UiText> title;
    Engine::Ref<Engine::GameObject> backgroundHat;
    Engine::Ref<Engine::GameObject> lockedHat;
    Engine::Ref<Engine::UiText> lockedText;
    Engine::Ref<Engine::UiRect> rectTransform;
    std::vector<std::pair<Engine::Ref<Engine::UiImage>, Engine::Ref<Engine::UiShadow>>> backgrounds;
};

} // namespace Zarel
