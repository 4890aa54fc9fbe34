/*
 * Drives the founding of a town through the interface and checks what a player then sees in
 * labels, buildings, camera and townsfolk. The fixture first records how the buildings of a fresh
 * game look, and that record is what a newly founded town is compared with. Tests put the game
 * into a state by writing the data directly and then calling the interface controllers, because
 * the writes alone announce nothing. Several frames are run before most checks on the result.
 */
#include "ui/InterfaceFixture.h"

#include "core/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/RectTransform.h"
#include "generators/GeneratorData.h"
#include "heroes/CharacterTypeData.h"
#include "meta/TownsManager.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIObject.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/main/UIGeneratorObject.h"
#include "ui/menus/UIBackKey.h"
#include "ui/meta/UINewTownPanel.h"

#include <string>
#include <vector>

namespace {

// What a building of the town shows: the model of a tier, or the locked plot.
struct Look {
    bool Unlocked = false;
    int Tier = 0;
    // Memberwise equality lets whole vectors of looks be compared in a single expectation.
    bool operator==(const Look&) const = default;
};

// Founding a new town through the real interface, pressed by name as a player would: the entry in
// the column of shortcuts, the panel, its question, the celebration, and the town drawn again.
class NewTownTest : public InterfaceFixture {
protected:
    // The records are copied here, before a test can touch them: GrowTheTown overwrites Unlocked
    // and CurrentTier, so a copy taken later would describe the grown town.
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
        TakeTodaysGift();
        for (const GeneratorData& record : Data().GeneratorsData) {
            starters.push_back(Look{record.Unlocked, record.CurrentTier});
        }
    }
    TownsManager& Towns() { return Manager<TownsManager>(); }
    // The result tells whether the press got through; a button covered by another panel gives
    // false, which the tests also use as a check.
    bool Tap(const std::string& name) { return Input::TapButton(world(), name); }
    // Returns a copy, so a text read earlier can still be compared after the label has changed.
    std::string Text(const std::string& name) { return Widget<Label>(name).Text; }
    void Refresh() { RunFrames(3, 0.2f); }
    // Clears the experience along with setting the level, then makes the levelled-up call by hand
    // and runs frames so that open panels catch up. It sets the level outright, so it can be
    // called again with the same one.
    void ReachLevel(int level) {
        Data().PlayerData.Level = level;
        Data().PlayerData.Exp = 0.0;
        UIPlayerController::Instance->CallLeveledUp(level);
        Refresh();
    }
    // A town grown past its starters: every building open at a high tier, gold in the bank.
    void GrowTheTown() {
        for (GeneratorData& record : Data().GeneratorsData) {
            record.Unlocked = true;
            record.Active = true;
            // The top tier is the last index: four models give tier 3. The cast comes before the
            // subtraction, so the arithmetic is signed.
            record.CurrentTier = static_cast<int>(record.ObjectModels.size()) - 1;
            record.CurrentLevel = 400;
            // Called after the fields of the record are set, so whoever reacts to it finds the
            // building already open at its high tier.
            UIGeneratorsController::Instance->CallUnlocked(record.ID);
        }
        Manager<EconomyManager>().AddResource(Gold, 1e12);
        Refresh();
    }
    // What the scene draws for each building, read from its models and its locked plot.
    std::vector<Look> Drawn() {
        std::vector<Look> looks;
        for (const GeneratorData& record : Data().GeneratorsData) {
            GameObject& building = Object("Building " + std::to_string(record.ID));
            const auto& models = building.GetComponent<UIGeneratorObject>()->GeneratorLevels;
            // Tier -1 stands for "no model seen yet". An open building that shows no model keeps
            // it, and so cannot equal a record with a real tier.
            Look look{!building.FindChild("Locked Plot")->ActiveSelf(), -1};
            for (std::size_t tier = 0; tier < models.size(); ++tier) {
                if (models[tier]->ActiveSelf()) {
                    // Fails at the second active model: with models 0 and 2 active, the tier is
                    // already 0 when the loop reaches 2.
                    EXPECT_EQ(look.Tier, -1) << record.Name << " shows two models";
                    look.Tier = static_cast<int>(tier);
                }
            }
            if (!look.Unlocked) {
                EXPECT_EQ(look.Tier, -1) << "the locked plot of " << record.Name << " shows a model";
                // A locked plot has no model to read a tier from, so it gets 0, which a locked
                // record must hold too for the comparison with the starters to succeed.
                look.Tier = 0;
            }
            looks.push_back(look);
        }
        return looks;
    }
    // Returns void because a failed ASSERT leaves the function with a plain return. The level is
    // set to exactly the unlock level, so take any snapshot of the level after this call.
    void OpenThePanel() {
        ReachLevel(Towns().NewTownLevel());
        ASSERT_TRUE(Tap("NewTownButton"));
        ASSERT_TRUE(Shown("NewTownPanel"));
    }

