/*
 * Implements a float range with its arithmetic, random draw, clamping, text and JSON forms. The
 * two-value constructor sorts its bounds, but a negative Expand or loaded JSON can leave min above
 * max, so code here must not assume they are ordered.
 */
#include "framework/MinMax.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace Zarel::Base {
namespace {

// The shortest text that reads back as the same float: "2", "1.5", "3.4028235e+38".
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

} // namespace

MinMax::MinMax(float a, float b) : min(std::min(a, b)), max(std::max(a, b)) {}

// Starts inverted so that the first value replaces both bounds; an empty span leaves the range
// inverted.
MinMax::MinMax(std::span<const float> values)
    : min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest()) {
    for (const float value : values) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
}

MinMax& MinMax::Offset(float amount) {
    min += amount;
    max += amount;
    return *this;
}

MinMax& MinMax::Expand(float amount) {
    // Half the amount goes to each side: 2 to 4 expanded by 1 becomes 1.5 to 4.5.
    min -= amount * 0.5f;
    max += amount * 0.5f;
    return *this;
}

float MinMax::GetRandomValue() const {
    return Engine::Random::Range(min, max);
}

// The lower bound is tested first, so an inverted range of 5 to 1 turns 3 into 5. NaN fails both
// tests and comes back unchanged.
float MinMax::Clamp(float value) const {
    // Not std::clamp: an inverted range must not be undefined behaviour.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

std::string MinMax::ToString() const {
    return FloatText(min) + " - " + FloatText(max);
}

void to_json(nlohmann::json& json, const MinMax& range) {
    json = {{"min", range.min}, {"max", range.max}};
}

void from_json(const nlohmann::json& json, MinMax& range) {
    // Both fields are checked before either is written, so bad input never leaves a half-updated
    // range. The contains tests must come first, because indexing a const JSON object needs an
    // existing key.
    const bool valid = json.is_object() && json.contains("min") && json["min"].is_number() &&
                       json.contains("max") && json["max"].is_number();
    if (!valid) {
        Engine::Log::Error("Range needs numbers \"min\" and \"max\": " + json.dump() + "; kept " +
                           range.ToString());
        return;
    }
    range.min = json["min"].get<float>();
    range.max = json["max"].get<float>();
}

} // namespace Zarel::Base
