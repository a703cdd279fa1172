/*
 * Keeps one program-wide level link with its owner's life token, so a link whose owner has died
 * reads as null.
 */
#include "flow/LevelLink.h"

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace Zarel {

namespace {
LevelLink* installed = nullptr;
Engine::LifeToken installer;
} // namespace

LevelLink* LevelLink::Current() {
    return Engine::IsAlive(installer) ? installed : nullptr;
}

void LevelLink::Install(LevelLink* link, const Engine::Object& owner) {
    installed = link;
    installer = owner.Life();
}

void LevelLink::Uninstall(const LevelLink* link) {
    // A late uninstall by an earlier link leaves its successor in place.
    if (installed == link) installed = nullptr;
}

} // namespace Zarel
