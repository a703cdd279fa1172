#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Engine {
class WorldText;
}

namespace Zarel {

// The chain that hangs in front of a locked room, with the level that opens it on a
// label in the world (`info`). "Unlock" drops the chain away and "Browse" gives it a
// little swing; both are short animations of the chain's own object, played in its
// frame step.
class RoomChain : public Engine::Component {
    ENGINE_TYPE(RoomChain)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("info", info);
    }

    // Shows "Level {unlockLevel}"; the items still missing are not shown.
    void SetInfo(int itemsLeft, int unlockLevel);
    const std::string& InfoText() const { return infoText; }
    Engine::WorldText* Info() const { return info.Get(); }
    void PlayUnlock() { SetTrigger("Unlock"); }
    void PlayBrowse() { SetTrigger("Browse"); }
    const std::string& LastTrigger() const { return lastTrigger; }

protected:
    void Update() override;

private:
    void SetTrigger(const std::string& trigger);
    void Animate(float t);

    Engine::Ref<Engine::WorldText> info;
    std::string infoText;
    std::string lastTrigger;
    float animationTime = -1;
    Engine::Vector3 restPosition{0};
    bool restKnown = false;
};

} // namespace Zarel
