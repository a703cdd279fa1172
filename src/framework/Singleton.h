#pragma once

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <string>

namespace Zarel::Base {

// The lookup's messages: none found, or the header and one numbered line per instance.
// Answers false when nothing was found.
inline bool ReportSingletonLookup(const std::vector<std::string>& foundNames) {
    if (foundNames.empty()) {
        Engine::Log::Error("Can't find any instance of singleton");
        return false;
    }
    if (foundNames.size() > 1) {
        Engine::Log::Error("There are more than one instances of singleton: ");
        for (std::size_t i = 0; i < foundNames.size(); ++i)
            Engine::Log::Error(std::to_string(i + 1) + ": " + foundNames[i]);
    }
    return true;
}

// The one registered instance of a global service component. The first instance
// to wake registers itself and survives scene loads; later ones destroy their
// object before their OnAwake can run. Asked for before any instance woke, the
// lookup searches the live scenes.
template <class T> class Singleton : public Engine::Component {
public:
    static T* Instance() {
        if (T* registered = instance.Get()) return registered;
        return Lookup();
    }
    static bool HasInstance() { return instance.Get() != nullptr; }
    // False for a later instance: its object is destroyed at the end of the frame it woke
    // in, and until then its other handlers still run.
    bool IsTheInstance() const { return instance.Get() == this; }

protected:
    // Creation-time work of the winning instance goes here instead of Awake.
    virtual void OnAwake() {}

    void Awake() final {
        if (!instance) Register(static_cast<T*>(this));
        if (instance.Get() == this)
            OnAwake();
        else
            Engine::Runtime::Current().Destroy(gameObject());
    }

private:
    static void Register(T* winner) {
        instance = winner;
        Engine::Runtime::Current().MarkPersistent(winner->gameObject());
    }

    static T* Lookup() {
        const std::vector<T*> found = Engine::Runtime::Current().FindObjectsOfType<T>();
        std::vector<std::string> names;
        for (T* t : found)
            names.push_back(t->gameObject()->Name());
        if (!ReportSingletonLookup(names)) return nullptr;
        Register(found.front());
        return found.front();
    }

    static inline Engine::Ref<T> instance;
};

} // namespace Zarel::Base
