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
template <class... Args> class Delegate {
public:
    Delegate() = default;

    Delegate(void (*function)(Args...)) : call(function), target(nullptr) {
        std::memcpy(method, &function, sizeof(function));
    }

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                !std::is_pointer_v<std::decay_t<F>> &&
                                                !std::is_function_v<std::remove_reference_t<F>> &&
                                                std::is_invocable_v<F&, Args...>>>
    Delegate(F&& callable) : call(std::forward<F>(callable)), target(nullptr), lambdaId(NextId()) {}

    template <class T> static Delegate Bind(T* object, void (T::*member)(Args...)) {
        Delegate d;
        d.call = [object, member](Args... args) { (object->*member)(args...); };
        d.target = object;
        static_assert(sizeof(member) <= sizeof(d.method));
        std::memcpy(d.method, &member, sizeof(member));
        return d;
    }

    void operator()(Args... args) const {
        if (call) call(args...);
    }
    explicit operator bool() const { return static_cast<bool>(call); }
    const void* Target() const { return target; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.lambdaId != 0 || b.lambdaId != 0) return a.lambdaId == b.lambdaId;
        return a.target == b.target && std::memcmp(a.method, b.method, sizeof(a.method)) == 0;
    }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::function<void(Args...)> call;
    const void* target = nullptr;
    unsigned char method[2 * sizeof(void*)]{};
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
