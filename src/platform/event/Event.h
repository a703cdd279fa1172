#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A callable that can be compared with another, as a subscription key: two delegates
// bound to the same object and member function are equal, as are two made from the
// same free function. A delegate made from a lambda equals only its own copies.
//
// A bound member function or a free function is kept as plain data behind a calling
// function, so copying such a delegate (as every invocation's snapshot does) never
// allocates; only a lambda is kept in a std::function.
template <class... Args> class Delegate {
public:
    Delegate() = default;

    Delegate(void (*function)(Args...)) : thunk(function ? &CallFree : nullptr) {
        std::memcpy(method, &function, sizeof(function));
    }

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                !std::is_pointer_v<std::decay_t<F>> &&
                                                !std::is_function_v<std::remove_reference_t<F>> &&
                                                std::is_invocable_v<F&, Args...>>>
    Delegate(F&& callable) : stored(std::forward<F>(callable)), lambdaId(NextId()) {
        if (stored) thunk = &CallStored;
    }

    template <class T> static Delegate Bind(T* object, void (T::*member)(Args...)) {
        Delegate d;
        d.thunk = &CallMember<T>;
        d.target = object;
        static_assert(sizeof(member) <= sizeof(d.method));
        std::memcpy(d.method, &member, sizeof(member));
        return d;
    }

    void operator()(Args... args) const {
        if (thunk) thunk(*this, args...);
    }
    explicit operator bool() const { return thunk != nullptr; }
    const void* Target() const { return target; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.lambdaId != 0 || b.lambdaId != 0) return a.lambdaId == b.lambdaId;
        return a.target == b.target && std::memcmp(a.method, b.method, sizeof(a.method)) == 0;
    }

private:
    using Thunk = void (*)(const Delegate&, Args...);

    template <class T> static void CallMember(const Delegate& d, Args... args) {
        void (T::*member)(Args...);
        std::memcpy(&member, d.method, sizeof(member));
        (static_cast<T*>(d.target)->*member)(args...);
    }
    static void CallFree(const Delegate& d, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, d.method, sizeof(function));
        function(args...);
    }
    static void CallStored(const Delegate& d, Args... args) { d.stored(args...); }

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    Thunk thunk = nullptr;
    void* target = nullptr;
    unsigned char method[2 * sizeof(void*)]{};
    std::function<void(Args...)> stored; // a lambda's state; empty otherwise
    std::uint64_t lambdaId = 0;
};

// A multicast event invoked synchronously in subscription order. The same delegate
// added twice runs twice; one removal removes one subscription (the latest).
// Subscribers added or removed during an invocation take effect from the next one.
template <class... Args> class Event {
public:
    using Handler = Delegate<Args...>;

    void AddListener(Handler handler) { handlers.push_back(std::move(handler)); }

    template <class T> void AddListener(T* object, void (T::*member)(Args...)) {
        AddListener(Handler::Bind(object, member));
    }

    bool RemoveListener(const Handler& handler) {
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if (*it == handler) {
                handlers.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    template <class T> bool RemoveListener(T* object, void (T::*member)(Args...)) {
        return RemoveListener(Handler::Bind(object, member));
    }

    void RemoveAllListeners() { handlers.clear(); }
    std::size_t ListenerCount() const { return handlers.size(); }

    void Invoke(Args... args) const {
        if (handlers.empty()) return;
        const std::vector<Handler> snapshot = handlers;
        for (const Handler& h : snapshot)
            h(args...);
    }

private:
    std::vector<Handler> handlers;
};

using Action = Delegate<>;
using SimpleEvent = Event<>;

} // namespace Engine
