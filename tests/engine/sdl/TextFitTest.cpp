/*
 * Opens the game's views and draws them offscreen to check where their text lands. A table gives,
 * for each view, a lambda that drives the running game to it and the object that must then be
 * shown; the fixture holds the steps those lambdas share. The main test starts a game for each
 * view, opens it and passes the texts the renderer recorded to Misfits, which returns a message
 * for each one that breaks a rule. A second suite draws single labels in small worlds of their
 * own. Recording has to be switched on before drawing, because both suites read the texts back
 * from the renderer afterwards.
 */
#include "core/StoriesDataProvider.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "generators/GeneratorData.h"
#include "heroes/HeroData.h"
#include "heroes/QuestsManager.h"
#include "meta/StoryData.h"
#include "meta/TownsManager.h"
#include "rewards/IAPStore.h"
#include "support/ScopedEnvironment.h"
#include "ui/InterfaceFixture.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIStyle.h"
#include "ui/menus/UIBackKey.h"
#include "ui/meta/UIExtraCashPanel.h"
#include "ui/rewards/UIPromoPanel.h"
#include "ui/rewards/UIRateUsPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The building that makes bolts.
constexpr int Workshop = 9;
// The largest amount the top bar shows: "999.9i".
constexpr double LargestAmount = 999.9e27;

// Every panel and view of the game, opened as a player opens them, in a new game and in a late
// one, drawn offscreen at both window sizes: every text must be drawn inside the box it was given,
// and the top bar's numbers must keep clear of each other and of its buttons.
class TextFitTest : public InterfaceFixture {
protected:
    // As a member it is constructed before SetUp runs and outlives the renderers that the test
    // body creates.
    OffscreenSdl offscreen;

    void SetUp() override { InterfaceFixture::SetUp(); }

public:
    using GameFixture::Data;
    using GameFixture::Manager;
    using GameFixture::RunFrames;
    using InterfaceFixture::world;
    // Four frames of 0.2 make 0.8 of game time, which the helpers below let pass after each input
    // so that the next one meets the interface in its new state.
    void Settle() { RunFrames(4, 0.2f); }
    // A refused tap is recorded but does not stop the test, so a broken step shows up here first
    // and usually again when the view turns out not to be open.
    void Tap(const std::string& name) {
        EXPECT_TRUE(Input::TapButton(world(), name)) << name;
        Settle();
    }
    // For a button inside a view that may need scrolling to: pressed by name.
    void Press(const std::string& name) {
        EXPECT_TRUE(Input::PressButton(world(), name)) << name;
        Settle();
    }
    void TapScene(const std::string& name) {
        EXPECT_TRUE(Input::TapSceneObject(world(), name)) << name;
        Settle();
    }
    // T has to be a component of the object called name, as the result of GetComponent is
    // dereferenced at once.
    template <class T> void OpenHidden(const std::string& name) {
        Object(name).GetComponent<T>()->OpenPanel();
        Settle();
    }
    // Changes only the flags and runs no frames. The Story view runs ten frames after it, and the
    // dialog has to come up by itself within those.
    void TellTheStories() {
        for (StoryData& story : world().Find("Startup")->GetComponent<StoriesDataProvider>()->StoriesData) {
            story.Finished = false;
        }
    }
    UIManager& Root() { return Widget<UIManager>(UIManager::ObjectName); }
    // Needs at least one generator record, since front() on an empty list is undefined.
    int FirstBuilding() { return Data().GeneratorsData.front().ID; }

