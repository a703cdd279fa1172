/*
 * Splits a time into whole seconds and hundredths and prints both as the countdown's text.
 */
#include "bonus/ChallengeTimeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zarel::ChallengeTimeText {

std::string Format(float seconds) {
    // A negative time counts as zero, so -0.5 s reads "00:00".
    const double t = std::max(static_cast<double>(seconds), 0.0);
    const double whole = std::floor(t);
    const double hundredths = std::clamp(std::nearbyint((t - whole) * 100.0), 0.0, 99.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d", static_cast<long long>(whole),
                  static_cast<int>(hundredths));
    return text;
}

} // namespace Zarel::ChallengeTimeText
