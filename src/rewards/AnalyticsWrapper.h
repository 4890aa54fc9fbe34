#pragma once

// The standard analytics events of the game, sent to the platform's analytics service whatever
// the player has said about consent. Called directly by the managers whose moments they report.
class AnalyticsWrapper {
public:
    // Only the milestone levels 3, 6, 10, 15, 20 and 30 are reported.
    static void LevelUp(int level);
    // A chest of that level was opened: an item spent with the premium currency.
    static void ChestOpen(int chestLevel);
    // A character was won: the achievement "Character unlocked <id>".
    static void CharacterUnlocked(int characterId);
};
