#pragma once

#include "data/ZarelConfigVar.h"
#include "framework/GameService.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// Every feature switch and pacing number of the game. Read each at the moment of
// use: remote ones follow the publisher's configuration, the rest are constants of
// this build with the same shape.
class ZarelConfig : public Engine::Asset, public Base::GameService<ZarelConfig> {
    ENGINE_TYPE(ZarelConfig)
public:
    ZarelConfig();
    template <class V> void Reflect(V&) {}

    ZarelConfigInt firstIs;
    ZarelConfigInt isInterval;
    ZarelConfigInt isConfig;
    ZarelConfigBool allowDuplicateItems;
    ZarelConfigBool moves;
    ZarelConfigBool sellInBuild;
    ZarelConfigBool rarityBoxLook;
    ZarelConfigInt coinsPerBox;
    ZarelConfigInt maxDuplicatePercent;
    ZarelConfigInt environment;
    ZarelConfigBool useComplexBox;
    ZarelConfigBool progressBar;
    ZarelConfigBool wrongBlink;
    ZarelConfigBool itemToHouse;
    ZarelConfigBool autoCollectItem;
    ZarelConfigInt orderSetup;
    ZarelConfigBool autoOrderScreen;
    ZarelConfigInt tokenInterval;
    ZarelConfigInt tokenFirst;
    ZarelConfigBool nineSlot;
    ZarelConfigBool autobuild;
    ZarelConfigBool challenges;
    ZarelConfigInt levelsPerIs;

    // A fresh variable on every read, resolving "I_RV_COOLDOWN".
    ZarelConfigInt rvCooldown() const;
    bool ShowIsBeforeLevel() const;
    bool ShowIsAfterLevel() const;
    bool ShowOrderAutomatically() const;
};

} // namespace Zarel
