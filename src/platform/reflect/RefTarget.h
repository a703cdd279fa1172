#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <type_traits>

namespace Engine::detail {

// What a reference path names, seen as the type a field wants: a path to an object
// also serves fields of its transform or of one of its components, and a path to a
// component serves a field of its object.
template <class T> T* CastTarget(Object* o) {
    if (!o) return nullptr;
    if (auto* direct = dynamic_cast<T*>(o)) return direct;
    GameObject* go = dynamic_cast<GameObject*>(o);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return go;
    else if constexpr (std::is_base_of_v<Component, T>)
        return go->GetComponent<T>();
    else
        return nullptr;
}

// Points a loaded reference at what its path names; false when that is of another type
// (the field is then null).
template <class T> bool AssignRef(Ref<T>& field, Object* target) {
    T* typed = CastTarget<T>(target);
    field = typed;
    return typed || !target;
}

// Points a reference that targets an object of a copied tree at its copy.
template <class T> void RemapRef(Ref<T>& field, const RemapTable& copies) {
    Object* copy = copies.Find(field.Unchecked());
    if (copy && field.Get()) field = dynamic_cast<T*>(copy);
}

} // namespace Engine::detail

// A Ref field may point at a type that is only declared where the field is (tuning
// that names a catalogue of a higher layer). At global scope, after the forward
// declaration, write ENGINE_DECLARED_REF_TARGET(Ns::Type); the type's own source file
// then supplies the reference's loading and copying with ENGINE_REF_TARGET(Ns::Type).
#define ENGINE_DECLARED_REF_TARGET(Class)                                                          \
    extern template bool Engine::detail::AssignRef<Class>(Engine::Ref<Class>&, Engine::Object*);   \
    extern template void Engine::detail::RemapRef<Class>(Engine::Ref<Class>&,                      \
                                                         const Engine::RemapTable&);
#define ENGINE_REF_TARGET(Class)                                                                   \
    template bool Engine::detail::AssignRef<Class>(Engine::Ref<Class>&, Engine::Object*);          \
    template void Engine::detail::RemapRef<Class>(Engine::Ref<Class>&, const Engine::RemapTable&);
