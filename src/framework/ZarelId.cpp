/*
 * Logs an unusable identifier record, so the header's JSON templates need no log include.
 */
#include "framework/ZarelId.h"

#include "platform/log/Log.h"

namespace Zarel::Base {

void LogBadIdRecord(const std::string& record) {
    Engine::Log::Error("Identifier record without a text \"id\": " + record +
                       "; read as the empty identifier");
}

} // namespace Zarel::Base