    // One entry for each record, in the order of GeneratorsData; Drawn walks the same list, so
    // equal positions mean the same building.
    std::vector<Look> starters;
};

TEST_F(NewTownTest, TheEntryAppearsWithItsMarkerFromTheUnlockLevel) {
    const int unlock = Towns().NewTownLevel();
    ReachLevel(unlock - 1);
    EXPECT_FALSE(Shown("NewTownButton"));
    ReachLevel(unlock);
    ASSERT_TRUE(Shown("NewTownButton"));
    EXPECT_TRUE(Shown("NewTownMarker"));
    EXPECT_EQ(Text("NewTownMarkerCounter"), "!");
    EXPECT_EQ(Text("NewTownButtonLabel"), "New town");
    // Below the other shortcuts, clear of them.
    const Rect entry = Widget<RectTransform>("NewTownButtonEntry").CanvasRect();
    for (const char* other : {"AchivementsButtonEntry", "TimeSkipButtonEntry", "DailyRewardsButtonEntry"}) {
        const Rect rect = Widget<RectTransform>(other).CanvasRect();
        // Y grows downward, so the top of the entry may touch the bottom of the other shortcut but
        // not lie above it.
        EXPECT_GE(entry.Y, rect.Bottom()) << other;
    }
    ASSERT_TRUE(Tap("NewTownButton"));
    EXPECT_TRUE(Shown("NewTownPanel"));
    EXPECT_EQ(UIObject::ActivePanel, &Widget<UINewTownPanel>("NewTownPanel"));
    ASSERT_TRUE(Tap("NewTownPanelClose"));
    EXPECT_FALSE(Shown("NewTownPanel"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
}

TEST_F(NewTownTest, ThePanelShowsTheBonusNowAfterFoundingNowAndOneLevelLater) {
    // A player in a second town, three levels past the unlock: three different figures.
    Data().NewTownData.TownsFounded = 1;
    Data().NewTownData.TownBonus = 1.25;
    const int level = Towns().NewTownLevel() + 3;
    ReachLevel(level);
    ASSERT_TRUE(Tap("NewTownButton"));
    ASSERT_TRUE(Shown("NewTownPanel"));
    // The stored bonus is what is added to the plain rate of 1: 1 + 1.25 reads as 2.25.
    EXPECT_EQ(Text("NewTownBonusNow"), "\u00D72.25");
    EXPECT_EQ(Text("NewTownBonusFoundedNow"), UINewTownPanel::BonusText(Towns().BonusIfFoundedNow()));
    EXPECT_EQ(Text("NewTownBonusAtNextLevel"),
              UINewTownPanel::BonusText(Towns().BonusIfFoundedAtNextLevel()));
    EXPECT_EQ(Text("NewTownBonusAtNextLevelCaption"), "Found at level " + std::to_string(level + 1));
    EXPECT_LT(Towns().TownBonus(), Towns().BonusIfFoundedNow());
    EXPECT_LT(Towns().BonusIfFoundedNow(), Towns().BonusIfFoundedAtNextLevel());
    // The values were compared above; the texts are compared as well because rounding could make
    // two different values read the same.
    EXPECT_NE(Text("NewTownBonusFoundedNow"), Text("NewTownBonusAtNextLevel"));
    EXPECT_EQ(Text("NewTownFoundButtonLabel"), "FOUND A NEW TOWN");
    EXPECT_TRUE(Widget<Button>("NewTownFoundButton").Interactable);
    EXPECT_NE(Text("NewTownResetText").find("buildings"), std::string::npos);
    EXPECT_NE(Text("NewTownKeptText").find("gems"), std::string::npos);

    // The figures follow the level while the panel is open.
    ReachLevel(level + 1);
    EXPECT_EQ(Text("NewTownBonusFoundedNow"), UINewTownPanel::BonusText(Towns().BonusIfFoundedNow()));
    EXPECT_EQ(Text("NewTownBonusAtNextLevelCaption"), "Found at level " + std::to_string(level + 2));
    // At the last level waiting brings nothing more, and the row says so with the same figure.
    ReachLevel(UIPlayerController::Instance->GetMaxLevel());
    EXPECT_EQ(Text("NewTownBonusAtNextLevelCaption"),
              "Found at level " + std::to_string(UIPlayerController::Instance->GetMaxLevel()));
    EXPECT_EQ(Text("NewTownBonusAtNextLevel"), Text("NewTownBonusFoundedNow"));
}

TEST_F(NewTownTest, ALevelOfWaitingShowsInTheFiguresHoweverLargeTheBonus) {
    // Many towns on, a level adds a few hundredths to a bonus of tens or a hundred: the two rows
    // read apart, with as many decimals each, trailing zeros kept.
    const int level = Towns().NewTownLevel() + 3;
    for (const double bonus : {1.25, 13.18, 41.3, 127.9}) {
        Data().NewTownData.TownsFounded = 5;
        Data().NewTownData.TownBonus = bonus;
        ReachLevel(level);
        ASSERT_TRUE(Tap("NewTownButton"));
        const std::string now = Text("NewTownBonusFoundedNow");
        const std::string later = Text("NewTownBonusAtNextLevel");
        EXPECT_NE(now, later) << bonus;
        // Becomes true only if a single count of decimals, 0, 1 or 2, reproduces both texts. One
        // text matching at one decimal and the other only at two leaves it false.
        bool alike = false;
        for (int decimals = 0; decimals <= 2; ++decimals) {
            alike =
                alike || (now == UINewTownPanel::BonusText(Towns().BonusIfFoundedNow(), decimals) &&
                          later == UINewTownPanel::BonusText(Towns().BonusIfFoundedAtNextLevel(), decimals));
        }
        EXPECT_TRUE(alike) << bonus << ": " << now << " and " << later;
        // The panel has to be closed before the next round, which opens it again from the
        // shortcut.
        ASSERT_TRUE(Tap("NewTownPanelClose"));
    }
}

TEST_F(NewTownTest, BonusesReadAsTheMultiplierOfAllGold) {
    // The text shows 1 + bonus, with fewer decimals as it grows: 1.1234 reads 1.12, 13.54 reads
    // 13.5 and 100.99 reads 101. Zeros at the end are dropped, so 9.996 rounds up to a plain 10
    // and 3.0004 reads 3.
    const struct {
        double Bonus;
        const char* Text;
    } cases[] = {{0.0, "\u00D71"},    {0.5, "\u00D71.5"},    {1.05, "\u00D72.05"}, {0.1234, "\u00D71.12"},
                 {8.996, "\u00D710"}, {12.54, "\u00D713.5"}, {99.99, "\u00D7101"}, {2.0004, "\u00D73"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UINewTownPanel::BonusText(c.Bonus), c.Text) << c.Bonus;
    }
}

TEST_F(NewTownTest, NotYetChangesNothingAndTheBackKeyAnswersItToo) {
    GrowTheTown();
    OpenThePanel();
    // Taken after the panel is opened, since opening it sets the level; from here on, nothing may
    // differ.
    const std::vector<Look> grown = Drawn();
    const int level = Data().PlayerData.Level;
    const double gold = Manager<EconomyManager>().Resource(Gold);
    ASSERT_TRUE(Tap("NewTownFoundButton"));
    ASSERT_TRUE(Shown("NewTownConfirm"));
    EXPECT_NE(Text("NewTownConfirmText").find(Text("NewTownBonusFoundedNow")), std::string::npos)
        << "the question names the bonus it brings";
    EXPECT_FALSE(Tap("NewTownPanelClose")) << "the question covers the panel";
    ASSERT_TRUE(Tap("NewTownConfirmCancel"));
    EXPECT_FALSE(Shown("NewTownConfirm"));
    EXPECT_TRUE(Shown("NewTownPanel")) << "back on the panel, to think it over";

    ASSERT_TRUE(Tap("NewTownFoundButton"));
    // Each press of the back key closes one layer: first the question, then the panel beneath it.
    Widget<UIBackKey>(UIBackKey::ObjectName).GoBack();
    EXPECT_FALSE(Shown("NewTownConfirm"));
    EXPECT_TRUE(Shown("NewTownPanel"));
    Widget<UIBackKey>(UIBackKey::ObjectName).GoBack();
    EXPECT_FALSE(Shown("NewTownPanel"));

    Refresh();
    EXPECT_EQ(Towns().TownsFounded(), 0);
    EXPECT_EQ(Data().PlayerData.Level, level);
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gold), gold);
    EXPECT_EQ(Drawn(), grown);
    EXPECT_FALSE(Shown("NewTownCelebration"));
    EXPECT_FALSE(Shown("TownBonusPill"));
}

