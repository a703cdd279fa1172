#include "monetisation/ZarelAnalytics.h"

#include <cstdlib>

namespace Zarel {

std::string ZarelAnalytics::LevelToString(int level) {
    return "Level_" + std::to_string(level);
}

std::string ZarelAnalytics::PaddedNumber(int value, int minDigits) {
    // Through a wider type so that the lowest int has a magnitude.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    const auto wanted = static_cast<std::size_t>(minDigits < 0 ? 0 : minDigits);
    if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace Zarel
