#pragma once

struct HeroTeamData;

// One rung of the adventure ladder; ids run 1, 2, 3... TeamOnAdventure points into the
// catalogue's teams while one is on it, and is rebuilt at start-up from TeamOnAdventureID.
struct AdventureData {
    int ID = 0;
    int AdventureCompletionTime = 0;
    int CurrentAdventureTime = 0;
    int AdventureLevel = 0;
    int AdventureDifficulty = 0;
    HeroTeamData* TeamOnAdventure = nullptr;
    int TeamOnAdventureID = -1;
};
