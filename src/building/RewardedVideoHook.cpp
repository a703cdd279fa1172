/*
 * Passes a video request to the installed provider, or answers false at once when none is ready.
 */
#include "building/RewardedVideoHook.h"

namespace Zarel {

void RewardedVideoHook::Show(const std::string& placement, std::function<void(bool)> done) {
    if (!IsReady()) {
        if (done) done(false);
        return;
    }
    installed.show(placement, std::move(done));
}

} // namespace Zarel
