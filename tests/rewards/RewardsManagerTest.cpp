/*
 * Drives the rolling, granting and claiming of reward cards, mostly with scripted random numbers
 * so that the draws have known results. Start() brings up the managers on the fixture's records,
 * and Script() then replaces the random source. A roll draws a kind by weight, next an id and
 * then, where the amount is not computed, an amount. Cards rolled with autoconsume are granted at
 * once, while the others wait in the current set until ClaimCard is called with their slot.
 */
#include "rewards/RewardsManager.h"
#include "engine/SeededRandom.h"
#include "heroes/CharactersManager.h"
#include "heroes/HeroesManager.h"
#include "support/ManagersFixture.h"
#include "support/ScriptedRandom.h"

#include <map>
#include <memory>
#include <utility>

namespace {

// The reward rolls on records made in code: one gold generator making 3 gold a second, two
// characters to win, heroes 0 (locked), 1 (level 8 of 10) and 2 (level 18 of 20), and the
// weights 20, 10, 50, 40 with gold worth 600 seconds.
class RewardsManagerTest : public ManagersFixture {
protected:
    // One entry per reward kind, in the order of the weights: generator, character, resource,
    // hero. An entry of 1 allows the kind; here that leaves resources and heroes.
    const std::vector<int> AdventureMask = {0, 0, 1, 1};

    void SetUp() override {
        ManagersFixture::SetUp();
        generators = {MakeRunningGenerator(0, 1, 1)};
        generators[0].BaseResourceGeneration = {12};
        generators[0].ResourceGenerationMultipler = {1.0f};
        for (int id = 0; id < 2; ++id) {
            CharacterTypeData character;
            character.ID = id;
            character.NeedsUnlocking = true;
            characterData.push_back(character);
        }
        heroData = {MakeHero(0, 5, 10, false), MakeHero(1, 8, 10, true), MakeHero(2, 18, 20, true)};
        rewardsData.ChanceForReward = {20, 10, 50, 40};
        rewardsData.SecondsOfGeneratorsGold = 600;
        // Lowest and highest amount, both reachable: {3, 6} is drawn as a range from 3 up to but
        // not including 7.
        rewardsData.GemsAmount = {3, 6};
        rewardsData.BoltsAmount = {2, 5};
        rewardsData.HeroAmount = {1, 3};
        rewardsData.GeneratorAmount = {2, 4};
    }

    static HeroData MakeHero(int id, int level, int maxLevel, bool unlocked) {
        HeroData hero;
        hero.ID = id;
        hero.CurrentLevel = level;
        hero.MaxLevel = maxLevel;
        hero.Unlocked = unlocked;
        return hero;
    }

    // The tests set weights and hero levels before this call. The economy and the generators come
    // first, since the hero and reward managers are handed them in Init.
    void Start() {
        InitManagers();
        characters = &world.CreateGameObject("CharactersManager").AddComponent<CharactersManager>();
        heroes = &world.CreateGameObject("HeroesManager").AddComponent<HeroesManager>();
        rewards = &world.CreateGameObject("RewardsManager").AddComponent<RewardsManager>();
        characters->Init(characterData);
        heroes->Init(heroData, *economy);
        rewards->Init(rewardsData, *generatorsManager, *economy, *characters, *heroes);
    }

    // Called after Start(), so no draw made during start-up uses up a scripted value. The
    // reference is bound before the move and still refers to the same object afterwards.
    ScriptedRandom& Script() {
        auto owner = std::make_unique<ScriptedRandom>();
        ScriptedRandom& script = *owner;
        Services::SetRandom(std::move(owner));
        return script;
    }

