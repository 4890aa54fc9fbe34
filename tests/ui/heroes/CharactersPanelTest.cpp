/*
 * Follows a character from its first unlock points to its place in the town: the box in the
 * friends panel, the marker on the bar button and the figure in the scene. Points go in through
 * CharactersManager and levels through the fixture. The marker and the figures answer at once,
 * while the tests run frames before they read the boxes.
 */
#include "ui/InterfaceFixture.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/CharactersManager.h"
#include "scene/CharacterDisplayer.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/heroes/UICharacterBox.h"

namespace {

class CharactersPanelTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    CharactersManager& Characters() { return Manager<CharactersManager>(); }
    // A character that has to be won.
    int ToWin() { return Characters().CharactersForUnlocking().front(); }
    // Also the stem for the box's parts: for id 3 the points line is "CharacterBox 3 Parts".
    std::string Box(int id) { return "CharacterBox " + std::to_string(id); }
    // Writing the level alone would tell nobody, so the event is raised by hand for the figures
    // that listen to it.
    void LevelUpTo(int level) {
        Data().PlayerData.Level = level;
        UIPlayerController::Instance->CallLeveledUp(level);
    }
};

TEST_F(CharactersPanelTest, FriendsShowsEachCharactersPointsAndTurnsWonTheMomentOneIsUnlocked) {
    const int id = ToWin();
    // Ten points win a character, so 7 must read as 7/10 and fill 0.7 of the bar.
    Characters().AddUnlockPoints(id, 7);
    ASSERT_TRUE(Input::TapButton(world(), "CharactersButton"));
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Shown("CharactersPanel"));
    const auto& box = Widget<UICharacterBox>(Box(id));
    EXPECT_EQ(box.CharacterBackground->Sprite, box.LockedBackground);
    EXPECT_FLOAT_EQ(box.CharacterFilling->Fill, 0.7f);
    EXPECT_EQ(box.CharacterPartsText->Text, "7/10");
    EXPECT_TRUE(Shown(Box(id) + " Parts"));
    EXPECT_FALSE(Shown(Box(id) + " Level"));
    EXPECT_EQ(box.CharacterShadow->Sprite, Characters().CharacterShadow(id));

    // Brings the total to exactly ten. The box reference from above stays in use, so the open
    // panel has to update the same box instead of building a new one.
    Characters().AddUnlockPoints(id, 3);
    RunFrames(2, 0.2f);
    EXPECT_TRUE(box.UnlockedPanel);
    EXPECT_EQ(box.CharacterBackground->Sprite, box.UnlockedBackground);
    EXPECT_FLOAT_EQ(box.CharacterFilling->Fill, 1.0f);
    EXPECT_FALSE(Shown(Box(id) + " Parts"));
    EXPECT_EQ(Widget<Label>(Box(id) + " Name").Text, Characters().GetName(id));
}

TEST_F(CharactersPanelTest, AnUnlockRaisesTheMarkerOnFriendsAndOpeningItClearsIt) {
    EXPECT_FALSE(Shown("CharactersMarker"));
    Characters().AddUnlockPoints(ToWin(), 10);
    // ToWin is asked again after the first unlock, so it looks at the list as it stands then; the
    // counter adds up the two unlocks.
    Characters().AddUnlockPoints(ToWin(), 10);
    ASSERT_TRUE(Shown("CharactersMarker"));
    EXPECT_EQ(Widget<Label>("CharactersMarkerCounter").Text, "2");
    ASSERT_TRUE(Input::TapButton(world(), "CharactersButton"));
    EXPECT_FALSE(Shown("CharactersMarker"));
    // Closing the menu leaves the mark with it until the bar closes.
    RunFrames(2, 0.2f);
    // Switching to another menu must also take the friends panel down.
    ASSERT_TRUE(Input::TapButton(world(), "UpgradesButton"));
    EXPECT_FALSE(Shown("CharactersPanel"));
}

TEST_F(CharactersPanelTest, AFigureStandsInTheTownFromItsLevelOnceItsCharacterIsWon) {
    const int id = ToWin();
    const auto& rule = Widget<CharacterDisplayer>("CharacterDisplayer " + std::to_string(id));
    // Both conditions must really apply to this character, or the hidden figure below would prove
    // nothing about them.
    ASSERT_TRUE(rule.NeedsUnlocking);
    ASSERT_GT(rule.VisibleFromLevel, 0);
    const std::string figure = "Character Figure " + std::to_string(id);
    EXPECT_TRUE(Shown("Character Figure 0")) << "the mayor greets a new game";
    EXPECT_FALSE(Shown(figure));
    LevelUpTo(rule.VisibleFromLevel);
    EXPECT_FALSE(Shown(figure)) << "the level alone is not enough";
    Characters().AddUnlockPoints(id, 10);
    EXPECT_TRUE(Shown(figure)) << "from the moment it is won";

    // Won first, then the level: whichever comes last shows it.
    const int later = Characters().CharactersForUnlocking().back();
    const auto& laterRule = Widget<CharacterDisplayer>("CharacterDisplayer " + std::to_string(later));
    Characters().AddUnlockPoints(later, 10);
    // The level still stands where the first character needed it. This check relies on the last
    // character to be won asking for a higher one.
    EXPECT_FALSE(Shown("Character Figure " + std::to_string(later)));
    LevelUpTo(laterRule.VisibleFromLevel);
    EXPECT_TRUE(Shown("Character Figure " + std::to_string(later)));
}

} // namespace
