#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Engine {
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Zarel {

class AudioSfx;
class ItemGroupDefinition;

// The closed crate an order's boxes arrive in: it lands on the pack, takes its room
// group's colour and sticker, and bursts open when tapped, its lid flying off.
class Container : public Engine::Component {
    ENGINE_TYPE(Container)
public:
    // The lid's velocity change on opening, and how far from straight back towards
    // straight up it flies (the fraction of the quarter turn).
    static constexpr float LidSpeed = 18.0f;
    static constexpr float LidUpFraction = 0.27925268f;
    static constexpr float LidPushHeight = 0.2f;
    static constexpr float LandFxStartScale = 0.6f;
    static constexpr float LandFxEndScale = 1.3f;
    static constexpr float LandFxSeconds = 0.45f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("body", body);
        v("lid", lid);
        v("sticker", sticker);
        v("fxLand", fxLand);
        v("landSfx", landSfx);
        v("openSfx", openSfx);
    }

    // No group leaves the container's own look.
    void SetRoom(const ItemGroupDefinition* roomGroup);
    void Land();
    void PlayLandSfx() const;
    // The lid leaves for `looseParent` (the level) with a rigid body and flies off.
    void Open(Engine::Transform* looseParent);
    bool IsOpen() const { return open; }

    Engine::MeshRenderer* Body() const { return body.Get(); }
    Engine::MeshRenderer* Lid() const { return lid.Get(); }
    Engine::MeshRenderer* Sticker() const { return sticker.Get(); }
    Engine::GameObject* FxLand() const { return fxLand.Get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::MeshRenderer> body;
    Engine::Ref<Engine::MeshRenderer> lid;
    Engine::Ref<Engine::MeshRenderer> sticker;
    Engine::Ref<Engine::GameObject> fxLand;
    Engine::Ref<AudioSfx> landSfx;
    Engine::Ref<AudioSfx> openSfx;
    bool open = false;
};

} // namespace Zarel
