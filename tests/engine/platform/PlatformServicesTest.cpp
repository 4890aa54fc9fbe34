#include "engine/FileStorage.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/platform/GameSettings.h"
#include "engine/platform/LogFileSocialEvents.h"
#include "engine/platform/ScriptedPurchasing.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Services::SetStorage(std::make_unique<FileStorage>(_folder.String())); }
    void TearDown() override { Services::Reset(); }
    TempFolder _folder;
};

struct VideoListener : IRewardedVideoListener {
    std::vector<ShowResult> Results;
    void OnVideoFinished(const std::string&, ShowResult result) override { Results.push_back(result); }
};

TEST_F(PlatformServicesTest, ReportsWaitForTheNextFrameAndLaterOnesForTheOneAfter) {
    World world;
    std::vector<int> delivered;
    Services::Reports().Post([&] {
        delivered.push_back(1);
        // Posted while the queue is being delivered, this report must wait for the next delivery.
        // Otherwise a report that posts another could keep one frame busy without end.
        Services::Reports().Post([&] { delivered.push_back(2); });
    });
    EXPECT_TRUE(delivered.empty());
    world.Step(0.1f);
    EXPECT_EQ(delivered, std::vector<int>({1}));
    world.Step(0.1f);
    EXPECT_EQ(delivered, std::vector<int>({1, 2}));
}

TEST_F(PlatformServicesTest, ScriptedVideoReportsItsScriptThenFinishes) {
    ScriptedRewardedVideo video;
    VideoListener listener;
    video.SetListener(&listener);
    // The script holds two results for three showings. Each showing takes the next one, and with
    // the script used up the third reports Finished.
    video.Script({ShowResult::Skipped, ShowResult::Failed});
    for (int i = 0; i < 3; ++i) {
        video.Show("rewardedVideo");
    }
    EXPECT_TRUE(listener.Results.empty()) << "a report never arrives inside the call that asked";
    Services::Reports().Deliver();
    EXPECT_EQ(listener.Results,
              std::vector<ShowResult>({ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}));
}

// Notes each callback as text and confirms every purchase it is handed. The controller arrives
// with OnInitialized, so that call has to come before any purchase is processed.
struct PurchaseListener : IPurchaseListener {
    IStoreController* Controller = nullptr;
    std::vector<std::string> Events;
    void OnInitialized(IStoreController& controller, IExtensionProvider&) override {
        Controller = &controller;
        Events.push_back("initialised");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Events.push_back(std::string("init failed ") + ToString(reason));
    }
    void ProcessPurchase(const PurchaseProduct& product) override {
        Events.push_back("bought " + product.Id);
        Controller->ConfirmPendingPurchase(product);
    }
    void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) override {
        Events.push_back("failed " + product.Id + " " + ToString(reason));
    }
};

TEST_F(PlatformServicesTest, ScriptedPurchasingInitialisesLaterAndAnswersEachPurchase) {
    ScriptedPurchasing purchasing;
    PurchaseListener listener;
    purchasing.Initialize(listener, {"gems", "bolts"});
    EXPECT_TRUE(listener.Events.empty());
    Services::Reports().Deliver();
    // The controller is dereferenced from here on, so the test must stop if initialisation did not
    // deliver it.
    ASSERT_NE(listener.Controller, nullptr);
    EXPECT_EQ(listener.Controller->FindProduct("nothing"), nullptr);
    // One scripted failure is used up by the first purchase, "gems". The second, "bolts", finds
    // the script empty and succeeds, and it alone is confirmed.
    purchasing.Script({PurchaseFailureReason::UserCancelled});
    listener.Controller->InitiatePurchase(*listener.Controller->FindProduct("gems"));
    listener.Controller->InitiatePurchase(*listener.Controller->FindProduct("bolts"));
    Services::Reports().Deliver();
    EXPECT_EQ(listener.Events,
              std::vector<std::string>({"initialised", "failed gems UserCancelled", "bought bolts"}));
    EXPECT_EQ(purchasing.Confirmed(), std::vector<std::string>({"bolts"}));
}

TEST_F(PlatformServicesTest, SocialEventsAreWrittenOnlyOnceTheSdkIsReady) {
    LogFileSocialEvents social;
    // Logged before Initialize was called, and the event with level 4 while it is still under way.
    // Neither may create the file, and level 4 must not turn up later either: early events are
    // dropped, not queued.
    social.LogAppEvent("level_achieved", {{"level", 3}});
    bool ready = false;
    int askedAgain = 0;
    social.Initialize([&] { ready = true; });
    social.Initialize([&] { ++askedAgain; });
    social.LogAppEvent("level_achieved", {{"level", 4}});
    EXPECT_FALSE(_folder.Exists("analytics.log"));
    Services::Reports().Deliver();
    ASSERT_TRUE(ready);
    EXPECT_EQ(askedAgain, 1) << "a second caller while starting hears back too";
    social.LogAppEvent("level_achieved", {{"level", 5}});
    const std::string log = _folder.Read("analytics.log");
    EXPECT_NE(log.find("\"app_event\":\"level_achieved\",\"level\":5"), std::string::npos) << log;
    EXPECT_EQ(log.find("\"level\":4"), std::string::npos) << log;
}

TEST(GameSettingsTest, TheFileOverridesWhatItNamesAndFaultsAreReported) {
    GameSettings settings;
    std::vector<std::string> errors;
    // One good value and one of the wrong type in the same text: the good one is taken, the other
    // keeps its default, and the error names its key.
    settings.ReadFile(R"({"advertGameId": "12345", "storeListingAddress": 7})", errors);
    EXPECT_EQ(settings.AdvertGameId, "12345");
    EXPECT_EQ(settings.StoreListingAddress, GameSettings{}.StoreListingAddress);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("storeListingAddress"), std::string::npos);

    errors.clear();
    // This value has the right type but is refused for its scheme. The default stays and one error
    // is added.
    settings.ReadFile(R"({"storeListingAddress": "file:///etc/passwd"})", errors);
    EXPECT_EQ(settings.StoreListingAddress, GameSettings{}.StoreListingAddress) << "only a web page opens";
    ASSERT_EQ(errors.size(), 1u);
    settings.ReadFile(R"({"storeListingAddress": "https://quillbrook.example/app"})", errors);
    EXPECT_EQ(settings.StoreListingAddress, "https://quillbrook.example/app");

    errors.clear();
    // Text that does not parse changes nothing, so the id from the first read is still there. Each
    // read builds on the settings already held.
    settings.ReadFile("{not json", errors);
    EXPECT_EQ(settings.AdvertGameId, "12345");
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
