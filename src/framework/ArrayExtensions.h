#pragma once

#include "framework/RandomHelpers.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

namespace Zarel::Base {

// Random picks and shuffles of arrays, vectors and spans. The seeded generator is
// optional: without it the engine's shared source draws.
namespace ArrayExtensions {

template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R>
bool TryGetRandom(const R& items, std::ranges::range_value_t<R>& result,
                  Engine::SystemRandom* random = nullptr) {
    const auto count = static_cast<int>(std::ranges::size(items));
    if (count == 0) {
        // No draw at all: an empty pick must not shift later draws.
        result = std::ranges::range_value_t<R>{};
        return false;
    }
    result = std::ranges::begin(items)[RandomIndex(0, count, random)];
    return true;
}

// The default value when empty.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R> std::ranges::range_value_t<R>
GetRandom(const R& items, Engine::SystemRandom* random = nullptr) {
    std::ranges::range_value_t<R> result{};
    TryGetRandom(items, result, random);
    return result;
}

// Forward pass, one draw per element, the last draw always answering itself;
// kept so because seeded orders depend on the exact sequence of draws.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R>
void Shuffle(R&& items, Engine::SystemRandom* random = nullptr) {
    const auto count = static_cast<int>(std::ranges::size(items));
    auto first = std::ranges::begin(items);
    for (int i = 0; i < count; ++i) {
        using std::swap;
        swap(first[i], first[RandomIndex(i, count, random)]);
    }
}

} // namespace ArrayExtensions

// Lists and arrays are both random-access ranges here; one set of functions serves both.
namespace ListExtensions = ArrayExtensions;

} // namespace Zarel::Base
