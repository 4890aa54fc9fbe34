#pragma once

// Founding a new town: when it is offered and what bonus it leaves (authored), and how many towns
// the player has founded with the bonus they add up to (live, saved).
struct NewTownData {
    // The player level from which a new town may be founded.
    int UnlockedOnLevel = 0;
    // The bonus a town founded at UnlockedOnLevel adds, and what each player level reached beyond
    // it adds on top: a town left at level L adds BonusAtUnlock + BonusPerLevel * (L - UnlockedOnLevel).
    double BonusAtUnlock = 0.0;
    double BonusPerLevel = 0.0;

    int TownsFounded = 0;
    // The lasting bonus on all gold production and building speed, the sum over every town
    // founded; 0.5 is +50 %.
    double TownBonus = 0.0;

    // What leaving a town at that player level adds to the bonus: nothing below the unlock level.
    double BonusForLevel(int level) const {
        if (level < UnlockedOnLevel) {
            return 0.0;
        }
        return BonusAtUnlock + BonusPerLevel * static_cast<double>(level - UnlockedOnLevel);
    }
};
