/*
 * Exercises the bottom bar and what hangs on it: switching menus, the count badges, the settings
 * switches and the way the bar gives way to other panels. The fixture starts the interface, skips
 * the loading screen and keeps pointers to the bar and the settings menu; tests then press buttons
 * by name and read back widgets, game data or services. Two pieces of state are shared by all
 * panels and decide much of the outcome: UIObject::ActivePanel, which names the panel in front,
 * and the bar's currentlyOpenMenu, which is -1 when no menu is open.
 */
#include "ui/InterfaceFixture.h"

#include "engine/Services.h"
#include "engine/platform/FrameRatePreference.h"

#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "rewards/IAPStoreData.h"
#include "ui/framework/UIPanel.h"
#include "ui/menus/UIAudioManager.h"
#include "ui/menus/UIBottomPanel.h"
#include "ui/menus/UIMenuPanel.h"
#include "ui/menus/UIShowLevelUpTebbo.h"
#include "ui/menus/UIWarningMarker.h"

namespace {

// A menu panel of another subsystem, as the bar sees it.
class StandInPanel : public UIPanel {
public:
    void OpenPanel() override {
        SetPanel();
        gameObject().SetActive(true);
    }
    void ClosePanel() override { gameObject().SetActive(false); }
    void RefreshObject() override {}
};

class BottomBarTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
        // The lookups need the built interface, so they come after StartInterface. Both pointers
        // are borrowed from the world.
        bar = &Widget<UIBottomPanel>("BottomPanel");
        settings = &Widget<UIMenuPanel>("MenuPanel");
    }
    StandInPanel& Menu(int index, const std::string& name) {
        GameObject& object = world().CreateGameObject(name, bar->MenuSheet);
        object.SetActive(false);
        auto& panel = object.AddComponent<StandInPanel>();
        bar->SetMenu(index, panel);
        return panel;
    }
    bool BarUp() { return Widget<Animator>("BottomPanel").GetBool("BottomPanelMoveUp"); }

    UIBottomPanel* bar = nullptr;
    UIMenuPanel* settings = nullptr;
};

