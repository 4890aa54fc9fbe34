/*
 * Checks which panel may appear when: the consent question at start, the promotional offer, the
 * level-up and the request for a rating. The root decides this from the active panel and the saved
 * data, so the tests set up that data, run frames and then look at what is shown and at
 * UIObject::ActivePanel. Restarts over the same save folder show what the game remembers of the
 * player's answer.
 */
#include "ui/InterfaceFixture.h"

#include "engine/platform/DesktopPlatform.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPanel.h"
#include "ui/main/UILevelUpPanel.h"
#include "ui/rewards/UIRateUsPanel.h"

namespace {

// The promotional offer's panel, which another part of the interface provides.
class StandInPromoPanel : public UIPanel {
public:
    void OpenPanel() override {
        ++Opened;
        SetPanel();
    }
    void ClosePanel() override { ClearPanel(); }
    void RefreshObject() override {}
    // Counts openings, so that a test can tell an offer that never came from one that came and was
    // closed.
    int Opened = 0;
};

class ConsentAndRateUsTest : public InterfaceFixture {
protected:
    UIManager& Root() { return Widget<UIManager>(UIManager::ObjectName); }
    // Adds only what is missing: with 40 of 100 points held, it adds 60. The level itself does not
    // change until something asks for the level-up.
    void MakeLevelUpPossible() {
        auto& player = Manager<PlayerManager>();
        player.AddExperience(player.GetExperienceForLevelUp() - player.GetExperience());
    }
    // Goes up one level per pass, topping up the experience each time. A player already at the
    // level or above it is left alone.
    void LevelUpTo(int level) {
        auto& player = Manager<PlayerManager>();
        while (player.GetLevel() < level) {
            MakeLevelUpPossible();
            player.TryLevelUp();
        }
    }
};

TEST_F(ConsentAndRateUsTest, ConsentIsAskedAtStartAndHoldsBackTheOfferButNotTheLevelUp) {
    // The false leaves the consent question unanswered, so that the test can deal with it.
    StartInterface({}, false);
    UIObject* consent = world().FindObjectOfType<UIConsentPanel>();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(UIObject::ActivePanel, consent);
    auto& promo = world().CreateGameObject("StandInPromo").AddComponent<StandInPromoPanel>();
    Root().PromoPanel = &promo;
    // With 30 hours since the last proposal an offer is due, so it is the open question that holds
    // it back below.
    Data().IAPStoreData.LastTimePromoWasProposed = clock->Now().AddSeconds(-30 * 3600.0);

    SkipLoading();
    EXPECT_EQ(promo.Opened, 0) << "no offer over the consent question";
    EXPECT_TRUE(Shown("ConsentPanel"));
    ASSERT_TRUE(Input::TapButton(world(), "ConsentCloseButton"));
    EXPECT_FALSE(Shown("ConsentPanel"));
    RunFrames(2, 0.2f);
    EXPECT_EQ(promo.Opened, 1) << "the offer pops up once nothing else is open";
    EXPECT_TRUE(Shown("ShowPromoPanelButton"));

    promo.ClosePanel();
    // The cast holds because the object was looked up by this very type. With the question open
    // again, the second half shows that a level-up does not wait for it as the offer did.
    static_cast<UIConsentPanel*>(consent)->OpenPanel();
    MakeLevelUpPossible();
    RunFrames(2, 0.2f);
    EXPECT_EQ(UIObject::ActivePanel, static_cast<UIObject*>(Root().LevelUpPanel))
        << "the level-up takes over";
}

TEST_F(ConsentAndRateUsTest, AcceptedConsentIsNotAskedAgainWhileAClosedQuestionIs) {
    for (const bool accept : {true, false}) {
        // Each round needs a new game; otherwise the consent saved in the first round would keep
        // the question from appearing in the second.
        saveFolder.Remove("save.json");
        StartInterface({}, false);
        SkipLoading();
        ASSERT_TRUE(Shown("ConsentPanel"));
        if (accept) {
            ASSERT_TRUE(Input::TapButton(world(), "ConsentAcceptButton"));
            EXPECT_TRUE(Data().GameData.ConsentGiven);
            EXPECT_TRUE(Shown("ConsentPanel")) << "accepting leaves the panel open";
        }
        ASSERT_TRUE(Input::TapButton(world(), "ConsentCloseButton"));
        EXPECT_FALSE(Shown("ConsentPanel"));
        EXPECT_EQ(UIObject::ActivePanel, nullptr);
        EXPECT_EQ(Data().GameData.ConsentGiven, accept);
        // Writes the answer to the save, which the restart below reads.
        world().SetApplicationFocus(false);

        StartInterface({}, false);
        EXPECT_EQ(Shown("ConsentPanel"), !accept) << (accept ? "accepted" : "closed");
    }
}

TEST_F(ConsentAndRateUsTest, RateUsComesAtTenAndSixteenAndRatingOpensTheStorePage) {
    Services::Settings().StoreListingAddress = "https://example.test/quillbrook";
    StartInterface();
    SkipLoading();
    // One level below the first request, so a single level-up brings it.
    Data().PlayerData.Level = 9;
    MakeLevelUpPossible();
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "LevelUpButton"));
    EXPECT_EQ(Manager<PlayerManager>().GetLevel(), 10);
    EXPECT_TRUE(Shown("RateUsPanel"));
    EXPECT_EQ(UIObject::ActivePanel, world().FindObjectOfType<UIRateUsPanel>());
    ASSERT_TRUE(Input::TapButton(world(), "RateUsNotNowButton"));
    EXPECT_FALSE(Shown("RateUsPanel"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);

    LevelUpTo(15);
    // Nothing closes the panel between the level-ups, so a request at any level from 11 to 15
    // would still be up here.
    EXPECT_FALSE(Shown("RateUsPanel"));
    LevelUpTo(16);
    ASSERT_TRUE(Shown("RateUsPanel"));
    ASSERT_TRUE(Input::TapButton(world(), "RateUsButton"));
    EXPECT_FALSE(Shown("RateUsPanel"));
    EXPECT_TRUE(Data().GameData.RateMeVisited);
    // Comparing with a list of one checks the address and also that it was opened only once. The
    // static_cast is not checked at run time, so the platform in use has to be a DesktopPlatform.
    EXPECT_EQ(static_cast<DesktopPlatform&>(Services::Platform()).Opened(),
              std::vector<std::string>{"https://example.test/quillbrook"});
}

} // namespace
