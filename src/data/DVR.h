#pragma once

namespace Zarel {

// The remote keys of the publisher's configuration, each with its compiled default.
struct DVR {
    static bool MOVES();
    static int RV_COOLDOWN();
    static int FIRST_IS();
    static int IS_INTERVAL();
    static bool SELL_PARTIALS();
    static bool ENABLE_GDPR();
    static bool ENABLE_IDFA();
    static bool ENABLE_IDFA_PREPOPUP();
    static bool RARITY_BOX_LOOK();
    static int IS_CONFIG();
    static int ENVIRONMENT();
    static bool COMPLEX_BOX();
    static int COINS_PER_BOX();
    static int DUPLICATES_MAX();
    static bool PROGRESS_BAR();
    static bool WRONG_BLINK();
    static int ORDER_SETUP();
    static bool ITEM_TO_HOUSE();
    static bool AUTO_ORDER_SCREEN();
};

} // namespace Zarel
