#pragma once

#include "persistence/JsonDateTime.h"

// Global settings and a few global live values.
struct GameData {
    bool ConsentGiven = false;
    bool NewGame = false;
    bool RateMeVisited = false;
    float TickTimer = 0.25f;
    int AutoSaveTimer = 40;
    int DailyRewardIndex = 0;
    JsonDateTime LastDailyRewardCollectedTimestamp;
    float DailyRewardTimer = 86400.0f;
};
