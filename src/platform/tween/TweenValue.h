#pragma once

#include "platform/curve/Color.h"

#include <concepts>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// How a value type is tweened: Interpolate must accept t outside [0, 1] (back and
// elastic eases overshoot), Offset turns a relative end value into an absolute one.
template <class T> struct TweenValueTraits;

template <class T> struct LinearTweenValue {
    static T Interpolate(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Offset(const T& base, const T& change) { return base + change; }
};

template <> struct TweenValueTraits<float> : LinearTweenValue<float> {};
template <> struct TweenValueTraits<glm::vec2> : LinearTweenValue<glm::vec2> {};
template <> struct TweenValueTraits<glm::vec3> : LinearTweenValue<glm::vec3> {};

template <> struct TweenValueTraits<Color> {
    static Color Interpolate(const Color& from, const Color& to, float t) {
        return Color::LerpUnclamped(from, to, t);
    }
    static Color Offset(const Color& base, const Color& change) { return base + change; }
};

// Rotations take the shortest way round; a relative rotation is applied in the frame
// of the start rotation.
template <> struct TweenValueTraits<glm::quat> {
    static glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t) {
        return glm::normalize(glm::slerp(from, to, t));
    }
    static glm::quat Offset(const glm::quat& base, const glm::quat& change) {
        return glm::normalize(base * change);
    }
};

template <class T>
concept TweenValue = requires(const T& a, float t) {
    { TweenValueTraits<T>::Interpolate(a, a, t) } -> std::same_as<T>;
    { TweenValueTraits<T>::Offset(a, a) } -> std::same_as<T>;
};

} // namespace Engine