TEST_F(NewTownTest, FoundingCelebratesAndTheTownStartsAgainWithItsBonusInTheTopBar) {
    GrowTheTown();
    OpenThePanel();
    // Without this difference, the later comparison with the starters would pass even if founding
    // redrew nothing.
    ASSERT_NE(Drawn(), starters);
    // Read before founding, which lowers the level this figure depends on.
    const double bonus = Towns().BonusIfFoundedNow();
    auto& particles =
        *Object("Building 1").FindChild("Upgrade Finished Particles")->GetComponent<ParticleEffect>();
    // The count so far is the baseline, so that only a burst caused by the founding is measured.
    const int bursts = particles.PlayCount();
    ASSERT_TRUE(Tap("NewTownFoundButton"));
    ASSERT_TRUE(Tap("NewTownConfirmButton"));

    EXPECT_EQ(Towns().TownsFounded(), 1);
    EXPECT_DOUBLE_EQ(Towns().TownBonus(), bonus);
    EXPECT_FALSE(Shown("NewTownPanel"));
    ASSERT_TRUE(Shown("NewTownCelebration"));
    EXPECT_EQ(Text("NewTownCelebrationCardTitle"), "A NEW TOWN!");
    EXPECT_NE(Text("NewTownCelebrationText").find(UINewTownPanel::BonusText(bonus)), std::string::npos);
    // The town is drawn again at once, as a new game shows it; the starters burst into life once
    // the celebration leaves them in sight.
    EXPECT_EQ(Drawn(), starters);
    Refresh();
    EXPECT_EQ(particles.PlayCount(), bursts);

    ASSERT_TRUE(Tap("NewTownCelebrationButton"));
    EXPECT_FALSE(Shown("NewTownCelebration"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    Refresh();
    EXPECT_EQ(Drawn(), starters);
    EXPECT_EQ(particles.PlayCount(), bursts + 1);
    // The count is absolute, so the unlock call in GrowTheTown must not have played this effect
    // either.
    EXPECT_EQ(Object("Building 2")
                  .FindChild("Upgrade Finished Particles")
                  ->GetComponent<ParticleEffect>()
                  ->PlayCount(),
              0)
        << "a locked plot stays quiet";
    EXPECT_FALSE(Shown("NewTownButton")) << "the new town starts below the unlock level";
    ASSERT_TRUE(Shown("TownBonusPill"));
    EXPECT_EQ(Text("TownBonusText"), UINewTownPanel::BonusText(bonus));
    // The experience bar makes room for the bonus beside the rate.
    const Rect rate = Widget<RectTransform>("ResourcesPerSecondText").CanvasRect();
    const Rect pill = Widget<RectTransform>("TownBonusPill").CanvasRect();
    const Rect bar = Widget<RectTransform>("LevelUpSlider").CanvasRect();
    // From left to right come the rate, the pill and the bar; edges may touch but not overlap.
    EXPECT_GE(pill.X, rate.Right());
    EXPECT_GE(bar.X, pill.Right());
}

TEST_F(NewTownTest, TheCameraGlidesBackOverTheStartersAndTheTownsfolkFollowTheLevel) {
    GrowTheTown();
    OpenThePanel();
    GameObject& rig = Object("CameraRig");
    // A copy, not a reference, which would move along with the rig.
    const Vector3 home = rig.transform().Position;
    // The player had looked up the valley.
    Object("CameraDestination").transform().Position.Z = home.Z + 1.0f;
    // Only the destination was moved; one second of frames lets the rig follow it, and the next
    // check asks for more than half the way.
    RunFrames(10, 0.1f);
    ASSERT_GT(rig.transform().Position.Z, home.Z + 0.5f);
    // Walks the displayers from 0 and stops at the first one not shown, so their numbers must have
    // no gaps. With displayers 0 to 3 shown and figures on 0 and 2, the result is 2.
    const auto figuresShown = [&] {
        int shown = 0;
        for (int id = 0; Shown("CharacterDisplayer " + std::to_string(id)); ++id) {
            shown += Shown("Character Figure " + std::to_string(id)) ? 1 : 0;
        }
        return shown;
    };
    // Every friend won, for the level alone to decide.
    for (CharacterTypeData& character : Data().CharacterTypesData) {
        character.Unlocked = true;
    }
    UICharactersController::Instance->CallCharacterUnlocked();
    const int grownFolk = figuresShown();
    ASSERT_GT(grownFolk, 1);
    ASSERT_TRUE(Tap("NewTownFoundButton"));
    ASSERT_TRUE(Tap("NewTownConfirmButton"));
    // The celebration is still open here, so the glide and the smaller crowd must not wait for it
    // to be closed.
    RunFrames(10, 0.1f);
    EXPECT_NEAR(rig.transform().Position.Z, home.Z, 0.01f);
    EXPECT_NEAR(rig.transform().Position.X, home.X, 0.01f);
    // Friends join the town as it grows, from their own level, in the new town as in the first.
    EXPECT_LT(figuresShown(), grownFolk);
}

TEST_F(NewTownTest, ATownFoundedBehindAnOpenPanelStillCelebratesOverIt) {
    GrowTheTown();
    ReachLevel(Towns().NewTownLevel());
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    ASSERT_TRUE(Shown("GeneratorPanel"));
    // Calls the manager directly, as the route through the shortcut would open its own panel
    // instead. No frame runs before the checks, so the panels must have changed places by the time
    // the call returns.
    Towns().FoundNewTown();
    EXPECT_TRUE(Shown("NewTownCelebration"));
    EXPECT_FALSE(Shown("GeneratorPanel"));
    ASSERT_TRUE(Tap("NewTownCelebrationButton"));
    // Closing the celebration must not bring the building's panel back.
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    EXPECT_EQ(Drawn(), starters);
}

} // namespace
