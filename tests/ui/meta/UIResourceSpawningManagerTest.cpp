#include "ui/InterfaceFixture.h"

#include "core/Resources.h"
#include "engine/IRandom.h"
#include "engine/Services.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/SceneLabel.h"
#include "meta/CollectiblesManager.h"
#include "scene/ResourceSpawner.h"
#include "scene/TownLayout.h"
#include "ui/main/UIGeneratorObject.h"
#include "ui/main/UITextSpawner.h"
#include "ui/menus/UIAudioManager.h"
#include "ui/meta/UIResourceSpawningManager.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The town with its pick-up spots, past the loading screen.
class PickupsTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    CollectiblesData& Collectibles() { return Data().CollectiblesData; }
    std::string SpotName(Resources resource, std::size_t index) {
        return (resource == Gems ? "Gem Spot " : "Coin Spot ") + std::to_string(index);
    }
    std::size_t SpotCount(Resources resource) {
        return resource == Gems ? TownLayout::GemSpots().size() : TownLayout::CoinSpots().size();
    }
    ResourceSpawner& Spot(Resources resource, std::size_t index) {
        return Widget<ResourceSpawner>(SpotName(resource, index));
    }
    // The spots of that kind that show a pick-up.
    std::vector<std::size_t> Showing(Resources resource) {
        std::vector<std::size_t> showing;
        for (std::size_t i = 0; i < SpotCount(resource); ++i) {
            if (Spot(resource, i).IsShowing()) {
                showing.push_back(i);
            }
        }
        return showing;
    }
    // Runs the game until the manager asks for one pick-up of the resource.
    void AskForPickup(Resources resource) {
        const auto r = static_cast<std::size_t>(resource);
        Collectibles().CurrentTicks[r] = Collectibles().TicksToSpawn[r] - 1;
        // One frame longer than a tick ticks exactly once, whatever part of a tick was carried.
        RunFrames(1, 0.3f);
        ASSERT_EQ(Collectibles().CurrentTicks[r], 0) << "the spawn was asked for";
    }
    // Taps the spot as the player would, with the camera over it so no bar covers it.
    bool Tap(Resources resource, std::size_t index) {
        Vector3& camera = Camera::Main(world())->gameObject().transform().Position;
        const Vector3& spot = Object(SpotName(resource, index)).transform().Position;
        camera.X = spot.X;
        camera.Z = spot.Z;
        return Input::TapSceneObject(world(), SpotName(resource, index) + " Tap Area");
    }
    double Balance(Resources resource) { return Manager<EconomyManager>().Resource(resource); }
    // The texts the shared pick-up display shows.
    std::vector<SceneLabel*> ShownTexts() {
        std::vector<SceneLabel*> shown;
        UITextSpawner& display = *UIResourceSpawningManager::Instance->TextSpawner;
        for (std::size_t i = 0; i < display.TextPanels.size(); ++i) {
            if (display.ActiveTexts[i] && display.TextPanels[i]->gameObject().ActiveInHierarchy()) {
                shown.push_back(display.TextPanels[i]);
            }
        }
        return shown;
    }
};

TEST_F(PickupsTest, EverySpotCountsAndTheirNumberSetsTheCoinInterval) {
    auto& collectibles = Manager<CollectiblesManager>();
    ASSERT_GE(SpotCount(Gold), 3u);
    EXPECT_EQ(collectibles.ResourceSpawnersCount(Gold), static_cast<int>(SpotCount(Gold)));
    EXPECT_EQ(collectibles.ResourceSpawnersCount(Gems), static_cast<int>(SpotCount(Gems)));
    // With every coin spot of the town a coin turns up every minute or two; gems far more rarely.
    const float coinSeconds = static_cast<float>(Collectibles().TicksToSpawn[Gold]) * TickManager::TickTime;
    const float gemSeconds = static_cast<float>(Collectibles().TicksToSpawn[Gems]) * TickManager::TickTime;
    EXPECT_GE(coinSeconds, 60.0f);
    EXPECT_LE(coinSeconds, 120.0f);
    EXPECT_GE(gemSeconds, 10.0f * coinSeconds);
    // Nothing shows until the game asks.
    EXPECT_TRUE(Showing(Gold).empty());
    EXPECT_FALSE(Shown(SpotName(Gold, 0) + " Tap Area"));
    ASSERT_NE(UIResourceSpawningManager::Instance->TextSpawner, nullptr) << "the root display joined";

    // A spot taken out of the town stops counting, and comes back when it returns.
    Object(SpotName(Gold, 0)).SetActive(false);
    Object(SpotName(Gems, 0)).SetActive(false);
    EXPECT_EQ(collectibles.ResourceSpawnersCount(Gold), static_cast<int>(SpotCount(Gold)) - 1);
    EXPECT_EQ(collectibles.ResourceSpawnersCount(Gems), static_cast<int>(SpotCount(Gems)) - 1);
    Object(SpotName(Gold, 0)).SetActive(true);
    EXPECT_EQ(collectibles.ResourceSpawnersCount(Gold), static_cast<int>(SpotCount(Gold)));
}

