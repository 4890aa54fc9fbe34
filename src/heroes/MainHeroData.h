#pragma once

// The adventure ladder's state: which rung is current and whether it runs.
struct MainHeroData {
    static constexpr int AdventureCardsForWin = 4;
    static constexpr int AdventureCardsForLoss = 2;

    bool AdventureRunning = false;
    // The ID of the current adventure; a new game starts on 1.
    int CurrentAdventure = 1;
    int CostToSkipAdventure = 0;
    bool VideoTimeSkipUsed = false;
    // The reward cards of a resolved adventure that the player has not claimed yet: 4 after a
    // win, 2 after a loss, 0 when there is nothing to claim. Saved, so quitting before the claim
    // loses nothing.
    int UnclaimedAdventureCards = 0;
};
