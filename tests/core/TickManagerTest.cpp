/*
 * Drives the game with frames of chosen length and a clock set by hand, and checks when ticks
 * fire, when saves are written and what a return to the game grants. There are two routes to
 * progress: frames raise OnTick, which the fixture counts in `ticks`, while regaining focus grants
 * ticks directly to the managers without raising it. The first building collects both kinds in one
 * counter. LastSaveTime links the two halves, since time away is measured from it.
 */
#include "engine/FrameStepper.h"
#include "support/GameFixture.h"

namespace {

class TickTest : public GameFixture {
protected:
    // A tick of one second, and a first building that counts granted ticks without spending them.
    void SetUp() override {
        // The base set-up comes first and the catalogue edits before StartGame, so that the
        // session is built from the changed values.
        GameFixture::SetUp();
        catalogue.Edit("game.json", [](auto& json) {
            json["GameData"]["TickTimer"] = 1.0;
            json["GameData"]["AutoSaveTimer"] = 10;
        });
        catalogue.Edit("generators.json", [](auto& json) {
            // With this requirement no test comes near a finished production run, which would use
            // up the counted ticks.
            json["GeneratorsData"][0]["TicksRequiredToGenerate"] = 1'000'000'000;
        });
        StartGame();
        Data().GeneratorsData[0].Active = true;
        TickManager::Instance->OnTick.Subscribe([this] { ++ticks; });
    }
    // The counter also rises with ordinary ticks, so tests that run frames compare it with an
    // earlier reading.
    int GrantedToFirstBuilding() const { return session ? data().GeneratorsData[0].CurrentGenerateTicks : 0; }
    const DataProvider& data() const {
        return *session->world().Find("Startup")->GetComponent<DataProvider>();
    }
    // Sets the extra offline time to exactly `minutes`. All levels are cleared first, and only the
    // first OfflineTime upgrade is raised to level 1, so no second upgrade can add to it.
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
    // No frame runs in between, so whatever the managers gain comes from the return itself.
    void ReturnAfter(double seconds) {
        session->world().SetApplicationFocus(false);
        clock->Advance(seconds);
        session->world().SetApplicationFocus(true);
    }
    int ticks = 0;
};

// With a tick of 1 s, the 2.5 s frame gives one tick and leaves 1.5 s, cut to 1.0. Another 0.001 s
// passes the limit and ticks, leaving 0.001. Then 0.501 s is too little, and 1.101 s gives the
// third tick.
TEST_F(TickTest, OneTickPerFrameAndTheExcessIsCarriedUpToOneTickLength) {
    RunFrames(1, 2.5f);
    EXPECT_EQ(ticks, 1);
    RunFrames(1, 0.001f);
    EXPECT_EQ(ticks, 2) << "one tick length was carried over";
    RunFrames(1, 0.5f);
    EXPECT_EQ(ticks, 2) << "no burst: only one extra tick after a long frame";
    RunFrames(1, 0.6f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TickTest, TicksKeepTheirLengthAtAnyFrameRate) {
    catalogue.Edit("game.json", [](auto& json) { json["GameData"]["TickTimer"] = 0.25; });
    for (const int framesPerSecond : {30, 60, 144}) {
        SCOPED_TRACE(std::to_string(framesPerSecond) + " frames a second");
        StartGame();
        ticks = 0;
        // StartGame has built a new tick manager, so the subscription made in SetUp does not reach
        // this one.
        TickManager::Instance->OnTick.Subscribe([this] { ++ticks; });
        const int seconds = 600;
        // At 0.25 s a tick, 600 s make 2400 ticks. One fewer is accepted, because rounding of the
        // summed frame times can leave the last tick just short of its limit.
        RunFrames(seconds * framesPerSecond, 1.0f / static_cast<float>(framesPerSecond));
        // Four ticks a second, as the rates shown in the interface assume; the last may be pending.
        EXPECT_GE(ticks, seconds * 4 - 1);
        EXPECT_LE(ticks, seconds * 4);
    }
}

TEST_F(TickTest, FramesThatDoNotDivideTheTickKeepItsRate) {
    // Without the carry every fourth frame of 0.3 would tick: 25 ticks in 30 seconds.
    RunFrames(100, 0.3f);
    EXPECT_NEAR(ticks, 30, 1);
}

// The collected time has to exceed the tick length; reaching it does not count.
TEST_F(TickTest, ExactlyOneTickLengthIsNotEnough) {
    RunFrames(1, 1.0f);
    EXPECT_EQ(ticks, 0);
    RunFrames(1, 0.001f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TickTest, AutosavesEveryTenTicks) {
    for (int frame = 1; frame <= 30; ++frame) {
        // Frames of one and a half tick lengths tick exactly once each, so the frame number is
        // also the tick number.
        RunFrames(1, 1.5f);
        // Autosaves are written in the background, and without the wait the count could be read
        // before the file is written.
        Manager<PersistencyManager>().WaitForSaving();
        EXPECT_EQ(storage->WritesOf("save.json"), frame / 10) << "after tick " << frame;
    }
    EXPECT_TRUE(saveFolder.Exists("save.json"));
}

TEST_F(TickTest, EveryTickSavesWhenTheTimerIsOne) {
    Data().GameData.AutoSaveTimer = 1;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1, 1.5f);
        Manager<PersistencyManager>().WaitForSaving();
    }
    EXPECT_EQ(storage->WritesOf("save.json"), 3);
}

// Offline ticks stop at 7200, two hours at one tick a second, plus the upgrade's minutes. Three
// hours are 10800 s and give 7200; with 30 more minutes the limit is 7200 + 1800 = 9000. Ten
// minutes stay below the limit and count in full.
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
    // Ten frames of 1.5 s move the clock by 15 s, and the tenth tick is the one that autosaves.
    EXPECT_EQ(autosaved.SecondsSince(started), 15.0);
    const int before = GrantedToFirstBuilding();
    RunFrames(2, 1.5f);
    // The autosave writes in the background: counted once it is on disk, so only the save of
    // losing focus adds to it.
    Manager<PersistencyManager>().WaitForSaving();
    const int writes = storage->WritesOf("save.json");
    session->world().SetApplicationFocus(false);
    // There is no wait here on purpose of the check: the save made on losing focus must be
    // finished when the call returns.
    EXPECT_EQ(storage->WritesOf("save.json"), writes + 1);
    EXPECT_EQ(TickManager::Instance->LastSaveTime(), autosaved);
    clock->Advance(600);
    session->world().SetApplicationFocus(true);
    // 600 s away plus the 3 s played since the autosave.
    EXPECT_EQ(GrantedToFirstBuilding() - before, 2 + 603);
}

