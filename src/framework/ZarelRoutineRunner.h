#pragma once

#include "framework/Singleton.h"

#include <functional>

namespace Zarel::Base {

// The object on which every routine component lives; one instance per routine class.
class ZarelRoutineRunner : public Singleton<ZarelRoutineRunner> {
    ENGINE_TYPE(ZarelRoutineRunner)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    template <class R, class TD> R* StartRoutine(TD data, std::function<void()> callback = {}) {
        R* routine = GetComponent<R>();
        if (!routine) routine = gameObject()->AddComponent<R>();
        routine->Execute(std::move(data), std::move(callback));
        return routine;
    }
};

} // namespace Zarel::Base
