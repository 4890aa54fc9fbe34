#pragma once

#include "engine/Component.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

class EconomyManager;
class GeneratorsManager;
class PlayerManager;
class UpgradesManager;

// A simple scripted player for headless runs. Twice a second of game time it does what an
// attentive player would: confirms a level-up, starts constructions and tier upgrades, collects
// stores, buys affordable global upgrades and the cheapest affordable generator level. It notes
// the game time of each milestone.
class AutoPlayer : public Component {
public:
    struct Milestone {
        double Time = 0.0;
        std::string Text;
    };

    // `log` receives each milestone as it happens; nullptr keeps them quiet.
    void Init(EconomyManager& economy, PlayerManager& player, GeneratorsManager& generators,
              UpgradesManager& upgrades, std::ostream* log);
    void Update(float deltaTime) override;

    const std::vector<Milestone>& Milestones() const { return _milestones; }
    int LevelsBought() const { return _levelsBought; }

private:
    void Act();
    void StartUpgrades();
    bool BuyCheapestLevel();
    void BuyGlobalUpgrades();
    void NoteBuiltGenerators();
    void Note(const std::string& text);

    EconomyManager* _economy = nullptr;
    PlayerManager* _player = nullptr;
    GeneratorsManager* _generators = nullptr;
    UpgradesManager* _upgrades = nullptr;
    std::ostream* _log = nullptr;
    float _sinceLastAction = 0.0f;
    int _levelsBought = 0;
    std::set<int> _built;
    std::vector<Milestone> _milestones;
};
