/*
 * Turns linear progress into eased progress and converts eases to and from their names.
 * EvaluateEase settles the two ends itself and hands what lies between to Interior, which picks
 * the curve function for the ease. The name lookups and the list behind AllEases are fed by one
 * compile-time table, so an ease added to the enum needs both a case in Interior and a row in that
 * table. Nothing here keeps mutable state, so the functions can be called in any order.
 */
#include "platform/tween/Ease.h"

#include "platform/log/Log.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;
// About 2.5949. InOutBack uses this larger constant for both of its halves.
constexpr float backInOutOvershoot = backOvershoot * 1.525f;

float Power(float t, int n) {
    float result = 1;
    // Plain repeated multiplication; n = 0 skips the loop and gives 1.
    for (int i = 0; i < n; ++i)
        result *= t;
    return result;
}

// In, out and in-out shapes of t^n.
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    // The in shape turned half round: for t = 0.25 and n = 2 it gives 1 - 0.75 * 0.75 = 0.4375,
    // where InPower gives 0.0625.
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5. For n = 3 the first half ends at 4 * 0.125
    // = 0.5 and the second begins at 1 - 1 / 2 = 0.5.
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four arcs of the same parabola, each touching 1 where it meets the next. This one ends at t
    // = 1 / 2.75, where 7.5625 / 2.75^2 = 1.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Recentres t on the lowest point of this arc, where the value is 0.75. At either edge t
        // is 0.5 / 2.75 away, which adds 0.25 and brings the arc back to 1. The later arcs work
        // alike with smaller dips.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // A sine with a period of 0.3 in t under an envelope that doubles every 0.1. At t = 1 the sine
    // is -1 and the envelope 1, giving 1; near t = 0 it tends to about -0.0005, which is why the
    // exact 0 has to come from EvaluateEase.
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * pi / 3));
}

float OutElastic(float t) {
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * pi / 3)) + 1;
}

float InOutElastic(float t) {
    // The phase puts the sine at -1 when t = 0.5, so both branches below give 0.5 there and the
    // curve has no step.
    const float wave = std::sin((20 * t - 11.125f) * (2 * pi / 4.5f));
    return t < 0.5f ? -(std::exp2(20 * t - 10) * wave) / 2
                    : (std::exp2(-20 * t + 10) * wave) / 2 + 1;
}

float InBack(float t) {
    // Goes below 0 before it rises: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
    return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
}
float OutBack(float t) {
    return 1 - InBack(1 - t);
}
float InOutBack(float t) {
    constexpr float c = backInOutOvershoot;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
    // u runs from -1 to 0 over the second half. At u = -1 the result is (-1 + 2) / 2 = 0.5,
    // matching the end of the first half.
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

float InCirc(float t) {
    // Needs t within [-1, 1]; beyond that the square root is NaN. InOutCirc rescales each half to
    // [0, 1] before calling in.
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t) {
    return t < 0.5f ? InCirc(2 * t) / 2 : (OutCirc(2 * t - 1) + 1) / 2;
}

float InExpo(float t) {
    // Tends to 2^-10, about 0.001, as t nears 0, so this curve also leaves the exact start to
    // EvaluateEase.
    return std::exp2(10 * t - 10);
}
float OutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}
float InOutExpo(float t) {
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

float InSine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float OutSine(float t) {
    return std::sin(t * pi / 2);
}
float InOutSine(float t) {
    return -(std::cos(pi * t) - 1) / 2;
}

// Only called strictly inside (0, 1): the ends are answered exactly by the caller.
float Interior(Ease ease, float t) {
    // Ease::Default has no case because it is the same value as OutQuad. A value outside the
    // enumerators falls through to the linear result at the end.
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return OutSine(t);
    case Ease::InOutSine:
        return InOutSine(t);
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return OutExpo(t);
    case Ease::InOutExpo:
        return InOutExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return OutCirc(t);
    case Ease::InOutCirc:
        return InOutCirc(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InBounce:
        // The bounce mirrored in both time and value, so the small bounces come first.
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

using NamedEase = std::pair<std::string_view, Ease>;

// The size must match the number of rows: a missing row would leave a value-initialised entry, and
// AllEases would then list Linear twice.
constexpr std::array<NamedEase, 31> easeNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

constexpr std::array<Ease, easeNames.size()> allEases = [] {
    std::array<Ease, easeNames.size()> eases{};
    for (std::size_t i = 0; i < easeNames.size(); ++i)
        eases[i] = easeNames[i].second;
    return eases;
}();

} // namespace

float EvaluateEase(Ease ease, float t) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0 and never
    // reaches the curves.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Interior(ease, t);
}

std::span<const Ease> AllEases() {
    return allEases;
}

std::string_view EaseName(Ease ease) {
    // Default shares its value with OutQuad, so it is reported as "OutQuad".
    for (const auto& [name, value] : easeNames)
        if (value == ease) return name;
    return "Linear";
}

bool TryEaseFromName(std::string_view name, Ease& ease) {
    // "Default" is an alias and has no row in the table, so it is matched separately.
    if (name == "Default") {
        ease = Ease::Default;
        return true;
    }
    for (const auto& [candidate, value] : easeNames) {
        if (candidate == name) {
            ease = value;
            return true;
        }
    }
    return false;
}

Ease EaseFromName(std::string_view name) {
    Ease ease = Ease::Linear;
    // A failed lookup leaves the output untouched, so the Linear set above is what gets returned.
    if (!TryEaseFromName(name, ease))
        Log::Error("Ease: unknown ease \"" + std::string(name) + "\"; using Linear");
    return ease;
}

} // namespace Engine