TEST_F(BottomBarTest, TheOpenMenusButtonClosesTheBarAndAnotherSwitchesMenus) {
    StandInPanel& upgrades = Menu(UIBottomPanel::UpgradesMenu, "StandInUpgrades");
    EXPECT_FALSE(Shown("ClosePanelScreen"));
    EXPECT_TRUE(Input::TapButton(world(), "UpgradesButton"));
    EXPECT_TRUE(BarUp());
    EXPECT_TRUE(Shown("ClosePanelScreen"));
    EXPECT_TRUE(Shown("StandInUpgrades"));
    EXPECT_EQ(UIObject::ActivePanel, &upgrades) << "closing the settings menu must not unregister it";
    // From a switchable menu to the settings: the bar stays up.
    RunFrames(2, 0.2f);
    EXPECT_TRUE(Input::TapButton(world(), "SettingsButton"));
    EXPECT_TRUE(BarUp());
    EXPECT_EQ(bar->currentlyOpenMenu, UIBottomPanel::SettingsMenu);
    EXPECT_FALSE(Shown("StandInUpgrades"));
    EXPECT_TRUE(Shown("MenuPanel"));
    EXPECT_EQ(UIObject::ActivePanel, settings);
    // The settings are not one of the switchable menus: other buttons wait.
    EXPECT_TRUE(Input::TapButton(world(), "UpgradesButton"));
    // A successful tap says that the button was hit, not that the menu changed: the index still
    // points at the settings.
    EXPECT_EQ(bar->currentlyOpenMenu, UIBottomPanel::SettingsMenu);
    EXPECT_TRUE(Input::TapButton(world(), "SettingsButton"));
    EXPECT_FALSE(BarUp());
    EXPECT_EQ(bar->currentlyOpenMenu, -1);
    EXPECT_FALSE(Shown("ClosePanelScreen"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    // The menu is not closed: it slides away with the bar.
    EXPECT_TRUE(Shown("MenuPanel"));
    ASSERT_TRUE(Input::PressButton(world(), "UpgradesButton"));
    RunFrames(2, 0.2f);
    // A tap on the dimmed scene above the drawer closes it too.
    Input::Find(world())->Tap(540, 200);
    EXPECT_FALSE(BarUp());
}

TEST_F(BottomBarTest, MenuButtonsDoNothingWhileAnotherPanelIsOpenAndMissingMenusAreDisabled) {
    auto& other = world().CreateGameObject("StandInPromo").AddComponent<StandInPanel>();
    other.OpenPanel();
    EXPECT_TRUE(Input::PressButton(world(), "SettingsButton"));
    EXPECT_FALSE(BarUp());
    EXPECT_EQ(bar->currentlyOpenMenu, -1);
    EXPECT_EQ(UIObject::ActivePanel, &other);
    // Frees the active slot first, so that a refused click in the loop comes from the missing menu
    // and not from the panel opened above.
    other.ClearPanel();
    for (int i = 0; i < UIBottomPanel::MenuCount; ++i) {
        // Just the empty slots are tried, so the test does not depend on which menus the interface
        // brings along.
        if (bar->MenuPanels[static_cast<std::size_t>(i)] == nullptr) {
            EXPECT_FALSE(bar->MenuButtons[static_cast<std::size_t>(i)]->Click()) << "menu " << i;
        }
    }
}

TEST_F(BottomBarTest, CharacterMarkerCountsUnlocksAndOpeningTheCharactersMenuClearsIt) {
    auto& marker = *bar->CarsWarningMarker;
    EXPECT_FALSE(Shown("CharactersMarker"));
    bar->CharacterUnlocked();
    EXPECT_TRUE(Shown("CharactersMarker"));
    EXPECT_EQ(marker.Counter->Text, "1");
    // Eleven more make twelve unlocks in all, past the 9 that the badge can still spell out.
    for (int i = 0; i < 11; ++i) {
        bar->CharacterUnlocked();
    }
    EXPECT_EQ(marker.Counter->Text, "9+");
    bar->MenuButtonClicked(2);
    EXPECT_FALSE(Shown("CharactersMarker"));
    EXPECT_EQ(bar->carMarkers, 0);
    struct Case {
        int Value;
        bool Shown;
        const char* Text;
    };
    // The values sit on the edges: 9 is the last number shown as it is, 10 the first shortened to
    // 9+, and 0 hides the marker, so its text is not looked at.
    for (const Case& c : {Case{9, true, "9"}, Case{10, true, "9+"}, Case{0, false, ""}}) {
        marker.UpdateMarker(c.Value);
        EXPECT_EQ(Shown("CharactersMarker"), c.Shown) << c.Value;
        if (c.Shown) {
            EXPECT_EQ(marker.Counter->Text, c.Text);
        }
    }
}

TEST_F(BottomBarTest, TheChestsButtonCountsTheChestsWaitingToBeOpened) {
    struct Case {
        std::vector<int> Owned;
        const char* Badge;
    };
    // The badge is the sum over the chest kinds: 1 + 1 + 2 gives 4, and 6 + 3 + 3 gives 12, which
    // reads 9+. An empty badge stands for a hidden marker.
    for (const Case& test : {Case{{0, 0, 0}, ""}, Case{{1, 0, 0}, "1"}, Case{{1, 1, 2}, "4"},
                             Case{{9, 0, 0}, "9"}, Case{{6, 3, 3}, "9+"}}) {
        SCOPED_TRACE(test.Badge);
        Data().IAPStoreData.CardsChests = test.Owned;
        // The counts are written straight into the data with no event to announce them, so the bar
        // needs some frames to pick them up.
        RunFrames(3, 0.2f);
        EXPECT_EQ(Shown("ChestsMarker"), *test.Badge != '\0');
        if (*test.Badge != '\0') {
            EXPECT_EQ(Widget<Label>("ChestsMarkerCounter").Text, test.Badge);
        }
    }
    // Opening one lowers the count.
    Data().IAPStoreData.CardsChests = {2, 0, 0};
    ASSERT_TRUE(Input::PressButton(world(), "ChestsButton"));
    ASSERT_TRUE(Input::PressButton(world(), "OpenChestButton 0"));
    RunFrames(3, 0.2f);
    EXPECT_EQ(Widget<Label>("ChestsMarkerCounter").Text, "1");
}

TEST_F(BottomBarTest, SettingsSwitchMusicAndSoundsApart) {
    ASSERT_TRUE(Input::TapButton(world(), "SettingsButton"));
    AudioSource& music = *settings->MusicSource;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Shown("MusicOnButton"));
    EXPECT_FALSE(Shown("MusicOffButton"));
    RunFrames(2, 0.2f);
    // The button names tell the current state, not the action: tapping SoundOnButton turns the
    // sounds off and puts SoundOffButton in its place.
    ASSERT_TRUE(Input::TapButton(world(), "SoundOnButton"));
    // Sounds off silences everything, the music too, while the music switch still reads on.
    EXPECT_EQ(AudioSource::MasterVolume(), 0.0f);
    EXPECT_TRUE(Shown("SoundOffButton"));
    EXPECT_TRUE(Shown("MusicOnButton"));
    // The sound switch acts on the master volume while the music switch stops the source itself,
    // so the source goes on playing at volume 0.
    EXPECT_TRUE(music.IsPlaying());
    ASSERT_TRUE(Input::TapButton(world(), "MusicOnButton"));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(Shown("MusicOffButton"));
    ASSERT_TRUE(Input::TapButton(world(), "MusicOffButton"));
    EXPECT_TRUE(music.IsPlaying());
    // The master volume is shared by all audio sources; this tap also brings it back to 1 for the
    // code that follows.
    ASSERT_TRUE(Input::TapButton(world(), "SoundOffButton"));
    EXPECT_EQ(AudioSource::MasterVolume(), 1.0f);

    // The coin sound plays through the shared audio manager.
    ASSERT_NE(UIAudioManager::Instance, nullptr);
    UIAudioManager::Instance->PlayOnce(AudioSources::CoinCollect);
    EXPECT_EQ(UIAudioManager::Instance->CoinCollect->PlayCount(), 1);
}

TEST_F(BottomBarTest, HidingTheInterfaceLeavesOnlyTheButtonThatBringsItBack) {
    ASSERT_TRUE(Input::TapButton(world(), "SettingsButton"));
    EXPECT_TRUE(Shown("RestorePurchaseButton"));
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "ShowHideButton"));
    EXPECT_FALSE(Shown("HudLayer"));
    EXPECT_FALSE(Shown("BottomPanel"));
    // This button must not sit under the HUD layer or the bar, or it would vanish with them and
    // leave no way back.
    EXPECT_TRUE(Shown("ShowUIButton"));
    EXPECT_EQ(Widget<Label>("ShowHideButtonLabel").Text, "SHOW UI");
    ASSERT_TRUE(Input::TapButton(world(), "ShowUIButton"));
    EXPECT_TRUE(Shown("HudLayer"));
    EXPECT_TRUE(Shown("BottomPanel"));
    EXPECT_FALSE(Shown("ShowUIButton"));
    EXPECT_EQ(Widget<Label>("ShowHideButtonLabel").Text, "HIDE UI");

    EXPECT_FALSE(Input::Find(world())->QuitRequested());
    ASSERT_TRUE(Input::TapButton(world(), "QuitButton"));
    // Quitting is a request noted on the input object, so the test can read it and carry on.
    EXPECT_TRUE(Input::Find(world())->QuitRequested());
}

