/*
 * Binds each setting to its source and answers the pacing questions that combine them. Settings
 * given a DVR function call it on every read, while the others go through Constant and keep one
 * value. The Show methods read the settings afresh on each call.
 */
#include "data/ZarelConfig.h"

#include "data/DVR.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {

ENGINE_REGISTER_ASSET(ZarelConfig)

namespace {
template <class T> ZarelConfigVar<T> Constant(T value) {
    // The lambda holds its own copy, so the getter stays valid after this call returns.
    return ZarelConfigVar<T>([value] { return value; });
}
} // namespace

ZarelConfig::ZarelConfig()
    : firstIs(&DVR::FIRST_IS), isInterval(&DVR::IS_INTERVAL), isConfig(&DVR::IS_CONFIG),
      allowDuplicateItems(Constant(true)), moves(&DVR::MOVES), sellInBuild(&DVR::SELL_PARTIALS),
      rarityBoxLook(&DVR::RARITY_BOX_LOOK), coinsPerBox(&DVR::COINS_PER_BOX),
      maxDuplicatePercent(&DVR::DUPLICATES_MAX), environment(&DVR::ENVIRONMENT),
      useComplexBox(&DVR::COMPLEX_BOX), progressBar(&DVR::PROGRESS_BAR),
      wrongBlink(&DVR::WRONG_BLINK), itemToHouse(&DVR::ITEM_TO_HOUSE),
      autoCollectItem(Constant(false)), orderSetup(&DVR::ORDER_SETUP),
      autoOrderScreen(Constant(false)), tokenInterval(Constant(2)), tokenFirst(Constant(3)),
      nineSlot(Constant(true)), autobuild(Constant(true)), challenges(Constant(true)),
      levelsPerIs(Constant(0)) {}

ZarelConfigInt ZarelConfig::rvCooldown() const {
    return ZarelConfigInt(&DVR::RV_COOLDOWN);
}

bool ZarelConfig::ShowIsBeforeLevel() const {
    // 0 shows it before the level, 1 after, 2 both; any other value shows neither. One read serves
    // both comparisons.
    const int c = isConfig;
    return c == 0 || c == 2;
}

bool ZarelConfig::ShowIsAfterLevel() const {
    const int c = isConfig;
    return c == 1 || c == 2;
}

bool ZarelConfig::ShowOrderAutomatically() const {
    return autoOrderScreen || orderSetup == 2;
}

} // namespace Zarel
