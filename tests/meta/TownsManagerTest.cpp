// Founding a new town on the real game: a real save of two hours of play raised to the level a
// new town needs, founded, and compared field by field with a new game and with itself before.
#include "meta/TownsManager.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "engine/GameObject.h"
#include "generators/Generator.h"
#include "persistence/PlayedSave.h"
#include "persistence/SaveBindings.h"
#include "persistence/SaveFileStore.h"
#include "rewards/AnalyticsManager.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

class TownsManagerTest : public GameFixture {
protected:
    // The played save (with `change` made to it) on the clock of its own date, so no time away
    // moves what is compared.
    void StartPlayed(const std::function<void(Json&)>& change = [](Json&) {}) {
        Json save = PlayedSave();
        clock->Set(DateTime{save["savedDate"]["value"].get<std::int64_t>()});
        change(save);
        saveFolder.Write(SaveFileStore::SaveName, save.dump());
        StartGame();
        towns = &Manager<TownsManager>();
    }
    // Everything the save file would hold now.
    MainSaveFile Snapshot() {
        MainSaveFile file;
        DateTime date = clock->Now();
        GameObject& startup = *session->world().Find("Startup");
        LiveGame game{Data(), *startup.GetComponent<StoriesDataProvider>(),
                      *startup.GetComponent<HeroesDataProvider>(), date};
        SaveRecord(game, file);
        return file;
    }
    void SetLevel(int level) {
        Data().PlayerData.Level = level;
        Data().PlayerData.Exp = Data().PlayerData.LevelUpTresholds[static_cast<std::size_t>(level)] - 1.0;
    }
    double GoldRate() { return Manager<GeneratorsManager>().ResourcePerSecondFromRunningGenerators(Gold); }
    const NewTownData& Rules() { return Data().NewTownData; }

    TownsManager* towns = nullptr;
};

TEST_F(TownsManagerTest, FoundingStartsTheTownOverAsANewGameWouldAndKeepsEverythingElse) {
    StartGame();
    const MainSaveFile newGame = Snapshot();

    StartPlayed();
    SetLevel(towns->NewTownLevel() + 3);
    // Something running in the town, and something bought with bolts, to start over too.
    auto& generators = Data().GeneratorsData;
    generators[1].BeingUpgraded = true;
    generators[1].CurrentUpgradeTicks = 5;
    Data().UpgradesData[0].Level = 1;
    Data().EconomyData.Resources = {1e12, 55.0, 7.0, 3.0};
    Manager<AnalyticsManager>().GiveConsent();
    ASSERT_GT(GoldRate(), 0.0);
    // Time away whose gold a video could still pay once more.
    auto& generatorsManager = Manager<GeneratorsManager>();
    generatorsManager.AddTicksAway(4000);
    const TimeAwayEarnings away = generatorsManager.GetTimeAwayEarnings();
    ASSERT_GT(away.GoldEarned, 0.0);
    const MainSaveFile before = Snapshot();
    const double expectedBonus = Rules().BonusAtUnlock + 3.0 * Rules().BonusPerLevel;
    ASSERT_TRUE(towns->CanFoundNewTown());
    EXPECT_DOUBLE_EQ(towns->BonusIfFoundedNow(), expectedBonus);

    std::vector<double> raised;
    towns->OnNewTownFounded.Subscribe([&](double bonus) {
        // Raised once the town has started over, so whoever rebuilds sees the new town.
        EXPECT_EQ(Manager<PlayerManager>().GetLevel(), 0);
        EXPECT_EQ(towns->TownBonus(), bonus);
        raised.push_back(bonus);
    });
    towns->FoundNewTown();
    const MainSaveFile after = Snapshot();

    EXPECT_EQ(raised, std::vector<double>{expectedBonus});
    EXPECT_EQ(after.savedGenerators, newGame.savedGenerators);
    EXPECT_EQ(after.savedPlayerData, newGame.savedPlayerData);
    EXPECT_EQ(after.savedUpgrades, newGame.savedUpgrades);
    EXPECT_EQ(after.savedEconomyData.Resources[Gold], newGame.savedEconomyData.Resources[Gold]);
    MainSaveFile kept = before;
    kept.savedGenerators = after.savedGenerators;
    kept.savedPlayerData = after.savedPlayerData;
    kept.savedUpgrades = after.savedUpgrades;
    kept.savedEconomyData.Resources[Gold] = after.savedEconomyData.Resources[Gold];
    kept.TownsFounded = 1;
    kept.TownBonus = expectedBonus;
    EXPECT_TRUE(after == kept) << "everything but the town itself is kept";
    generatorsManager.GiveTimeAwayBonus(away.Serial);
    EXPECT_EQ(Data().EconomyData.Resources[Gold], 0.0) << "no gold of the old town reaches the new one";
    EXPECT_EQ(towns->TownsFounded(), 1);
    EXPECT_FALSE(towns->IsNewTownOffered());

    // The managers read the new town: no rate, no upgrade modifier, the level's own rules.
    EXPECT_EQ(GoldRate(), 0.0);
    EXPECT_EQ(Manager<UpgradesManager>().ModifierForType(UpgradeType::GenerateAmount), 0.0f);
    EXPECT_FALSE(Manager<PlayerManager>().CanLevelUp());
    EXPECT_EQ(Manager<GeneratorsManager>().UnlockedGenerators(), (std::vector<int>{1, 9}));

    // Saved at once: the next start is in the new town.
    ASSERT_TRUE(Manager<PersistencyManager>().WaitForSaving());
    const Json written = Json::parse(saveFolder.Read(SaveFileStore::SaveName));
    EXPECT_EQ(written["TownsFounded"], 1);
    EXPECT_EQ(written["TownBonus"].get<double>(), expectedBonus);
    EXPECT_EQ(written["savedPlayerData"]["Level"], 0);
    StartGame();
    EXPECT_TRUE(Snapshot() == after);
    EXPECT_EQ(Manager<TownsManager>().TownBonus(), expectedBonus);
}

