#pragma once

#include "platform/scene/Object.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

// A handle to an engine object that reads as null once its target is destroyed.
// It never owns the target; cross-object references in the game are all Refs.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) life = static_cast<const Object*>(target)->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    // The target even when it is gone; only for identity (remapping, hashing), never to use.
    T* Unchecked() const { return ptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr = nullptr;
    LifeToken life;
};

// Liveness test of a plain pointer kept beside a Ref's token; used by code that
// stores raw pointers for speed and must not touch a destroyed object.
inline bool IsAlive(const LifeToken& token) {
    return token && token->alive;
}

} // namespace Engine
