// Feeds arbitrary bytes to the store as "store.json". It must never crash, and a purchase
// made over whatever it read must be remembered, with every product owned before, when
// the store is opened again.

#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"
#include "platform/sdk/Store.h"
#include "support/FuzzFile.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

// The product names the file holds where the store looks for them.
std::vector<std::string> ProductsIn(std::string_view text) {
    std::string whyNot;
    const auto document = Engine::ParseJsonObject(text, whyNot);
    std::vector<std::string> products;
    if (!document) return products;
    const auto owned = document->find("owned");
    if (owned == document->end() || !owned->is_array()) return products;
    for (const auto& entry : *owned)
        if (entry.is_string() && products.size() < 64) products.push_back(entry.get<std::string>());
    return products;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetQuiet(true), true);
    (void)quiet;
    const std::filesystem::path folder = Fuzz::ScratchFolder() / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / Engine::Store::FileName;
    const std::string_view text = Fuzz::AsText(data, size);
    Fuzz::WriteFile(file, text);

    Engine::Store store;
    store.Open(file);
    store.Initialize();
    std::vector<std::string> ownedBefore;
    for (const std::string& product : ProductsIn(text))
        if (store.IsOwned(product)) ownedBefore.push_back(product);
    store.Purchase(Engine::Store::DefaultNoAdsProduct);

    Engine::Store reopened;
    reopened.Open(file);
    if (!reopened.IsDefaultNoAdsAlreadyPurchased()) {
        std::fprintf(stderr, "store: a purchase was forgotten on reopening\n");
        std::abort();
    }
    for (const std::string& product : ownedBefore)
        if (!reopened.IsOwned(product)) {
            std::fprintf(stderr, "store: an owned product was lost on reopening\n");
            std::abort();
        }
    return 0;
}