    std::vector<CharacterTypeData> characterData;
    std::vector<HeroData> heroData;
    RewardsData rewardsData;
    CharactersManager* characters = nullptr;
    HeroesManager* heroes = nullptr;
    RewardsManager* rewards = nullptr;
};

TEST_F(RewardsManagerTest, AnAutoconsumedPairIsGrantedReturnedAndLeavesTheSetEmpty) {
    Start();
    ScriptedRandom& script = Script();
    // A resource card of 5 gems (roll 10 of 1 to 89), then a hero card of 2 levels for hero 1 (roll 80).
    for (const int value : {10, static_cast<int>(Gems), 5, 80, 0, 2}) {
        script.Push(value);
    }
    // Values are consumed card by card: kind, resource id, gems, then kind, position in the list
    // of upgradable heroes, levels. The allowed weights sum to 50 + 40 = 90, so 10 falls in the
    // resource part and 80, being past 50, in the hero part. Position 0 is hero 1, because hero 0
    // is locked.
    const auto cards = rewards->RollForCards(2, true, AdventureMask);
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_TRUE(cards[0] && cards[1]);
    EXPECT_EQ(cards[0]->RewardType, CardRewardType::Resource);
    EXPECT_EQ(cards[0]->ID, Gems);
    EXPECT_EQ(cards[0]->RewardAmount, 5);
    EXPECT_EQ(cards[1]->RewardType, CardRewardType::HeroUpgrade);
    EXPECT_EQ(cards[1]->ID, 1);
    EXPECT_EQ(cards[1]->RewardAmount, 2);
    // Every range includes its top: the weights' sum less one, the two upgradable heroes, 3 to 6 gems.
    EXPECT_EQ(script.Ranges,
              (std::vector<std::pair<int, int>>{{1, 90}, {0, 3}, {3, 7}, {1, 90}, {0, 2}, {1, 4}}));
    EXPECT_EQ(economyData.Resources[Gems], 5);
    EXPECT_EQ(heroData[1].CurrentLevel, 10);
    // Consumed slots stay in the set as empty optionals, while the returned cards still hold what
    // was granted.
    ASSERT_EQ(rewardsData.CurrentRewardCards.size(), 2u);
    for (const auto& slot : rewardsData.CurrentRewardCards) {
        EXPECT_FALSE(slot.has_value());
    }
}

TEST_F(RewardsManagerTest, AnAdventureDealsAGrantedPairOfResourceAndHeroCards) {
    Start();
    ScriptedRandom& script = Script();
    // A resource card of 5 gems, then a hero card of 2 levels for hero 1, as above.
    for (const int value : {10, static_cast<int>(Gems), 5, 80, 0, 2}) {
        script.Push(value);
    }
    const auto cards = rewards->DealAdventureCards();
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_TRUE(cards[0] && cards[1]);
    EXPECT_EQ(cards[0]->RewardType, CardRewardType::Resource);
    EXPECT_EQ(cards[1]->RewardType, CardRewardType::HeroUpgrade);
    EXPECT_EQ(RewardsManager::AdventureRewardKinds, AdventureMask);
    EXPECT_EQ(economyData.Resources[Gems], 5);
    EXPECT_EQ(heroData[1].CurrentLevel, 10);
}

struct KindCase {
    const char* name;
    std::vector<int> weights;
    std::vector<int> mask;
    int roll;
    CardRewardType kind;
};

class KindDraw : public RewardsManagerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindDraw, WalksTheAllowedWeights) {
    const KindCase& c = GetParam();
    rewardsData.ChanceForReward = c.weights;
    Start();
    // Just the kind roll is scripted, so the test looks at the kind and leaves the id and amount
    // alone.
    Script().Push(c.roll);
    const auto cards = rewards->RollForCards(1, false, c.mask);
    ASSERT_TRUE(cards[0]);
    EXPECT_EQ(cards[0]->RewardType, c.kind);
    EXPECT_EQ(economyData.Resources, (std::vector<double>{0, 0, 0, 0})) << "nothing granted yet";
}

// The roll is compared with running sums of the allowed weights. With all four allowed the sums
// are 20, 30, 80 and 120, so 20 is still a generator and 25 a character. An entry of 2 in the mask
// forbids like 0: otherwise a roll of 1 would land on the character's weight of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindDraw,
    ::testing::Values(
        KindCase{"FiftyIsStillAResource", {0, 0, 50, 50}, {0, 0, 1, 1}, 50, CardRewardType::Resource},
        KindCase{"FiftyOneIsAHero", {0, 0, 50, 50}, {0, 0, 1, 1}, 51, CardRewardType::HeroUpgrade},
        KindCase{"ForbiddenWeightsCountNothing", {20, 10, 50, 40}, {0, 2, 1, 1}, 1, CardRewardType::Resource},
        KindCase{"AllKinds", {20, 10, 50, 40}, {1, 1, 1, 1}, 25, CardRewardType::CharacterUpgrade},
        KindCase{"GeneratorFirst", {20, 10, 50, 40}, {1, 1, 1, 1}, 20, CardRewardType::GeneratorUpgrade}),
    [](const auto& param) { return std::string(param.param.name); });

