#pragma once

#include "platform/event/Event.h"
#include "platform/save/SaveStore.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The publisher's in-app store. Products bought are remembered in "store.json" in the
// data folder, as the real store remembers them on its servers. Purchases complete at
// once; `SetNextPurchaseOutcome` lets tests and the bot play a refusal.
class Analytics;

class Store {
public:
    static constexpr const char* FileName = "store.json";
    static constexpr const char* DefaultNoAdsProduct = "com.nubogames.purchases.default.noads";

    enum class PurchaseOutcome { Succeed, Fail };

    // Reads the products owned; without a file (or before this call) nothing is owned and
    // nothing is written.
    void Open(const std::filesystem::path& storeFile);

    void Initialize() { initialized = true; }
    bool IsInitialized() const { return initialized; }

    bool IsOwned(std::string_view product) const;
    bool IsDefaultNoAdsAlreadyPurchased() const { return IsOwned(DefaultNoAdsProduct); }

    // Raises purchaseSucceeded or purchaseFailed before returning.
    void Purchase(const std::string& product);
    // Raises purchaseRestored for every owned product, then purchasesRestored with all.
    void RestorePurchases();

    void SetNextPurchaseOutcome(PurchaseOutcome outcome) { nextOutcome = outcome; }
    // Every purchase, refusal and restore is reported there too.
    void ReportTo(Analytics* sdkAnalytics) { analytics = sdkAnalytics; }

    Event<const std::string&> purchaseSucceeded;
    // The error text, then the product.
    Event<const std::string&, const std::string&> purchaseFailed;
    Event<const std::string&> purchaseRestored;
    Event<const std::vector<std::string>&> purchasesRestored;

private:
    static constexpr const char* OwnedKey = "owned";
    void Remember(const std::string& product);
    void Report(const char* what, const std::string& product) const;

    std::optional<SaveStore> file;
    std::set<std::string, std::less<>> owned;
    bool initialized = false;
    PurchaseOutcome nextOutcome = PurchaseOutcome::Succeed;
    Analytics* analytics = nullptr;
};

} // namespace Engine
