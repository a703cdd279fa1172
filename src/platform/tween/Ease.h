#pragma once

#include <span>
#include <string_view>

namespace Engine {

// The standard easing equations by their usual names.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // What a tween uses when no ease is named.
    Default = OutQuad,
};
// clang-format on

// Eased progress for t in [0, 1] (clamped), exactly 0 at 0 and 1 at 1. Back and elastic
// eases leave [0, 1] in between.
float EvaluateEase(Ease ease, float t);

// Every distinct ease, in declaration order.
std::span<const Ease> AllEases();
std::string_view EaseName(Ease ease);
bool TryEaseFromName(std::string_view name, Ease& ease);
// For content: an unknown name is logged as an error and reads Linear.
Ease EaseFromName(std::string_view name);

} // namespace Engine