TEST_F(TickTest, WhileUnfocusedTheWorldStandsStillAndOnlyTheGrantedTicksCount) {
    FrameStepper window(session->world());
    // Moves the clock and the window together, one sixtieth of a second per pass, so that time
    // goes on while the window is unfocused.
    const auto passes = [&](int count) {
        for (int pass = 0; pass < count; ++pass) {
            clock->Advance(1.0 / 60.0);
            window.Frame(1.0 / 60.0);
        }
    };
    // Five seconds give too few ticks for an autosave, so the time away is counted from the start
    // of the session and comes to about 65 s: these five and the minute unfocused.
    passes(60 * 5);
    Manager<PersistencyManager>().WaitForSaving();
    const int ticksBefore = ticks;
    const int generatedBefore = GrantedToFirstBuilding();
    const DateTime countedFrom = TickManager::Instance->LastSaveTime();
    const int writes = storage->WritesOf("save.json");

    window.SetFocus(false);
    EXPECT_EQ(storage->WritesOf("save.json"), writes + 1) << "losing focus saved and waited for it";
    passes(60 * 60);
    EXPECT_EQ(ticks, ticksBefore) << "no tick while unfocused";
    window.SetFocus(true);
    window.SetFocus(true); // a repeated report grants nothing more
    // One tick a second, counted from the last autosave as returning always does.
    const int granted = static_cast<int>(clock->Now().SecondsSince(countedFrom));
    EXPECT_EQ(GrantedToFirstBuilding() - generatedBefore, granted);
    EXPECT_GE(granted, 60);
    // Granted ticks go straight to the managers, so the OnTick count stays where it was even after
    // the return.
    EXPECT_EQ(ticks, ticksBefore);
}

TEST_F(TickTest, ReturningAfterLessThanATickChangesNothing) {
    const DateTime before = TickManager::Instance->LastSaveTime();
    ReturnAfter(0.5);
    // Since the saved time does not move, the half second is not lost and still counts towards a
    // later return.
    EXPECT_EQ(TickManager::Instance->LastSaveTime(), before);
}

} // namespace