TEST_F(PickupsTest, ACoinShowsOnASpotAndATapCollectsIt) {
    AskForPickup(Gold);
    const std::vector<std::size_t> showing = Showing(Gold);
    ASSERT_EQ(showing.size(), 1u);
    EXPECT_TRUE(Showing(Gems).empty());
    const std::size_t index = showing[0];
    GameObject& spot = Object(SpotName(Gold, index));
    EXPECT_TRUE(spot.FindChild("Coin")->ActiveSelf());
    EXPECT_FALSE(spot.FindChild("Gem")->ActiveSelf());
    EXPECT_TRUE(Shown(SpotName(Gold, index) + " Tap Area"));

    // While a panel is open the tap reaches the town but collects nothing.
    UIObject& panel = Widget<UIGeneratorObject>("Building 1");
    panel.SetPanel();
    EXPECT_TRUE(Tap(Gold, index));
    EXPECT_TRUE(Spot(Gold, index).IsShowing());
    EXPECT_EQ(Balance(Gold), 0.0);
    EXPECT_TRUE(ShownTexts().empty());
    panel.ClearPanel();

    const int sounds = UIAudioManager::Instance->CoinCollect->PlayCount();
    ASSERT_TRUE(Tap(Gold, index));
    // No generator runs yet: the smallest coin.
    EXPECT_EQ(Balance(Gold), 100.0);
    EXPECT_FALSE(Spot(Gold, index).IsShowing());
    EXPECT_FALSE(spot.FindChild("Coin")->ActiveSelf());
    EXPECT_FALSE(Shown(SpotName(Gold, index) + " Tap Area"));
    EXPECT_EQ(spot.FindChild("Coin Particles")->GetComponent<ParticleEffect>()->PlayCount(), 1);
    EXPECT_EQ(UIAudioManager::Instance->CoinCollect->PlayCount(), sounds + 1);
    const std::vector<SceneLabel*> texts = ShownTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text, "$100");
    // The amount rises from the spot.
    EXPECT_NEAR(texts[0]->gameObject().transform().Position.X, spot.transform().Position.X, 1e-4);
    EXPECT_NEAR(texts[0]->gameObject().transform().Position.Z, spot.transform().Position.Z, 1e-4);

    // An empty spot takes no taps.
    EXPECT_FALSE(Tap(Gold, index));
    EXPECT_EQ(Balance(Gold), 100.0);
}

// Every draw picks the first spot.
class FirstPick : public IRandom {
public:
    int Range(int minInclusive, int maxExclusive) override {
        (void)maxExclusive;
        return minInclusive;
    }
};

TEST_F(PickupsTest, ASpawnOnASpotAlreadyShowingIsLost) {
    Services::SetRandom(std::make_unique<FirstPick>());
    AskForPickup(Gold);
    AskForPickup(Gold);
    // The second request picked the same spot: it is not moved to another spot nor kept for later.
    EXPECT_EQ(Showing(Gold), std::vector<std::size_t>{0});
    ASSERT_TRUE(Tap(Gold, 0));
    EXPECT_EQ(Balance(Gold), 100.0);
    EXPECT_TRUE(Showing(Gold).empty());
    RunFrames(5, 0.2f);
    EXPECT_TRUE(Showing(Gold).empty());
}

TEST_F(PickupsTest, AGemShowsOnAGemSpotAndPaysGems) {
    const double gems = Balance(Gems);
    AskForPickup(Gems);
    EXPECT_TRUE(Showing(Gold).empty());
    const std::vector<std::size_t> showing = Showing(Gems);
    ASSERT_EQ(showing.size(), 1u);
    GameObject& spot = Object(SpotName(Gems, showing[0]));
    EXPECT_TRUE(spot.FindChild("Gem")->ActiveSelf());
    EXPECT_FALSE(spot.FindChild("Coin")->ActiveSelf());
    ASSERT_TRUE(Tap(Gems, showing[0]));
    EXPECT_EQ(Balance(Gems), gems + static_cast<double>(Collectibles().ResourcesToGet[Gems]));
    const std::vector<SceneLabel*> texts = ShownTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text,
              UIResourceSpawningManager::AmountText(Gems, Collectibles().ResourcesToGet[Gems]));
    EXPECT_EQ(spot.FindChild("Gem Particles")->GetComponent<ParticleEffect>()->PlayCount(), 1);
}

TEST(UIResourceSpawningManager, AmountsReadAsMoneyForCoinsAndAsACountForGems) {
    EXPECT_EQ(UIResourceSpawningManager::AmountText(Gold, 1500.0), "$1.5a");
    EXPECT_EQ(UIResourceSpawningManager::AmountText(Gems, 2.0), "2 gems");
    EXPECT_EQ(UIResourceSpawningManager::AmountText(Gems, 1.0), "1 gem");
}

} // namespace