    // Shown is asked again for each card after the one before has settled. Cards that are not up
    // are skipped without a failure, which lets MakeLate call this for whichever panel happens to
    // be open.
    void TurnTheCards() {
        for (int i = 0; i < 3; ++i) {
            if (Shown("Card " + std::to_string(i))) {
                Input::TapButton(world(), "Card " + std::to_string(i));
                Settle();
            }
        }
    }
    // What the harbour's and the heroes' views need to be reached at all: two boats and a few
    // heroes.
    void OpenTheHarbourAndHeroes() {
        // Runs before the view's own steps in both kinds of game. In a late one MakeLate has
        // already gone through the units and heroes, so these unlocks must stand being repeated.
        Manager<QuestsManager>().GetQuestUnitData(1)->Unlocked = true;
        Manager<QuestsManager>().GetQuestUnitData(2)->Unlocked = true;
        for (int id : {0, 1, 2, 5}) {
            UIHeroesController::Instance->UnlockHero(id);
        }
        Settle();
    }
    // A game long played: every building up at a high level and tier, the largest balances, a
    // full harbour and heroes' roster, chests waiting.
    void GrowEveryBuilding() {
        for (GeneratorData& record : Data().GeneratorsData) {
            record.Unlocked = true;
            record.Active = true;
            // The tier is one less than the number of models, but at least 1: five models give 4,
            // one gives 1. The size is cast before the subtraction, so an empty list gives -1 and
            // then 1 instead of wrapping round to a huge unsigned number.
            record.CurrentTier = std::max(1, static_cast<int>(record.ObjectModels.size()) - 1);
            record.CurrentLevel = 900;
            // Called after the fields are set, so that whatever answers the unlock finds the final
            // level and tier.
            UIGeneratorsController::Instance->CallUnlocked(record.ID);
        }
    }
    // A new town founded from the level it is offered at, its celebration seen.
    void FoundANewTown() {
        // Only ever raises the level, so a game already past the threshold keeps its own.
        Data().PlayerData.Level = std::max(Data().PlayerData.Level, Manager<TownsManager>().NewTownLevel());
        Settle();
        // Each button sits on what the one before opened: the panel, then the question, then the
        // celebration. The celebration is still open at the end, so the NewTownFounded view has to
        // dismiss it with a tap of its own.
        Tap("NewTownButton");
        Tap("NewTownFoundButton");
        Tap("NewTownConfirmButton");
    }
    void MakeLate() {
        Data().PlayerData.Level = 100;
        // The test has already taken the gift once; this second call comes after the level has
        // been raised to 100, in case the higher level brings the gift up again.
        TakeTodaysGift();
        GrowEveryBuilding();
        auto& economy = Manager<EconomyManager>();
        // Adds to what the balance already holds. Doubles near 1e30 lie about 1.4e14 apart, so a
        // small opening balance is lost in the rounding and the total stays at the largest amount.
        economy.AddResource(Gold, LargestAmount);
        economy.AddResource(Gems, 99999.0);
        economy.AddResource(Bolt, LargestAmount);
        // The list is walked as const, so each unit is fetched again by its ID to be changed.
        for (const QuestUnitData& unit : Manager<QuestsManager>().QuestUnits()) {
            Manager<QuestsManager>().GetQuestUnitData(unit.ID)->Unlocked = true;
        }
        for (const HeroData& hero : UIHeroesController::Instance->GetHeroesData()) {
            UIHeroesController::Instance->UnlockHero(hero.ID);
        }
        for (int chest = 0; chest < 3; ++chest) {
            for (int i = 0; i < 12; ++i) {
                Manager<IAPStore>().AddChests(chest);
            }
        }
        // The time away of a changed town greets the player first, with cards of its own.
        for (int i = 0; i < 4 && UIObject::ActivePanel != nullptr; ++i) {
            // The cards are turned and given three seconds, 15 frames of 0.2, before the back key
            // is used. The loop ends as soon as no panel is active and gives up after four, so a
            // panel that refuses to close cannot hang the test.
            TurnTheCards();
            RunFrames(15, 0.2f);
            Widget<UIBackKey>(UIBackKey::ObjectName).GoBack();
        }
        Settle();
        // The rate follows the buildings; its longest form is drawn as the balances are.
        Widget<Label>("ResourcesPerSecondText").Text = TextFormatter::ToCurrency(LargestAmount) + "/s";
    }
};