struct OnlyResourcesCase {
    const char* name;
    std::vector<int> mask;
    bool heroesAtTop;
};

class OnlyResources : public RewardsManagerTest, public ::testing::WithParamInterface<OnlyResourcesCase> {};

TEST_P(OnlyResources, AreDealt) {
    const OnlyResourcesCase& c = GetParam();
    // With every hero at its top no hero card can be made, so the hero weight has to drop out even
    // though the mask allows it.
    if (c.heroesAtTop) {
        for (HeroData& hero : heroData) {
            hero.CurrentLevel = hero.MaxLevel;
        }
    }
    Start();
    // A fixed seed makes the 200 cards the same on each run.
    Services::SetRandom(std::make_unique<SeededRandom>(5));
    std::map<int, int> resources;
    for (int i = 0; i < 100; ++i) {
        for (const auto& card : rewards->RollForCards(2, false, c.mask)) {
            ASSERT_TRUE(card);
            EXPECT_EQ(card->RewardType, CardRewardType::Resource);
            ++resources[card->ID];
        }
    }
    EXPECT_EQ(resources.size(), 3u) << "gold, gems and bolts, freshly drawn";
}

// The first mask has no entry for heroes; a kind past the end of the mask counts as forbidden.
INSTANTIATE_TEST_SUITE_P(Cases, OnlyResources,
                         ::testing::Values(OnlyResourcesCase{"ResourceMask", {0, 0, 1}, false},
                                           OnlyResourcesCase{"HeroesAtTheirTop", {0, 0, 1, 1}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Gold's amount is computed, not drawn, so two scripted values suffice: 3 gold a second times 600
// seconds is 1800.
TEST_F(RewardsManagerTest, AGoldCardIsWorthItsSecondsOfGoldAndIsGrantedOnClaim) {
    Start();
    ASSERT_DOUBLE_EQ(generatorsManager->ResourcePerSecondFromRunningGenerators(Gold), 3.0);
    ScriptedRandom& script = Script();
    script.Push(1);
    script.Push(Gold);
    const auto cards = rewards->RollForCards(1, false, {0, 0, 1, 0});
    ASSERT_TRUE(cards[0]);
    EXPECT_EQ(cards[0]->ID, Gold);
    EXPECT_DOUBLE_EQ(cards[0]->RewardAmount, 1800.0);
    EXPECT_EQ(economyData.Resources[Gold], 0.0);
    rewards->ClaimCard(0);
    // The slot was emptied by the first claim, so a second one pays nothing; slot 5 lies beyond
    // the one-card set and is ignored.
    rewards->ClaimCard(0);
    rewards->ClaimCard(5);
    EXPECT_DOUBLE_EQ(economyData.Resources[Gold], 1800.0);
}

TEST_F(RewardsManagerTest, ClaimingGrantsByKindAndHeroesStopAtTheirTop) {
    Start();
    // Cards are written straight into the record, without a roll. Each holds kind, amount and id,
    // and the amount's meaning follows the kind: levels, unlock points or units of a resource.
    rewardsData.CurrentRewardCards = {RewardCard(CardRewardType::HeroUpgrade, 5.0, 2),
                                      RewardCard(CardRewardType::GeneratorUpgrade, 3.9, 0),
                                      RewardCard(CardRewardType::CharacterUpgrade, 2.0, 1),
                                      RewardCard(CardRewardType::Resource, 4.0, Bolt)};
    const int generatorLevel = generators[0].CurrentLevel;
    for (int slot = 0; slot < 4; ++slot) {
        rewards->ClaimCard(slot);
    }
    EXPECT_EQ(heroData[2].CurrentLevel, 20) << "18 + 5 stops at 20";
    // The fraction is cut off: 3.9 raises the generator by 3, not by 4.
    EXPECT_EQ(generators[0].CurrentLevel, generatorLevel + 3) << "levels are whole";
    EXPECT_EQ(characterData[1].UnlockPoints, 2);
    EXPECT_EQ(economyData.Resources[Bolt], 4.0);
}

} // namespace
