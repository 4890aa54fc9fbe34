/*
 * Tests how characters gather unlock points and become unlocked, and which of them are still
 * offered for unlocking. The set-up makes four records, builds the managers and counts unlock
 * events; the tests then add points and compare the records, the event count and the recorded
 * analytics events. Unlocking depends on a fixed 10 points, whatever threshold a record shows.
 */
#include "support/MetaFixture.h"

namespace {

class CharactersManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        // Characters 1 and 2 use the default arguments and can be offered for unlocking. The extra
        // arguments make 0 and 3 records that are left out of the offer.
        characterData = {MakeCharacter(0, false), MakeCharacter(1), MakeCharacter(2),
                         MakeCharacter(3, true, true)};
        InitAll();
        characters->OnCharacterUnlocked.Subscribe([this] { ++unlockEvents; });
    }
    int unlockEvents = 0;
};

// Points held before, points added, points expected after, and whether that unlocks the character.
struct PointsCase {
    const char* name;
    int before;
    int added;
    int after;
    bool unlocked;
};

class AddingUnlockPoints : public CharactersManagerTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(AddingUnlockPoints, UnlocksAtExactlyTenAndKeepsNoMore) {
    const PointsCase& c = GetParam();
    CharacterTypeData& barnaby = characterData[1];
    barnaby.UnlockPoints = c.before;
    characters->AddUnlockPoints(1, c.added);
    // Points above 10 are dropped: 7 plus 6 is stored as 10, not 13.
    EXPECT_EQ(barnaby.UnlockPoints, c.after);
    EXPECT_EQ(barnaby.Unlocked, c.unlocked);
    EXPECT_EQ(unlockEvents, c.unlocked ? 1 : 0);
    ASSERT_EQ(analytics->Events.size(), c.unlocked ? 1u : 0u);
    if (c.unlocked) {
        EXPECT_EQ(analytics->Events[0].Event, "achievement_unlocked");
        EXPECT_EQ(analytics->Events[0].Id, "Character unlocked 1");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AddingUnlockPoints,
                         ::testing::Values(PointsCase{"SevenAndThree", 7, 3, 10, true},
                                           PointsCase{"SevenAndSix", 7, 6, 10, true},
                                           PointsCase{"NoneAndNine", 0, 9, 9, false},
                                           PointsCase{"NoneAndTen", 0, 10, 10, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharactersManagerTest, TheShownThresholdDoesNotMoveTheUnlock) {
    // Above the 10 points added below, so an unlock that followed this value would not happen.
    characterData[2].UnlockPointsTreshold = 15;
    characters->AddUnlockPoints(2, 10);
    EXPECT_TRUE(characters->IsUnlocked(2));
    EXPECT_EQ(characters->UnlockPointsTreshold(2), 15);
}

TEST_F(CharactersManagerTest, PointsForAnUnlockedCharacterUnlockItAgain) {
    characters->AddUnlockPoints(1, 10);
    characters->AddUnlockPoints(1, 10);
    // The points stay at 10, yet the event is raised a second time, so a subscriber cannot take it
    // as the first unlock of a character.
    EXPECT_EQ(characters->UnlockPoints(1), 10);
    EXPECT_EQ(unlockEvents, 2);
}

TEST_F(CharactersManagerTest, OnlyLockedRollableCharactersNeedingAnUnlockAreOffered) {
    EXPECT_EQ(characters->CharactersForUnlocking(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(characters->AreCharacterToUnlockLeft());
    characters->AddUnlockPoints(1, 10);
    characters->AddUnlockPoints(2, 10);
    EXPECT_TRUE(characters->CharactersForUnlocking().empty());
    EXPECT_FALSE(characters->AreCharacterToUnlockLeft());
}

TEST_F(CharactersManagerTest, LookupsFindTheFirstRecordOfAnIdAndNothingForAnUnknownOne) {
    EXPECT_EQ(characters->GetCharacterData(2), &characterData[2]);
    EXPECT_EQ(characters->GetCharacterData(99), nullptr);
    // Points for an unknown id are ignored without an event.
    characters->AddUnlockPoints(99, 10);
    EXPECT_EQ(unlockEvents, 0);
}

} // namespace
