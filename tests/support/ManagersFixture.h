/*
 * Builds a small world with the economy, player, upgrades and generators managers for tests to
 * derive from. A test first fills the record members, then calls InitManagers, which creates the
 * managers and hands them those records. Until that call the manager pointers are null. SetUp also
 * replaces the shared analytics service and tick length, and TearDown undoes both.
 */
#pragma once

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TickManager.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "generators/Generator.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The economy and generator managers wired as start-up wires them, on records made in code,
// with a tick of one second. Analytics are recorded, never written.
class ManagersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Logger().SetEcho(false);
        auto analyticsOwner = std::make_unique<RecordingAnalytics>();
        analytics = analyticsOwner.get();
        // Services owns the recorder from here on. The raw pointer kept above is for reading its
        // events and is good until TearDown resets the services.
        Services::SetAnalytics(std::move(analyticsOwner));
        _savedTickTime = TickManager::TickTime;
        // TickTime is static, so the old value is saved first and put back in TearDown, or later
        // tests would run with this one.
        TickManager::TickTime = 1.0f;
        // The four lists line up by position: 250 goes with "two", "b" and "goal two". A test that
        // adds a level should extend them all.
        playerData.LevelUpTresholds = {100, 250, 500};
        playerData.LevelUpTexts = {"one", "two", "three"};
        playerData.LevelUpImage = {"a", "b", "c"};
        playerData.NextGoalText = {"goal one", "goal two", ""};
    }

    void TearDown() override {
        TickManager::TickTime = _savedTickTime;
        Services::Reset();
    }

    // A gold generator: 10 gold per generation, growth 1.5, four ticks per generation, built at
    // once (threshold rule [0, 10, 25]) in 60 ticks, levels at 100 gold growing by 1.15.
    static GeneratorData MakeGenerator(int id) {
        GeneratorData data;
        data.ID = id;
        data.Name = "Generator with id " + std::to_string(id);
        data.LevelsForTier = {0, 10, 25};
        data.TicksForTierUpgrade = 60;
        data.BaseUpgradeCosts = {100, 0, 0};
        data.CostMultipler = 1.15f;
        data.BaseResourceGeneration = {10};
        data.ResourceGenerationMultipler = {1.5f};
        data.BaseResourceStorage = {100};
        data.StoredResources = {0};
        return data;
    }

    // A generator that is built and running at the given tier and level.
    static GeneratorData MakeRunningGenerator(int id, int tier, int level) {
        // Setting the flags directly skips the 60 ticks of building. The tier and level are taken
        // as given and not compared with LevelsForTier.
        GeneratorData data = MakeGenerator(id);
        data.CurrentTier = tier;
        data.CurrentLevel = level;
        data.Active = true;
        data.Unlocked = true;
        return data;
    }

    // All four components must exist before the first Init, because the player manager takes the
    // generators manager and the generators manager takes the player manager.
    void InitManagers(int ticksAway = 0) {
        economy = &world.CreateGameObject("EconomyManager").AddComponent<EconomyManager>();
        player = &world.CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
        upgradesManager = &world.CreateGameObject("UpgradesManager").AddComponent<UpgradesManager>();
        generatorsManager = &world.CreateGameObject("GeneratorsManager").AddComponent<GeneratorsManager>();
        economy->Init(economyData);
        player->Init(playerData, *economy, *generatorsManager);
        upgradesManager->Init(*player, *economy, upgrades);
        generatorsManager->Init(generators, ticksAway, *economy, *player, *upgradesManager);
    }

    // Takes a position in the manager's list, not a generator ID, and does not check the range.
    Generator& GeneratorAt(std::size_t position) { return *generatorsManager->Generators()[position]; }

    World world;
    RecordingAnalytics* analytics = nullptr;
    EconomyData economyData;
    PlayerData playerData;
    std::vector<UpgradesData> upgrades;
    std::vector<GeneratorData> generators;
    EconomyManager* economy = nullptr;
    PlayerManager* player = nullptr;
    UpgradesManager* upgradesManager = nullptr;
    GeneratorsManager* generatorsManager = nullptr;

private:
    // SetUp overwrites this starting value before TearDown reads it.
    float _savedTickTime = 0.25f;
};