TEST_F(TownsManagerTest, BelowTheLevelNoTownIsOfferedAndFoundingChangesNothing) {
    // A save from before new towns: no town founded, no bonus.
    ASSERT_FALSE(PlayedSave().contains("TownsFounded"));
    StartPlayed();
    EXPECT_EQ(towns->TownsFounded(), 0);
    EXPECT_EQ(towns->TownBonus(), 0.0);
    SetLevel(towns->NewTownLevel() - 1);
    EXPECT_FALSE(towns->IsNewTownOffered());
    EXPECT_FALSE(towns->CanFoundNewTown());
    EXPECT_EQ(towns->BonusIfFoundedNow(), 0.0);
    EXPECT_DOUBLE_EQ(towns->BonusIfFoundedAtNextLevel(), Rules().BonusAtUnlock);
    const MainSaveFile before = Snapshot();
    int raised = 0;
    towns->OnNewTownFounded.Subscribe([&](double) { ++raised; });
    towns->FoundNewTown();
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(raised, 0);

    SetLevel(towns->NewTownLevel());
    EXPECT_TRUE(towns->IsNewTownOffered());
    EXPECT_TRUE(towns->CanFoundNewTown());
}

TEST_F(TownsManagerTest, TheBonusGrowsWithTheLevelLeftAndAddsUpOverTheTowns) {
    StartPlayed();
    const int unlock = towns->NewTownLevel();
    const int last = Manager<PlayerManager>().MaxLevel();
    const double atUnlock = Rules().BonusAtUnlock;
    const double perLevel = Rules().BonusPerLevel;
    ASSERT_LT(unlock + 10, last);
    struct Step {
        int Level;
        bool Found;
        double Now, AtNextLevel, After;
    };
    // Each row: the level the town is left at, whether it is founded there, and the bonuses.
    const double first = atUnlock + 10 * perLevel;
    const double second = first + atUnlock;
    const std::vector<Step> steps = {
        {unlock + 10, true, first, first + perLevel, first},
        {unlock, true, second, second + perLevel, second},
        {last, false, second + atUnlock + (last - unlock) * perLevel,
         second + atUnlock + (last - unlock) * perLevel, second},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Level);
        SetLevel(step.Level);
        EXPECT_DOUBLE_EQ(towns->BonusIfFoundedNow(), step.Now);
        EXPECT_DOUBLE_EQ(towns->BonusIfFoundedAtNextLevel(), step.AtNextLevel);
        if (step.Found) {
            towns->FoundNewTown();
        }
        EXPECT_DOUBLE_EQ(towns->TownBonus(), step.After);
    }
    EXPECT_EQ(towns->TownsFounded(), 2);
}

