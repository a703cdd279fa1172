/*
 * Checks buying, refusing and restoring products, and the ownership record that passes from one
 * Sdk to the next through a file in a shared folder. The fixture turns each store event into a
 * line of text, so a test can compare both what was reported and in what order. The last tests
 * turn to the surroundings of the store: the scoped current Sdk, its single initialisation and the
 * consent record.
 */
#include "platform/sdk/Store.h"

#include "platform/log/Log.h"
#include "platform/sdk/Sdk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records what the store reports, as the purchase and restore buttons listen to it.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        // Listening comes first, so that anything reported during initialisation would be heard
        // too.
        Listen(sdk->store);
        sdk->store.Initialize();
    }

    // Takes the store as a parameter so that a test can also attach a second Sdk. The listeners
    // hold on to the fixture, which must therefore outlive any event raised.
    void Listen(Store& store) {
        store.purchaseSucceeded.AddListener(
            [this](const std::string& product) { heard.push_back("bought " + product); });
        store.purchaseFailed.AddListener(
            [this](const std::string& error, const std::string& product) {
                heard.push_back("failed " + product + ": " + error);
            });
        store.purchaseRestored.AddListener(
            [this](const std::string& product) { heard.push_back("restored " + product); });
        store.purchasesRestored.AddListener([this](const std::vector<std::string>& products) {
            heard.push_back("restored " + std::to_string(products.size()) + " products");
        });
    }

    Testing::TempFolder folder;
    // Declared after the folder, whose path it needs while it is being built.
    std::unique_ptr<Sdk> sdk = std::make_unique<Sdk>(folder.Path());
    std::vector<std::string> heard;
};

TEST_F(StoreTest, BoughtProductIsOwnedAndRememberedAcrossRuns) {
    Store& store = sdk->store;
    EXPECT_FALSE(store.IsDefaultNoAdsAlreadyPurchased());
    store.Purchase(Store::DefaultNoAdsProduct);
    EXPECT_TRUE(store.IsDefaultNoAdsAlreadyPurchased());
    EXPECT_THAT(heard, ElementsAre("bought com.nubogames.purchases.default.noads"));

    // A second Sdk on the same folder stands for the next run. The first is still alive, so the
    // purchase must have been written when it was made, not at shutdown.
    const Sdk nextRun(folder.Path());
    EXPECT_TRUE(nextRun.store.IsDefaultNoAdsAlreadyPurchased());
    // Ownership is known before Initialize has been called; only readiness waits for it.
    EXPECT_FALSE(nextRun.store.IsInitialized())
        << "the store reports readiness only after initialising";
}

TEST_F(StoreTest, RefusedPurchaseOwnsNothing) {
    sdk->store.SetNextPurchaseOutcome(Store::PurchaseOutcome::Fail);
    sdk->store.Purchase(Store::DefaultNoAdsProduct);
    EXPECT_FALSE(sdk->store.IsDefaultNoAdsAlreadyPurchased());
    EXPECT_THAT(
        heard,
        ElementsAre("failed com.nubogames.purchases.default.noads: the purchase was cancelled"));
    // Nothing was bought before either, so the refused purchase must not even create the file.
    EXPECT_FALSE(folder.Exists(Store::FileName));
}

TEST_F(StoreTest, PurchaseBeforeInitialisingFails) {
    // Needs an Sdk of its own, because the fixture has already initialised the other one.
    Sdk early(folder.Path());
    Listen(early.store);
    early.store.Purchase(Store::DefaultNoAdsProduct);
    EXPECT_FALSE(early.store.IsDefaultNoAdsAlreadyPurchased());
    EXPECT_THAT(
        heard,
        ElementsAre("failed com.nubogames.purchases.default.noads: the store is not initialised"));
}

TEST_F(StoreTest, RestoreReportsEachOwnedProductThenTheList) {
    // A restore with nothing owned comes first. Its reports are cleared away with those of the
    // purchase, and the final count of one shows that it added no product.
    sdk->store.RestorePurchases();
    sdk->store.Purchase(Store::DefaultNoAdsProduct);
    heard.clear();
    sdk->store.RestorePurchases();
    EXPECT_THAT(heard, ElementsAre("restored com.nubogames.purchases.default.noads",
                                   "restored 1 products"));
}

TEST_F(StoreTest, DamagedStoreFileOwnsNothingAndSaysSo) {
    // This is well-formed JSON; what makes the file damaged is the kind of the "owned" value, a
    // bare string.
    folder.Write(Store::FileName, R"({"owned": "com.nubogames.purchases.default.noads"})");
    // Capturing starts before the Sdk is built, so that an error raised while it is being built is
    // counted.
    LogCapture log;
    const Sdk damaged(folder.Path());
    EXPECT_FALSE(damaged.store.IsDefaultNoAdsAlreadyPurchased());
    EXPECT_THAT(log.Errors(), ::testing::SizeIs(1));
}

TEST(Sdk, ScopeInstallsAnSdkAndRestoresThePreviousOne) {
    Sdk& before = Sdk::Current();
    Sdk outer;
    {
        // The nested blocks end the scopes in the reverse of the order they began in, and each end
        // must bring back the Sdk that was current before it. Addresses are compared because it is
        // the very same object that must return.
        Sdk::Scope outerScope(outer);
        EXPECT_EQ(&Sdk::Current(), &outer);
        Sdk inner;
        {
            Sdk::Scope innerScope(inner);
            EXPECT_EQ(&Sdk::Current(), &inner);
        }
        EXPECT_EQ(&Sdk::Current(), &outer);
    }
    EXPECT_EQ(&Sdk::Current(), &before);
}

TEST(Sdk, InitialisesOnceAndSaysSoOnce) {
    Sdk sdk;
    int raised = 0;
    sdk.initializedEvent.AddListener([&] { ++raised; });
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.Initialize();
    // Calling it again is allowed, but must not raise the event a second time.
    sdk.Initialize();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(raised, 1);
}

TEST(Consent, PrivacySettingsAreRecordedWhenShown) {
    LogCapture log;
    Consent consent;
    EXPECT_FALSE(consent.IsProtectedRegion());
    consent.SetProtectedRegion(true);
    // Showing the settings is only counted; the region set above must stay as it was.
    consent.ShowPrivacySettings();
    EXPECT_TRUE(consent.IsProtectedRegion());
    EXPECT_EQ(consent.PrivacySettingsShownCount(), 1);
}

} // namespace
} // namespace Engine
