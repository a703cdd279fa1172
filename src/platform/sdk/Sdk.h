#pragma once

#include "platform/event/Event.h"
#include "platform/sdk/Adverts.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/RemoteVariables.h"
#include "platform/sdk/Review.h"
#include "platform/sdk/Store.h"

#include <filesystem>

namespace Engine {

// Our stand-in for the publisher SDK, one of each service. The application installs one
// pointed at the data folder for its whole run; a test installs a fresh one pointed at a
// temporary folder, and the previous one is back when the scope ends.
class Sdk {
public:
    // Memory only: nothing is read or written.
    Sdk();
    // Reads the remote configuration and the store's records from the folder, and appends
    // analytics there.
    explicit Sdk(const std::filesystem::path& dataFolder);
    Sdk(const Sdk&) = delete;
    Sdk& operator=(const Sdk&) = delete;

    // The installed SDK, or a memory-only one when none is.
    static Sdk& Current();

    class Scope {
    public:
        explicit Scope(Sdk& sdk);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Sdk* previous;
    };

    // The player's data folder this SDK was made for; empty for a memory-only one. Whatever
    // else a run keeps on disk goes there too, so the installed SDK decides where that is.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    // The real SDK becomes ready some time after start-up; ours when told.
    bool IsInitialized() const { return initialized; }
    // Raises `initializedEvent` the first time only.
    void Initialize();
    SimpleEvent initializedEvent;

    RemoteVariables remoteVariables;
    Analytics analytics;
    Store store;
    Consent consent;
    Adverts adverts{remoteVariables, analytics};
    Review review{remoteVariables};

private:
    std::filesystem::path dataFolder;
    bool initialized = false;
};

} // namespace Engine
