#pragma once

#include "platform/event/Event.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Component methods that templates may bind to events by name, registered per
// argument list with ENGINE_METHOD(Class, Method) in the class's source file.
template <class... Args> class MethodTable {
public:
    using Call = std::function<void(Component&, Args...)>;
    static bool Add(const std::string& key, Call call) {
        Table()[key] = std::move(call);
        return true;
    }
    static const Call* Find(const std::string& key) {
        auto it = Table().find(key);
        return it == Table().end() ? nullptr : &it->second;
    }

private:
    static std::map<std::string, Call>& Table() {
        static std::map<std::string, Call> table;
        return table;
    }
};

template <class C, class... Args>
bool RegisterMethod(const char* typeName, const char* method, void (C::*member)(Args...)) {
    return MethodTable<std::decay_t<Args>...>::Add(
        std::string(typeName) + "." + method, [member](Component& c, std::decay_t<Args>... args) {
            (static_cast<C&>(c).*member)(args...);
        });
}

// One authored binding: a component in the same tree and the name of its method.
struct PersistentCall {
    // The method found for the target's type. Every copy of a call shares it, so the
    // instances of one template look their methods up once between them: a lookup
    // builds a key and searches a map, too slow for the first tap on each new box.
    struct Binding {
        const TypeInfo* type = nullptr;
        const void* withArgs = nullptr; // the event's MethodTable<Args...>::Call
        const void* plain = nullptr;    // a MethodTable<>::Call
    };

    Ref<Component> target;
    std::string method;
    std::shared_ptr<Binding> binding = std::make_shared<Binding>();

    template <class V> void Reflect(V& v) {
        v("target", target);
        v("method", method);
    }
};

// An event whose handlers come both from code (AddListener) and from the template
// ("calls": [{"target": "#Level:Level", "method": "OnFoldOutStarted"}]). A bound method
// may take the event's arguments or none.
template <class... Args> class BoundEvent {
public:
    void AddListener(Delegate<Args...> handler) { runtime.AddListener(std::move(handler)); }
    bool RemoveListener(const Delegate<Args...>& handler) {
        return runtime.RemoveListener(handler);
    }
    void RemoveAllListeners() { runtime.RemoveAllListeners(); }
    void AddPersistent(Component* target, std::string method) {
        calls.push_back({target, std::move(method)});
    }
    std::size_t PersistentCount() const { return calls.size(); }

    void Invoke(Args... args) const {
        for (const PersistentCall& call : calls)
            InvokeBound(call, args...);
        runtime.Invoke(args...);
    }

    template <class V> void Reflect(V& v) { v("calls", calls); }

private:
    using WithArgs = typename MethodTable<std::decay_t<Args>...>::Call;
    using Plain = MethodTable<>::Call;

    static void InvokeBound(const PersistentCall& call, Args... args) {
        Component* target = call.target.Get();
        if (!target || !target->Type()) return;
        PersistentCall::Binding& found = *call.binding;
        if (found.type != target->Type()) found = Resolve(*target->Type(), call.method);
        if (found.withArgs)
            (*static_cast<const WithArgs*>(found.withArgs))(*target, args...);
        else if (found.plain)
            (*static_cast<const Plain*>(found.plain))(*target);
    }

    static PersistentCall::Binding Resolve(const TypeInfo& type, const std::string& name) {
        const std::string key = type.name + "." + name;
        PersistentCall::Binding found{&type, MethodTable<std::decay_t<Args>...>::Find(key),
                                      nullptr};
        if (!found.withArgs) found.plain = MethodTable<>::Find(key);
        if (!found.withArgs && !found.plain) Log::Error("no bindable method " + key);
        return found;
    }

    std::vector<PersistentCall> calls;
    Event<Args...> runtime;
};

} // namespace Engine

#define ENGINE_METHOD(Class, Method)                                                               \
    [[maybe_unused]] static const bool method_##Class##_##Method =                                 \
        ::Engine::RegisterMethod(#Class, #Method, &Class::Method);
