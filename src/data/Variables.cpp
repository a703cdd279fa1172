/*
 * Registers the tuning assets and resolves the current environment from the configured index.
 */
#include "data/Variables.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {

ENGINE_REGISTER_ASSET(EnvironmentData)
ENGINE_REGISTER_ASSET(Variables)
ENGINE_REGISTER_ASSET(TestVariables)

EnvironmentData* Variables::GetCurrentEnvironment() const {
    // Must precede the lookup, because the fallback to index 0 needs at least one entry.
    if (environments.empty()) {
        Engine::Log::Error("Variables: no environment is authored");
        return nullptr;
    }
    const int wanted = config ? config->environment.Value() : 0;
    const bool inRange = wanted >= 0 && wanted < static_cast<int>(environments.size());
    // Warns once per asset, however often callers ask. With 3 authored, an index of 3 or -1 gives
    // entry 0.
    if (!inRange && !warnedAboutEnvironment) {
        warnedAboutEnvironment = true;
        Engine::Log::Warning("Variables: environment " + std::to_string(wanted) +
                             " is not one of the " + std::to_string(environments.size()) +
                             " authored; using the first");
    }
    return environments[inRange ? static_cast<std::size_t>(wanted) : 0].Get();
}

} // namespace Zarel