// Name goes into the failure trace and into the picture's file name, so it has to be unique and
// fit for a file name. Open is handed the fixture itself, which is why the fixture's helpers are
// public and the inherited ones are exposed again with using.
struct View {
    const char* Name;
    // Opens the view in a game past its loading screen.
    std::function<void(TextFitTest&)> Open;
    // Shown once it is open.
    const char* Shown;
};

// Walks up the parents and puts each name in front, so Amount under Bar under Canvas gives
// Canvas/Bar/Amount. Misfits relies on this form when it looks for TopPanel/ in the path and tests
// how it ends.
std::string Path(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        path = node->Name() + "/" + path;
    }
    return path;
}

std::string Describe(const SDL_FRect& box) {
    std::ostringstream out;
    out << "[" << box.x << ", " << box.y << ", " << box.w << " x " << box.h << "]";
    return out.str();
}

bool Within(const SDL_FRect& inner, const SDL_FRect& outer) {
    // Allows one pixel on each side for rounding: a box from 10 to 110 accepts letters reaching
    // from 9 to 111.
    constexpr float Slack = 1.0f;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.w <= outer.x + outer.w + Slack && inner.y + inner.h <= outer.y + outer.h + Slack;
}

// The comparisons include equality, so rects that merely share an edge count as touching: one
// ending at 50 touches one starting at 50, but not one starting at 50.5. Unlike Within it has no
// slack, so neighbours need a real gap.
bool Touch(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Turns canvas units into the pixels the drawn texts are measured in: at scale 0.5 a rect at 200
// with width 100 lands at 100 with width 50. One scale serves both axes because both window sizes
// are 9 by 16.
SDL_FRect Pixels(const Rect& rect, float scale) {
    return SDL_FRect{rect.X * scale, rect.Y * scale, rect.Width * scale, rect.Height * scale};
}

// The table is built once, at the first call, and outlives the games it is used on. The lambdas
// therefore capture nothing and reach the game through the fixture or the current instances when
// they run; a captured reference would dangle once the next game starts.
const std::vector<View>& Views() {
    static const std::vector<View> views = {
        {"Town", [](TextFitTest&) {}, "TopPanel"},
        {"Building", [](TextFitTest& t) { t.Root().OpenGeneratorPanel(t.FirstBuilding()); },
         "GeneratorPanel"},
        {"BuildingUpgrade",
         [](TextFitTest& t) {
             // This flag decides which panel answers: the same call without it is expected to show
             // GeneratorPanel in the view above.
             UIGeneratorsController::Instance->GetDataForID(t.FirstBuilding())->BeingUpgraded = true;
             t.Root().OpenGeneratorPanel(t.FirstBuilding());
         },
         "UpgradingGeneratorPanel"},
        {"Workshop",
         [](TextFitTest& t) {
             // The bolts' building, with bolts stored.
             GeneratorData& workshop = *UIGeneratorsController::Instance->GetDataForID(Workshop);
             workshop.Unlocked = true;
             // A new game gets level 1, while a late one keeps its 900.
             workshop.CurrentLevel = std::max(workshop.CurrentLevel, 1);
             // Time has to pass before the panel opens, so that the building has been running when
             // it is drawn.
             t.Settle();
             t.Root().OpenGeneratorPanel(workshop.ID);
         },
         "GeneratorPanel"},
        {"Story",
         [](TextFitTest& t) {
             t.TellTheStories();
             t.RunFrames(10, 0.2f);
         },
         "DialogPanel"},
        {"LevelUp",
         [](TextFitTest& t) {
             auto& player = t.Manager<PlayerManager>();
             // The amount is asked for at this moment, so it suits the level of a new game and of
             // a late one alike.
             player.AddExperience(player.GetExperienceForLevelUp());
             t.Settle();
         },
         "LevelUpPanel"},
        {"DailyGifts",
         [](TextFitTest& t) {
             // The test took the day's gift right after loading. Resetting the time of collection
             // undoes that, and with a level of at least 3 the panel is expected to open by itself
             // while the game settles.
             t.Data().GameData.LastDailyRewardCollectedTimestamp = JsonDateTime{};
             t.Data().PlayerData.Level = std::max(3, t.Data().PlayerData.Level);
             t.Settle();
         },
         "DailyRewardsPanel"},
        {"Achievements", [](TextFitTest& t) { t.Tap("AchivementsButton"); }, "AchivementsPanel"},
        {"TimeSkip", [](TextFitTest& t) { t.Tap("TimeSkipButton"); }, "TimeSkipPanel"},
        {"Shop", [](TextFitTest& t) { t.Tap("ShopButton"); }, "ShopPanel"},
        // The pop-ups their own rules open, opened as those rules do.
        {"Promo", [](TextFitTest& t) { t.OpenHidden<UIPromoPanel>("PromoPanel"); }, "PromoPanel"},
        {"RateUs", [](TextFitTest& t) { t.OpenHidden<UIRateUsPanel>("RateUsPanel"); }, "RateUsPanel"},
        {"WelcomeBack", [](TextFitTest& t) { t.OpenHidden<UIExtraCashPanel>("ExtraCashPanel"); },
         "ExtraCashPanel"},
        {"Harbour", [](TextFitTest& t) { t.TapScene("Pier"); }, "QuestsPanel"},
        {"QuestChoice",
         [](TextFitTest& t) {
             t.TapScene("Pier");
             t.Tap("Quest Unit 0 Send");
         },
         "QuestsPanel"},
        {"QuestReward",
         [](TextFitTest& t) {
             auto& quests = t.Manager<QuestsManager>();
             // What is started here under the number 1 is collected below through the button
             // numbered 0, so the buttons do not use the unit's own number.
             quests.StartQuest(1, 1);
             // Adds exactly the ticks still missing, which finishes the quest without running
             // frames for its whole length. It has to happen before the pier is tapped, so that
             // the panel opens with the Collect button ready.
             quests.AddTicksToAllQuests(quests.TicksLeftToFinish(1));
             t.TapScene("Pier");
             t.Tap("Quest Unit 0 Collect");
         },
         "QuestsPanel"},
        {"Chests", [](TextFitTest& t) { t.Tap("ChestsButton"); }, "ChestPanel"},
        {"Cards",
         [](TextFitTest& t) {
             // A new game need not own a chest of this kind, so one is added before its button is
             // tapped.
             t.Manager<IAPStore>().AddChests(0);
             t.Tap("ChestsButton");
             t.Tap("OpenChestButton 0");
             t.Tap("ChestModel 0");
             t.TurnTheCards();
             // Four seconds for the turned cards to come to rest, so that the texts on them are
             // drawn in their final place.
             t.RunFrames(20, 0.2f);
         },
         "CardsPanel"},
        {"Heroes", [](TextFitTest& t) { t.Tap("HeroesButton"); }, "HeroesPanel"},
        {"HeroTeam",
         [](TextFitTest& t) {
             t.Tap("HeroesButton");
             t.Press("TeamListBox2");
         },
         "HeroTeamPanel"},
        {"Adventure",
         [](TextFitTest& t) {
             t.Tap("HeroesButton");
             t.Press("SendTeamButton");
             // Ten seconds of travel, 40 frames of 0.25, so the panel is drawn with the adventure
             // under way and not at its very start.
             t.RunFrames(40, 0.25f);
         },
         "AdventurePanel"},
        {"AdventureOutcome",
         [](TextFitTest& t) {
             // Set before the team leaves, so that the adventure starts out with this difficulty.
             UIHeroesController::Instance->GetAdventureData(1)->AdventureDifficulty = 1000;
             t.Tap("HeroesButton");
             t.Press("SendTeamButton");
             // Puts the elapsed time far past the end, so the next frames finish the adventure.
             // The team has to be sent first, as CurrentAdventure is dereferenced here.
             UIHeroesController::Instance->CurrentAdventure()->CurrentAdventureTime = 100000;
             t.Settle();
         },
         "ClaimRewardPanel"},
        {"AdventureRewards",
         [](TextFitTest& t) {
             t.Tap("HeroesButton");
             t.Press("SendTeamButton");
             UIHeroesController::Instance->CurrentAdventure()->CurrentAdventureTime = 100000;
             t.Settle();
             t.Press("ClaimAdventureRewardButton");
             t.RunFrames(10, 0.2f);
         },
         "HeroRewardsPanel"},
        {"HeroRecruit",
         [](TextFitTest& t) {
             t.Tap("HeroesButton");
             t.Press("HeroesRecruitButton");
         },
         "HeroesPanel"},
        {"HeroTraining",
         [](TextFitTest& t) {
             t.Tap("HeroesButton");
             t.Press("HeroesTrainingButton");
             t.Press("UpgradeListBox1");
         },
         "HeroUpgradePanel"},
        {"Friends", [](TextFitTest& t) { t.Tap("CharactersButton"); }, "CharactersPanel"},
        {"Upgrades", [](TextFitTest& t) { t.Tap("UpgradesButton"); }, "UpgradesPanel"},
        {"Settings", [](TextFitTest& t) { t.Tap("SettingsButton"); }, "MenuPanel"},
        {"NewTown",
         [](TextFitTest& t) {
             t.Data().PlayerData.Level =
                 std::max(t.Data().PlayerData.Level, t.Manager<TownsManager>().NewTownLevel());
             // Frames have to run with the new level before the button is tapped, giving the
             // interface time to offer it.
             t.Settle();
             t.Tap("NewTownButton");
         },
         "NewTownPanel"},
        {"NewTownManyTownsOn",
         [](TextFitTest& t) {
             // The widest figures: a bonus past a hundred, with the decimals of a level's wait.
             t.Data().NewTownData.TownsFounded = 90;
             t.Data().NewTownData.TownBonus = 127.9;
             // Assigned outright, unlike in the view above, so a late game's level 100 gives way
             // and both kinds of game stand three levels past the requirement. TownsFounded is set
             // first so that the requirement is asked for with the 90 towns already counted.
             t.Data().PlayerData.Level = t.Manager<TownsManager>().NewTownLevel() + 3;
             t.Settle();
             t.Tap("NewTownButton");
         },
         "NewTownPanel"},
        {"NewTownQuestion",
         [](TextFitTest& t) {
             t.Data().PlayerData.Level = t.Manager<PlayerManager>().MaxLevel();
             t.Settle();
             t.Tap("NewTownButton");
             t.Tap("NewTownFoundButton");
         },
         "NewTownConfirm"},
        {"NewTownCelebration", [](TextFitTest& t) { t.FoundANewTown(); }, "NewTownCelebration"},
        {"NewTownFounded",
         [](TextFitTest& t) {
             // Many towns on, with the town grown again: the longest bonus beside a long rate.
             t.FoundANewTown();
             t.Tap("NewTownCelebrationButton");
             // Written after the founding, which could otherwise replace it with the bonus the new
             // town really earns.
             t.Data().NewTownData.TownBonus = 99.99;
             t.GrowEveryBuilding();
         },
         "TownBonusPill"},
    };
    return views;
}

// The failures of one drawing, each naming the text.
std::vector<std::string> Misfits(World& world, const WorldRenderer& renderer, float scale) {
    // Failures are gathered and not asserted, so one drawing reports them all and the caller can
    // add the window size to each.
    std::vector<std::string> misfits;
    std::vector<SDL_FRect> numbers;
    for (const WorldRenderer::DrawnText& text : renderer.DrawnTexts()) {
        if (!text.Visible) {
            continue;
        }
        // Source points at the label in the world that was drawn, so the world must not change
        // between the drawing and this call.
        const std::string name = Path(text.Source->gameObject());
        if (!Within(text.Letters, text.Box)) {
            misfits.push_back(name + " \"" + text.Text + "\" drawn at " + Describe(text.Letters) +
                              " outside its box " + Describe(text.Box));
        }
        if (!text.WordsWhole) {
            misfits.push_back(name + " \"" + text.Text + "\" breaks a word across lines");
        }
        // Picks the top bar's numbers by path: the object must lie below TopPanel and its name
        // must end in one of these three ways. A new number whose name ends differently would
        // escape the checks below.
        if (name.find("TopPanel/") != std::string::npos &&
            (name.ends_with("Value") || name.ends_with("ResourcesPerSecondText") ||
             name.ends_with("TownBonusText"))) {
            numbers.push_back(text.Letters);
            // A shortened text fits its box and would pass the checks above, so the drawn text is
            // compared with the label's own. Shrinking is allowed for these numbers, losing digits
            // is not.
            if (text.Text != text.Source->Text) {
                misfits.push_back(name + " \"" + text.Source->Text + "\" is cut to \"" + text.Text + "\"");
            }
            for (const char* button : {"ShopButton", "ShowPromoPanelButton", "LevelBadge"}) {
                const GameObject* object = world.Find(button);
                // A button that is missing or hidden in this view is no obstacle. The others are
                // converted from canvas units to pixels first, because the letters are already in
                // pixels.
                if (object != nullptr && object->ActiveInHierarchy() &&
                    Touch(text.Letters, Pixels(object->GetComponent<RectTransform>()->CanvasRect(), scale))) {
                    misfits.push_back(name + " \"" + text.Text + "\" touches " + button);
                }
            }
        }
    }
    // Starting the second index one past the first compares each pair once, three numbers giving
    // three comparisons, and never a number with itself, which would always touch.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            if (Touch(numbers[i], numbers[j])) {
                misfits.push_back("two of the top bar's numbers touch: " + Describe(numbers[i]) + " and " +
                                  Describe(numbers[j]));
            }
        }
    }
    return misfits;
}

