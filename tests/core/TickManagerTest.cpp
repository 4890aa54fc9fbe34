#include "support/GameFixture.h"

namespace {

class TickTest : public GameFixture {
protected:
    // A tick of one second, and a first building that counts granted ticks without spending them.
    void SetUp() override {
        GameFixture::SetUp();
        catalogue.Edit("game.json", [](auto& json) {
            json["GameData"]["TickTimer"] = 1.0;
            json["GameData"]["AutoSaveTimer"] = 10;
        });
        catalogue.Edit("generators.json", [](auto& json) {
            json["GeneratorsData"][0]["TicksRequiredToGenerate"] = 1'000'000'000;
        });
        StartGame();
        Data().GeneratorsData[0].Active = true;
        TickManager::Instance->OnTick.Subscribe([this] { ++ticks; });
    }
    int GrantedToFirstBuilding() const { return session ? data().GeneratorsData[0].CurrentGenerateTicks : 0; }
    const DataProvider& data() const {
        return *session->world().Find("Startup")->GetComponent<DataProvider>();
    }
    void SetOfflineMinutes(float minutes) {
        for (auto& upgrade : Data().UpgradesData) {
            upgrade.Level = 0;
        }
        for (auto& upgrade : Data().UpgradesData) {
            if (upgrade.UpgradeType == UpgradeType::OfflineTime) {
                upgrade.ModifierPerLevel = minutes;
                upgrade.Level = 1;
                return;
            }
        }
    }
    void ReturnAfter(double seconds) {
        session->world().SetApplicationFocus(false);
        clock->Advance(seconds);
        session->world().SetApplicationFocus(true);
    }
    int ticks = 0;
};

TEST_F(TickTest, OneTickPerFrameAndALongFrameIsNotCaughtUp) {
    RunFrames(1, 2.5f);
    EXPECT_EQ(ticks, 1);
    RunFrames(1, 0.9f);
    EXPECT_EQ(ticks, 1) << "the next tick needs a further full tick length";
    RunFrames(1, 0.2f);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TickTest, FramesThatDoNotDivideTheTickKeepItsRate) {
    // Without the carry every fourth frame of 0.3 would tick: 25 ticks in 30 seconds.
    RunFrames(100, 0.3f);
    EXPECT_NEAR(ticks, 30, 1);
}

TEST_F(TickTest, ExactlyOneTickLengthIsNotEnough) {
    RunFrames(1, 1.0f);
    EXPECT_EQ(ticks, 0);
    RunFrames(1, 0.001f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TickTest, AutosavesEveryTenTicks) {
    for (int frame = 1; frame <= 30; ++frame) {
        RunFrames(1, 1.5f);
        EXPECT_EQ(storage->WritesOf("save.json"), frame / 10) << "after tick " << frame;
    }
    EXPECT_TRUE(saveFolder.Exists("save.json"));
}

TEST_F(TickTest, EveryTickSavesWhenTheTimerIsOne) {
    Data().GameData.AutoSaveTimer = 1;
    RunFrames(3, 1.5f);
    EXPECT_EQ(storage->WritesOf("save.json"), 3);
}

struct ReturnCase {
    const char* name;
    double secondsAway;
    float offlineMinutes;
    int generatorTicks;
};

class ReturningToTheGame : public TickTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturningToTheGame, GivesGeneratorsCappedTicks) {
    const ReturnCase& c = GetParam();
    SetOfflineMinutes(c.offlineMinutes);
    ReturnAfter(c.secondsAway);
    EXPECT_EQ(GrantedToFirstBuilding(), c.generatorTicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturningToTheGame,
                         ::testing::Values(ReturnCase{"ThreeHours", 3 * 3600.0, 0.0f, 7200},
                                           ReturnCase{"ThreeHoursWithHalfAnHourMore", 3 * 3600.0, 30.0f,
                                                      9000},
                                           ReturnCase{"TenMinutes", 600.0, 0.0f, 600},
                                           ReturnCase{"ThirtyDays", 30 * 86400.0, 0.0f, 7200},
                                           ReturnCase{"LessThanATick", 0.5, 0.0f, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TickTest, LosingFocusSavesButTheTimeAwayCountsFromTheLastAutosave) {
    const DateTime started = TickManager::Instance->LastSaveTime();
    RunFrames(10, 1.5f);
    const DateTime autosaved = TickManager::Instance->LastSaveTime();
    EXPECT_EQ(autosaved.SecondsSince(started), 15.0);
    const int before = GrantedToFirstBuilding();
    RunFrames(2, 1.5f);
    const int writes = storage->WritesOf("save.json");
    session->world().SetApplicationFocus(false);
    EXPECT_EQ(storage->WritesOf("save.json"), writes + 1);
    EXPECT_EQ(TickManager::Instance->LastSaveTime(), autosaved);
    clock->Advance(600);
    session->world().SetApplicationFocus(true);
    // 600 s away plus the 3 s played since the autosave.
    EXPECT_EQ(GrantedToFirstBuilding() - before, 2 + 603);
}

TEST_F(TickTest, ReturningAfterLessThanATickChangesNothing) {
    const DateTime before = TickManager::Instance->LastSaveTime();
    ReturnAfter(0.5);
    EXPECT_EQ(TickManager::Instance->LastSaveTime(), before);
}

} // namespace
