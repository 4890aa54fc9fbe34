#pragma once

#include "engine/Component.h"
#include "heroes/AdventureData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroTeamData.h"
#include "heroes/MainHeroData.h"

#include <vector>

// The heroes catalogue: the adventure ladder, the heroes and the teams. Adventures and teams
// point at each other while one runs, so the holder is never copied and its arrays never resized
// after loading.
class HeroesDataProvider : public Component {
public:
    ::MainHeroData MainHeroData;
    std::vector<AdventureData> AdventuresData;
    std::vector<HeroData> HeroesData;
    std::vector<HeroTeamData> HeroTeamsData;
};