// The interface is started once for each view and kind of game, and the opened view is then drawn
// at both sizes from the same state.
TEST_F(TextFitTest, EveryTextStaysInsideItsBoxOnEveryPanelAtBothSizes) {
    struct Size {
        int Width;
        int Height;
    };
    const Size sizes[] = {{540, 960}, {720, 1280}};
    for (const bool late : {false, true}) {
        for (const View& view : Views()) {
            SCOPED_TRACE(std::string(view.Name) + (late ? " in a late game" : " in a new game"));
            // Each view from a game of its own, not from the save the one before left.
            GameOptions options;
            options.AlwaysNewGame = true;
            StartInterface(options);
            SkipLoading();
            // Taken before anything else, so that the gift's own panel does not lie over the view
            // to be opened.
            TakeTodaysGift();
            if (late) {
                MakeLate();
            }
            OpenTheHarbourAndHeroes();
            view.Open(*this);
            Settle();
            if (!Shown(view.Shown)) {
                // Reports which panel was in the way, if any, and moves on, so one view that fails
                // to open does not keep the rest from being checked.
                ADD_FAILURE() << view.Shown << " did not open"
                              << (UIObject::ActivePanel != nullptr
                                      ? " under " + UIObject::ActivePanel->gameObject().Name()
                                      : std::string());
                continue;
            }
            for (const Size& size : sizes) {
                OffscreenRenderer renderer(size.Width, size.Height);
                // Ends the whole test, since without a renderer no later view could be drawn
                // either.
                ASSERT_TRUE(renderer.Ok()) << renderer.Error();
                renderer.Renderer().RecordTexts(true);
                // Pictures are rasterised a few a frame; the texts are all drawn from the first.
                renderer.Render(world());
                // Pictures are written only when the variable is set. With it set to shots, the
                // late Shop at the smaller size goes to shots/Shop-late-540.png.
                if (const char* folder = std::getenv("QB_SHOT_DIR")) {
                    renderer.SavePng(std::string(folder) + "/" + view.Name + (late ? "-late-" : "-new-") +
                                     std::to_string(size.Width) + ".png");
                }
                // The canvas is 1080 units wide, so the two widths give scales of 0.5 and about
                // 0.67.
                const float scale = static_cast<float>(size.Width) / 1080.0f;
                for (const std::string& misfit : Misfits(world(), renderer.Renderer(), scale)) {
                    ADD_FAILURE() << size.Width << " x " << size.Height << ": " << misfit;
                }
            }
        }
    }
}

} // namespace

