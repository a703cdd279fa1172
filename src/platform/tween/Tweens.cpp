/*
 * Supplies the checks the factories run before creating a tween, and the factory for an empty
 * sequence; a failed check is logged and leads to an inactive handle.
 */
#include "platform/tween/Tweens.h"

#include "platform/log/Log.h"

#include <string>

namespace Engine::Tweens {

TweenManager* ManagerFor(const char* factory) {
    TweenManager* manager = TweenManager::Current();
    if (!manager)
        Log::Error(std::string("Tweens::") + factory +
                   ": no current TweenManager; the tween is not created");
    return manager;
}

bool CheckAccessors(const char* factory, bool hasGetter, bool hasSetter) {
    if (hasGetter && hasSetter) return true;
    // With both missing, only the getter is named.
    Log::Error(std::string("Tweens::") + factory + ": missing " +
               (hasGetter ? "setter" : "getter") + "; the tween is not created");
    return false;
}

SequenceHandle Sequence() {
    TweenManager* manager = ManagerFor("Sequence");
    if (!manager) return {};
    // Qualified because plain Sequence names this function here.
    return SequenceHandle(manager->Create<Engine::Sequence>());
}

} // namespace Engine::Tweens