TEST_F(TownsManagerTest, TheBonusMultipliesEveryGoldRateAndWhatIsPaidFromIt) {
    // The same played town with and without a bonus of +50 %, an hour after it was saved.
    struct Measured {
        std::vector<double> Gold, Gems, AfterUpgrade;
        double LevelUpReward = 0.0;
        double GoldAway = 0.0;
    };
    const auto measure = [this](int founded, double bonus) {
        StartPlayed([&](Json& save) {
            save["TownsFounded"] = founded;
            save["TownBonus"] = bonus;
            clock->Advance(3600.0f);
        });
        Measured m;
        for (const Generator* generator : Manager<GeneratorsManager>().Generators()) {
            m.Gold.push_back(generator->ResourcePerSecond(Gold));
            // Only the buildings that make gems have a gem rate.
            if (generator->Data().BaseResourceGeneration.size() > static_cast<std::size_t>(Gems)) {
                m.Gems.push_back(generator->ResourcePerSecond(Gems));
            }
            m.AfterUpgrade.push_back(generator->ResourcePerSecondAfterUpgrade(Gold));
        }
        m.LevelUpReward = Manager<PlayerManager>().GetLevelUpReward();
        m.GoldAway = Manager<GeneratorsManager>().GetTimeAwayEarnings().GoldEarned;
        return m;
    };
    const Measured plain = measure(0, 0.0);
    const Measured raised = measure(1, 0.5);
    ASSERT_GT(plain.GoldAway, 0.0);
    for (std::size_t i = 0; i < plain.Gold.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(raised.Gold[i], plain.Gold[i] * 1.5);
        EXPECT_DOUBLE_EQ(raised.AfterUpgrade[i], plain.AfterUpgrade[i] * 1.5);
    }
    ASSERT_FALSE(plain.Gems.empty());
    EXPECT_EQ(raised.Gems, plain.Gems) << "only gold is raised";
    EXPECT_DOUBLE_EQ(raised.LevelUpReward, plain.LevelUpReward * 1.5);
    EXPECT_NEAR(raised.GoldAway, plain.GoldAway * 1.5, plain.GoldAway * 1e-12);
}

TEST_F(TownsManagerTest, TheBonusSpeedsEveryConstructionAndTierUpgradeAlike) {
    // The played town's last building going up from scratch under lasting bonuses of 0, +200 % and more:
    // it takes the catalogue's ticks divided by 1 + bonus, rounded up, and never less than one.
    struct Case {
        double Bonus;
        int Divisor;
    };
    StartPlayed();
    auto& generators = Manager<GeneratorsManager>();
    GeneratorData& building = Data().GeneratorsData.back();
    for (const Case& c : {Case{0.0, 1}, Case{2.0, 3}, Case{1e12, 0}}) {
        SCOPED_TRACE(c.Bonus);
        generators.SetTownBonus(c.Bonus);
        building.Unlocked = true;
        building.CurrentTier = 0;
        building.CurrentLevel = 0;
        building.BeingUpgraded = true;
        building.CurrentUpgradeTicks = 0;
        const int full = building.UpgradeTickRequired();
        const int ticks = c.Divisor == 0 ? 1 : (full + c.Divisor - 1) / c.Divisor;
        ASSERT_GT(full, 3);
        EXPECT_EQ(generators.GetUpgradeTicksLeft(building.ID), ticks);
        generators.AddTicks(building.ID, ticks - 1);
        EXPECT_TRUE(building.BeingUpgraded);
        generators.AddTicks(building.ID, 1);
        EXPECT_FALSE(building.BeingUpgraded);
        EXPECT_EQ(building.CurrentTier, 1);
    }
}

} // namespace
