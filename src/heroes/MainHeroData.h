#pragma once

// The adventure ladder's state: which rung is current and whether it runs.
struct MainHeroData {
    bool AdventureRunning = false;
    // The ID of the current adventure; a new game starts on 1.
    int CurrentAdventure = 1;
    int CostToSkipAdventure = 0;
    bool VideoTimeSkipUsed = false;
};
