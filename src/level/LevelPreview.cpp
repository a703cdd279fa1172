/*
 * Keeps the run's single preview request in a function-local static, empty until Request replaces
 * it whole.
 */
#include "level/LevelPreview.h"

#include <utility>

namespace Zarel {
namespace {
LevelPreview& Current() {
    static LevelPreview preview;
    return preview;
}
} // namespace

const LevelPreview& LevelPreview::Requested() {
    return Current();
}

void LevelPreview::Request(LevelPreview preview) {
    Current() = std::move(preview);
}

} // namespace Zarel
