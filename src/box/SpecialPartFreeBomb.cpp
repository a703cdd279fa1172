/*
 * Starts the bomb's animation, puts this object at the world origin and reports done once no
 * challenge play is active.
 */
#include "box/SpecialPartFreeBomb.h"

#include "box/Bomb.h"
#include "flow/LevelLink.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SpecialPartFreeBomb)

Engine::Routine SpecialPartFreeBomb::ExecuteCo() {
    if (bomb)
        bomb->SetAnimationSpeed(1);
    else
        Engine::Log::Error("SpecialPartFreeBomb " + gameObject()->Name() + ": no bomb to show");
    transform()->SetPositionAndRotation(Engine::Vector3(0), Engine::IdentityRotation());
    // The link is looked up again on each check; with none, the wait ends and the box is not held
    // up.
    const Engine::WaitWhile playing([] {
        const LevelLink* link = LevelLink::Current();
        return link && link->IsChallengePlayActive();
    });
    co_await playing;
    SetDone();
}

} // namespace Zarel
