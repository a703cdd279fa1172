#pragma once

#include "platform/reflect/JsonFields.h"

#include <type_traits>

namespace Engine {

// A field the engine copies with its object (Instantiate) but never reads from content:
// values the game computes at run time, such as ids taken from object names or numbers
// a parent assigns, which a copy must carry and an author must not set.
template <class V, class F> void RuntimeField(V& visitor, const char* name, F& field) {
    if constexpr (!std::is_same_v<V, JsonReader>) visitor(name, field);
}

} // namespace Engine
