/*
 * Sells products by raising events and keeps the owned ones in a set, which is saved when a file
 * is open. Purchases and restores are reported to the analytics before their product's event is
 * raised.
 */
#include "platform/sdk/Store.h"

#include "platform/log/Log.h"
#include "platform/save/JsonRecord.h"
#include "platform/sdk/Analytics.h"

#include <nlohmann/json.hpp>

namespace Engine {

void Store::Open(const std::filesystem::path& storeFile) {
    file = SaveStore::Open(storeFile);
    // Opening another file must not carry over the products of the last one.
    owned.clear();
    const std::optional<nlohmann::json> stored = file->LoadJson(OwnedKey);
    if (!stored) return;
    std::vector<std::string> products;
    ReadProblems problems;
    ReadStored(*stored, products, std::string(FileName) + " " + OwnedKey, problems);
    for (const std::string& problem : problems)
        Log::Error(problem);
    owned.insert(products.begin(), products.end());
}

bool Store::IsOwned(std::string_view product) const {
    return owned.find(product) != owned.end();
}

void Store::Purchase(const std::string& product) {
    if (!initialized) {
        Report("Failed", product);
        purchaseFailed.Invoke("the store is not initialised", product);
        return;
    }
    const PurchaseOutcome outcome = nextOutcome;
    // Reset before any event is raised, so an outcome that a listener sets for the following
    // purchase is kept.
    nextOutcome = PurchaseOutcome::Succeed;
    if (outcome == PurchaseOutcome::Fail) {
        Report("Failed", product);
        purchaseFailed.Invoke("the purchase was cancelled", product);
        return;
    }
    // Comes before the event, so listeners already find the product owned.
    Remember(product);
    Report("Succeeded", product);
    purchaseSucceeded.Invoke(product);
}

void Store::RestorePurchases() {
    // A copy, because a listener may buy something and change `owned` during the loop. Before
    // initialisation the list is empty, but the closing event is still raised.
    const std::vector<std::string> products =
        initialized ? std::vector<std::string>(owned.begin(), owned.end())
                    : std::vector<std::string>{};
    for (const std::string& product : products) {
        Report("Restored", product);
        purchaseRestored.Invoke(product);
    }
    purchasesRestored.Invoke(products);
}

void Store::Report(const char* what, const std::string& product) const {
    if (analytics) analytics->PurchaseEvent(std::string("Purchase:") + what + ":" + product);
}

void Store::Remember(const std::string& product) {
    owned.insert(product);
    if (!file) return;
    file->Save(OwnedKey, std::vector<std::string>(owned.begin(), owned.end()));
    file->Sync();
}

} // namespace Engine
