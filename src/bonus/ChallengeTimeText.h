#pragma once

#include <string>

namespace Zarel::ChallengeTimeText {

// Seconds and hundredths, each with at least two digits: 7.25 s reads "07:25", 125.5 s
// "125:50". The hundredths round half to even and stay below 100, so 0.999 s is "00:99".
std::string Format(float seconds);

} // namespace Zarel::ChallengeTimeText