namespace {

// The renderer's own fitting, on single labels: a paragraph shrinks until no word breaks across
// lines, a line shrinks and then is cut with an ellipsis, and every text stays in its box.
TEST(TextFitRenderTest, TextsShrinkThenCutAndKeepTheirWordsWhole) {
    // Declared outside the loop so that it outlives each renderer made inside it.
    const OffscreenSdl offscreen;
    // Wrap tells a paragraph from a single line, and Cut whether the text is expected to lose its
    // end.
    struct Case {
        const char* Text;
        Rect Box;
        bool Wrap;
        bool Cut;
        bool Bold = false;
    };
    const Case cases[] = {
        // A reward card's hero name on two lines: the long surname must not be broken.
        {"Tansy Sparkwhistle", Rect{0, 0, 220, 88}, true, false},
        // A building's large store beside its collect button.
        {"Stored bolts: 999.9i / 999.9i", Rect{0, 0, 368, 112}, true, false},
        // The longest speaker on the story's nameplate.
        {"Wren the Postmistress", Rect{0, 0, 452, 84}, false, false, true},
        {"A name far too long for the small pill it is written on", Rect{0, 0, 300, 60}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // A world for each case keeps exactly one text in the drawing, which the count below
        // depends on.
        World world;
        GameObject& canvas = world.CreateGameObject(Canvas::ObjectName);
        canvas.AddComponent<Canvas>();
        GameObject& object = world.CreateGameObject("Text", &canvas);
        object.AddComponent<RectTransform>(c.Box);
        auto& label = object.AddComponent<Label>(c.Text, UIStyle::CaptionSize);
        label.ShrinkToFit = true;
        label.Wrap = c.Wrap;
        label.Bold = c.Bold;
        world.Step(0.0f);
        // At 540 pixels the canvas is halved, so the first box of 220 by 88 units leaves 110 by 44
        // pixels for the letters.
        OffscreenRenderer renderer(540, 960);
        ASSERT_TRUE(renderer.Ok()) << renderer.Error();
        renderer.Renderer().RecordTexts(true);
        renderer.Render(world);
        // Has to stop the test on failure, because front() below needs an element.
        ASSERT_EQ(renderer.Renderer().DrawnTexts().size(), 1u);
        const WorldRenderer::DrawnText& drawn = renderer.Renderer().DrawnTexts().front();
        EXPECT_TRUE(Within(drawn.Letters, drawn.Box))
            << Describe(drawn.Letters) << " in " << Describe(drawn.Box);
        EXPECT_TRUE(drawn.WordsWhole);
        // Checks both directions: a text expected to stay whole must be drawn unchanged, and one
        // expected to be cut must really differ.
        EXPECT_EQ(drawn.Text != c.Text, c.Cut) << drawn.Text;
        if (c.Cut) {
            // The ellipsis is the single character, not three full stops.
            EXPECT_TRUE(drawn.Text.ends_with("\u2026")) << drawn.Text;
        }
    }
}

} // namespace
