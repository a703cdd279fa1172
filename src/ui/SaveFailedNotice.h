#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel {

// A short notice at the top of the screen when the player's progress could not be
// saved; the game goes on under it. It stays hidden until a write fails.
class SaveFailedNotice : public Engine::Component {
    ENGINE_TYPE(SaveFailedNotice)
public:
    static constexpr const char* Text = "Your progress could not be saved";

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("notice", notice);
        v("seconds", seconds);
    }

    bool Showing() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnWriteFailed();

    Engine::Ref<Engine::GameObject> notice; // shown while the notice is up
    float seconds = 4;
    float shownFor = -1; // below zero: hidden
};

} // namespace Zarel
