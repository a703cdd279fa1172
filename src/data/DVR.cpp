#include "data/DVR.h"

#include "platform/sdk/Sdk.h"

namespace Zarel {
namespace {
bool Bool(const char* key, bool fallback) {
    return Engine::Sdk::Current().remoteVariables.GetBool(key, fallback);
}

// A remote number outside what the game can use (a negative price, a percentage above
// 100) is refused for its default, with a warning.
int Int(const char* key, int fallback, int lowest, int highest) {
    return Engine::Sdk::Current().remoteVariables.GetInt(key, fallback, lowest, highest);
}

constexpr int Seconds = 24 * 60 * 60; // a day: longer than any advert pause
constexpr int Anything = 1000000;     // values the game reads any number from
} // namespace

bool DVR::MOVES() {
    return Bool("B_MOVES", false);
}
int DVR::RV_COOLDOWN() {
    return Int("I_RV_COOLDOWN", 70, 0, Seconds);
}
int DVR::FIRST_IS() {
    return Int("I_FIRST_IS", 4, 0, Anything);
}
int DVR::IS_INTERVAL() {
    return Int("I_IS_INTERVAL", 45, 0, Seconds);
}
bool DVR::SELL_PARTIALS() {
    return Bool("B_SELL_PARTIALS", true);
}
bool DVR::ENABLE_GDPR() {
    return Bool("B_ENABLE_GDPR", false);
}
bool DVR::ENABLE_IDFA() {
    return Bool("B_ENABLE_IDFA", true);
}
bool DVR::ENABLE_IDFA_PREPOPUP() {
    return Bool("B_ENABLE_IDFA_PREPOPUP", false);
}
bool DVR::RARITY_BOX_LOOK() {
    return Bool("B_RARITY_BOX_LOOK", false);
}
int DVR::IS_CONFIG() {
    return Int("I_IS_CONFIG", 0, -Anything, Anything);
}
int DVR::ENVIRONMENT() {
    return Int("I_ENVIRONMENT", 1, -Anything, Anything);
}
bool DVR::COMPLEX_BOX() {
    return Bool("B_COMPLEX_BOX", true);
}
int DVR::COINS_PER_BOX() {
    return Int("I_COINS_PER_BOX", 100, 0, 100000);
}
int DVR::DUPLICATES_MAX() {
    return Int("I_DUPLICATES_MAX", 30, 0, 100);
}
bool DVR::PROGRESS_BAR() {
    return Bool("B_PROGRESS_BAR", false);
}
bool DVR::WRONG_BLINK() {
    return Bool("B_WRONG_BLINK", false);
}
int DVR::ORDER_SETUP() {
    return Int("I_ORDER_SETUP", 0, 0, 2);
}
bool DVR::ITEM_TO_HOUSE() {
    return Bool("B_ITEM_TO_HOUSE", true);
}
bool DVR::AUTO_ORDER_SCREEN() {
    return Bool("B_AUTO_ORDER_SCREEN", true);
}

} // namespace Zarel
