#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zarel {

// Rewarded videos as the build area asks for them (placements "BuildSlot_{index}").
// The videos come from an installed provider; with none installed no video is ever
// ready, and every offer the area makes is still recorded.
class RewardedVideoHook {
public:
    struct Provider {
        std::function<bool()> isReady;
        // Shows a video; `done` runs once with whether it was watched to the end.
        std::function<void(const std::string& placement, std::function<void(bool)> done)> show;
    };

    static void Install(Provider provider) { installed = std::move(provider); }
    static void Uninstall() { installed = {}; }

    static bool IsReady() { return installed.isReady && installed.show && installed.isReady(); }
    static void Show(const std::string& placement, std::function<void(bool)> done);
    // An offer of a video is on screen.
    static void Suggest(const std::string& placement) { suggested.push_back(placement); }
    static const std::vector<std::string>& Suggested() { return suggested; }
    static void ClearRecord() { suggested.clear(); }

private:
    static inline Provider installed;
    static inline std::vector<std::string> suggested;
};

} // namespace Zarel
