/*
 * Wires the store to the analytics and keeps the pointer to the installed SDK, which a Scope sets
 * and puts back.
 */
#include "platform/sdk/Sdk.h"

namespace Engine {
namespace {

Sdk* installed = nullptr;

} // namespace

Sdk::Sdk() {
    store.ReportTo(&analytics);
}

Sdk::Sdk(const std::filesystem::path& folder) : dataFolder(folder) {
    store.ReportTo(&analytics);
    remoteVariables.LoadFile(dataFolder / RemoteVariables::FileName);
    analytics.SetOutputFile(dataFolder / Analytics::FileName);
    store.Open(dataFolder / Store::FileName);
}

Sdk& Sdk::Current() {
    if (installed != nullptr) return *installed;
    static Sdk memoryOnly;
    return memoryOnly;
}

// Scopes must end in the reverse order of their start, and the SDK must outlive its scope.
Sdk::Scope::Scope(Sdk& sdk) : previous(installed) {
    installed = &sdk;
}
Sdk::Scope::~Scope() {
    installed = previous;
}

void Sdk::Initialize() {
    if (initialized) return;
    initialized = true;
    initializedEvent.Invoke();
}

} // namespace Engine