TEST_F(BottomBarTest, LevelUpPopupOpensOnlyWhenThereIsOne) {
    auto& opener = Widget<UIShowLevelUpTebbo>("UIShowLevelUpTebbo");
    // The first call comes before a popup is assigned and has to pass without doing harm; the
    // second finds one and activates it.
    opener.OpenPanel();
    GameObject& popup = world().CreateGameObject("Popup");
    popup.SetActive(false);
    opener.LevelUpPopup = &popup;
    opener.OpenPanel();
    EXPECT_TRUE(popup.ActiveInHierarchy());
}

TEST_F(BottomBarTest, ThePlayStatisticsSwitchShowsTheChoiceAndWithdrawsConsent) {
    EXPECT_TRUE(Input::TapButton(world(), "SettingsButton"));
    RunFrames(2, 0.2f);
    // The consent question of the new game was closed without accepting.
    EXPECT_TRUE(Shown("StatisticsOffButton"));
    EXPECT_FALSE(Shown("StatisticsOnButton"));
    EXPECT_TRUE(Input::TapButton(world(), "StatisticsOffButton"));
    // The tap on the Off button gives consent, because that button stands for the current choice;
    // the On button takes it back.
    EXPECT_TRUE(Data().GameData.ConsentGiven);
    EXPECT_TRUE(Shown("StatisticsOnButton"));
    EXPECT_TRUE(Input::TapButton(world(), "StatisticsOnButton"));
    EXPECT_FALSE(Data().GameData.ConsentGiven) << "withdrawn from the settings";
    EXPECT_TRUE(Shown("StatisticsOffButton"));
}

