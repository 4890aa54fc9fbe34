#include "support/GameFixture.h"

#include "persistence/JsonDateTime.h"
#include "rewards/IAPStore.h"
#include "rewards/VideoManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// A stored moment later than now (the clock was set ahead and then corrected) is taken as now
// at the next start, with a log line, so that nothing waits for as long as the clock was ahead.
class FutureDatesTest : public GameFixture {
public:
    using GameFixture::Data;

protected:
    using Json = nlohmann::ordered_json;

    // Saves a new game and moves one date of its file a year ahead.
    void SaveWithADateAhead(const std::vector<std::string>& path) {
        StartGame();
        session->world().SetApplicationFocus(false);
        session.reset();
        const std::string file = (saveFolder.Path() / "save.json").string();
        Json json = Json::parse(std::ifstream(file));
        Json* field = &json;
        for (const std::string& key : path) {
            field = &(*field)[key];
        }
        (*field)["value"] = JsonDateTime(clock->Now().AddSeconds(365.0 * 86400.0)).value;
        std::ofstream(file) << json.dump();
    }
};

struct FutureDateCase {
    const char* Name;
    std::vector<std::string> Path;
    const char* Logged;
    // The date as the game holds it after the start.
    std::function<DateTime(DataProvider&)> Stored;
    // What the date in the future held back, now free again (or running from now).
    std::function<void(FutureDatesTest&, GameSession&)> Effect;
};

TEST_F(FutureDatesTest, StoredDatesAheadOfTheClockAreTakenAsNow) {
    auto videoWaitsFromNow = [](VideoRewardType type, float VideoData::*wait) {
        return [type, wait](FutureDatesTest& fixture, GameSession& game) {
            EXPECT_FALSE(game.Manager<VideoManager>().CanWatchRewardedVideo(type));
            EXPECT_FLOAT_EQ(game.Manager<VideoManager>().TimeRequiredForRewardedVideo(type),
                            fixture.Data().VideoData.*wait)
                << "a whole wait from now, not a year";
        };
    };
    const std::vector<FutureDateCase> cases = {
        {"promotion cycle",
         {"LastTimePromoWasProposed"},
         "The promotion cycle's start lies in the future",
         [](DataProvider& data) { return DateTime(data.IAPStoreData.LastTimePromoWasProposed); },
         [](FutureDatesTest&, GameSession& game) {
             EXPECT_FALSE(game.Manager<IAPStore>().CanShowPromo(true)) << "the first day of a new cycle";
         }},
        {"gems video",
         {"savedRewardsData", "LastVideoRevardTimestamp"},
         "The gems video's last reward lies in the future",
         [](DataProvider& data) { return DateTime(data.VideoData.LastVideoRevardTimestamp); },
         videoWaitsFromNow(VideoRewardType::ExtraGems, &VideoData::TimeToGetRewardVideo)},
        {"chest video",
         {"savedRewardsData", "LastVideoRevardTimestampChest"},
         "The chest video's last reward lies in the future",
         [](DataProvider& data) { return DateTime(data.VideoData.LastVideoRevardTimestampChest); },
         videoWaitsFromNow(VideoRewardType::ExtraChest, &VideoData::TimeToGetChestRewardVideo)},
        {"time-skip video",
         {"savedRewardsData", "LastVideoRevardTimestampSkipTime"},
         "The time-skip video's last reward lies in the future",
         [](DataProvider& data) { return DateTime(data.VideoData.LastVideoRevardTimestampSkipTime); },
         videoWaitsFromNow(VideoRewardType::ExtraTime, &VideoData::TimeToGetSkipTimeRewardVideo)},
    };
    for (const FutureDateCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Services::Logger().Clear();
        SaveWithADateAhead(test.Path);
        StartGame();
        EXPECT_EQ(test.Stored(Data()), clock->Now());
        EXPECT_TRUE(Services::Logger().Contains(test.Logged));
        test.Effect(*this, *session);
    }
}

TEST_F(FutureDatesTest, DatesInThePastAreLeftAlone) {
    StartGame();
    const DateTime promo = Data().IAPStoreData.LastTimePromoWasProposed;
    session->world().SetApplicationFocus(false);
    clock->Advance(3600.0f);
    StartGame();
    EXPECT_EQ(DateTime(Data().IAPStoreData.LastTimePromoWasProposed), promo);
    EXPECT_FALSE(Services::Logger().Contains("lies in the future"));
}

} // namespace
