#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

namespace Zarel::Base {

// A float range with both ends included.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    // The ends in either order.
    MinMax(float a, float b);
    // The smallest and largest of the values; no values leave the range inverted
    // (min above max), so that it contains nothing.
    explicit MinMax(std::span<const float> values);

    // Both change the range in place and answer it, so that calls chain.
    MinMax& Offset(float amount);
    // Widens by `amount` in total, half on each side.
    MinMax& Expand(float amount);

    // Uniform in [min, max], from the engine's shared random source.
    float GetRandomValue() const;
    bool Contains(float value) const { return min <= value && value <= max; }
    // Not clamped: parts outside 0..1 reach beyond the ends.
    float GetScaledValue(float part) const { return min + (max - min) * part; }
    float Clamp(float value) const;
    // "2 - 5"
    std::string ToString() const;
};

// Authored as {"min": 0, "max": 10}, kept as written (not reordered).
void to_json(nlohmann::json& json, const MinMax& range);
void from_json(const nlohmann::json& json, MinMax& range);

} // namespace Zarel::Base