TEST_F(BottomBarTest, TheFrameRateSwitchShowsTheRateInUseAndIsRememberedForTheNextStart) {
    // The default rate depends on the platform, so the expected first state is worked out here
    // instead of being fixed.
    const bool smoothFirst = FrameRatePreference::PlatformDefault() == FrameRatePreference::Smooth;
    EXPECT_TRUE(Input::TapButton(world(), "SettingsButton"));
    RunFrames(2, 0.2f);
    EXPECT_EQ(Shown("FramesSmoothButton"), smoothFirst);
    EXPECT_EQ(Shown("FramesBatteryButton"), !smoothFirst);
    // Each tap flips the rate. Where smooth is the default the loop expects battery and then
    // smooth, elsewhere the reverse, so it ends on the default again.
    for (const int expected : {smoothFirst ? FrameRatePreference::Battery : FrameRatePreference::Smooth,
                               smoothFirst ? FrameRatePreference::Smooth : FrameRatePreference::Battery}) {
        const bool smoothShown = Shown("FramesSmoothButton");
        ASSERT_TRUE(Input::TapButton(world(), smoothShown ? "FramesSmoothButton" : "FramesBatteryButton"));
        EXPECT_EQ(Services::FrameRate().FramesPerSecond(), expected);
        EXPECT_EQ(Shown("FramesSmoothButton"), expected == FrameRatePreference::Smooth);
        EXPECT_EQ(Shown("FramesBatteryButton"), expected == FrameRatePreference::Battery);

        // What the next start of the game reads from the data folder.
        FrameRatePreference nextStart;
        std::vector<std::string> errors;
        // A fresh object knows nothing of the running service, so a matching rate proves that the
        // tap had already been written to storage.
        nextStart.Load(Services::Storage(), errors);
        EXPECT_EQ(nextStart.FramesPerSecond(), expected);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(BottomBarTest, TheSheetOnlyShowsWithTheBarUpAndALevelUpOverAMenuTakesTheBarDown) {
    RunFrames(2, 0.2f);
    EXPECT_FALSE(Shown("MenuSheet")) << "no strip under the closed bar";
    EXPECT_TRUE(Input::TapButton(world(), "UpgradesButton"));
    EXPECT_TRUE(Shown("MenuSheet"));
    EXPECT_TRUE(Shown("UpgradesPanel"));
    // The level-up panel takes over from the open menu, as the interface root pops it up.
    auto& player = Manager<PlayerManager>();
    // Grants exactly the experience the next level takes, so the level-up comes from the normal
    // rule and not from a forced panel.
    player.AddExperience(player.GetExperienceForLevelUp());
    RunFrames(3, 0.2f);
    ASSERT_TRUE(Shown("LevelUpPanel"));
    EXPECT_FALSE(BarUp()) << "the bar does not stay up over an empty sheet";
    // The bar's flag falls at once, but the sheet and the dimmed screen get another second of
    // frames before they must be gone.
    RunFrames(5, 0.2f);
    EXPECT_FALSE(Shown("MenuSheet"));
    EXPECT_FALSE(Shown("ClosePanelScreen"));
}

} // namespace
