/*
 * Counts each request to show the privacy settings and logs it.
 */
#include "platform/sdk/Consent.h"

#include "platform/log/Log.h"

namespace Engine {

void Consent::ShowPrivacySettings() {
    ++shownCount;
    Log::Info("privacy settings shown");
}

} // namespace Engine
