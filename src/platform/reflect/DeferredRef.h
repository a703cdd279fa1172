#pragma once

#include "platform/log/Log.h"
#include "platform/reflect/RefTarget.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// A reference to an asset or template that is loaded on its first use instead of when
// the field is read: a catalogue can name many large templates and build only those the
// run plays. Reading the field checks only that the target's file is there. Copies share
// the loading, so the target is loaded once.
//
// A type may prepare an object that was loaded this way: `void OnDeferredLoad()` on T is
// called once, right after loading.
template <class T> class DeferredRef {
public:
    DeferredRef() = default;
    // An object that is already there.
    DeferredRef(T* target) : state(std::make_shared<State>()) {
        state->target = target;
        state->loaded = true;
    }
    // `reference` is loaded by `load` on first use.
    DeferredRef(std::string reference, std::function<Object*()> load)
        : state(std::make_shared<State>()) {
        state->reference = std::move(reference);
        state->load = std::move(load);
    }

    // The target, loaded now when it was not yet; null when it cannot be loaded (logged
    // once) or is gone.
    T* Get() const {
        if (!state) return nullptr;
        if (!state->loaded) Load(*state);
        return state->target.Get();
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Names a target, loaded or not; never loads it.
    bool IsSet() const { return state != nullptr; }
    bool IsLoaded() const { return state && state->loaded; }
    // The reference as written, "@prefabs/x"; empty for an object handed in directly.
    const std::string& Reference() const {
        static const std::string none;
        return state ? state->reference : none;
    }

    friend bool operator==(const DeferredRef& a, const DeferredRef& b) {
        return a.state == b.state || (a.IsSet() && b.IsSet() && a.Get() == b.Get());
    }

private:
    struct State {
        std::string reference;
        std::function<Object*()> load;
        Ref<T> target;
        bool loaded = false;
    };

    static void Load(State& s) {
        s.loaded = true;
        Object* found = s.load ? s.load() : nullptr;
        s.load = nullptr;
        if (!detail::AssignRef(s.target, found))
            Log::Error("reference " + s.reference + " has the wrong type");
        if constexpr (requires(T & t) { t.OnDeferredLoad(); })
            if (T* target = s.target.Get()) target->OnDeferredLoad();
    }

    std::shared_ptr<State> state;
};

template <class T> struct IsDeferredRef : std::false_type {};
template <class T> struct IsDeferredRef<DeferredRef<T>> : std::true_type {};

} // namespace Engine
