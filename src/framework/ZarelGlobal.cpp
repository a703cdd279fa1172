#include "framework/ZarelGlobal.h"

#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

namespace Zarel::Base {

ENGINE_REGISTER_ASSET(ZarelGlobal)

void ZarelGlobal::OnLoaded() {
    if (!instance) instance = this;
}

ZarelGlobal* ZarelGlobal::Instance() {
    if (ZarelGlobal* registered = instance.Get()) return registered;
    Engine::AssetDatabase* db = Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().Assets() : nullptr;
    const std::vector<ZarelGlobal*> found = db ? db->Loaded<ZarelGlobal>() : std::vector<ZarelGlobal*>{};
    if (found.empty()) {
        Engine::Log::Error("Can't find any instance of singleton");
        return nullptr;
    }
    if (found.size() > 1) {
        Engine::Log::Error("There are more than one instances of singleton: ");
        for (std::size_t i = 0; i < found.size(); ++i)
            Engine::Log::Error(std::to_string(i + 1) + ": " + found[i]->Name());
    }
    // Assets live for the whole run already: registering is all "persistent" needs.
    instance = found.front();
    return found.front();
}

} // namespace Zarel::Base
