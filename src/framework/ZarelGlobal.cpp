/*
 * Keeps one settings asset registered in a shared reference. Whichever comes first fills it: an
 * asset's OnLoaded, or the first Instance call, which searches the loaded assets.
 */
#include "framework/ZarelGlobal.h"

#include "framework/Singleton.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

#include <string>

namespace Zarel::Base {

ENGINE_REGISTER_ASSET(ZarelGlobal)

void ZarelGlobal::OnLoaded() {
    // The first asset loaded wins; later ones leave it in place.
    if (!instance) instance = this;
}

ZarelGlobal* ZarelGlobal::Instance() {
    if (ZarelGlobal* registered = instance.Get()) return registered;
    // Without a current runtime the search runs over an empty list.
    Engine::AssetDatabase* db =
        Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().Assets() : nullptr;
    const std::vector<ZarelGlobal*> found =
        db ? db->Loaded<ZarelGlobal>() : std::vector<ZarelGlobal*>{};
    std::vector<std::string> names;
    for (ZarelGlobal* g : found)
        names.push_back(g->Name());
    // True must mean that found is not empty, because front() is read next.
    if (!ReportSingletonLookup(names)) return nullptr;
    // Assets live for the whole run already: registering is all "persistent" needs.
    instance = found.front();
    return found.front();
}

} // namespace Zarel::Base
