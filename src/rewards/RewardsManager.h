#pragma once

#include "engine/Component.h"
#include "rewards/CardRewardType.h"
#include "rewards/RewardCard.h"
#include "rewards/RewardsData.h"

#include <optional>
#include <vector>

class CharactersManager;
class EconomyManager;
class GeneratorsManager;
class HeroesManager;

// Deals reward cards after an adventure: any number of cards of the kinds a mask allows, with
// the weights and amount ranges of RewardsData, granted at once on request. It keeps its own set
// of dealt cards (RewardsData.CurrentRewardCards, in memory only), apart from the chests'.
class RewardsManager : public Component {
public:
    using Cards = std::vector<std::optional<RewardCard>>;
    // The kinds an adventure's cards are dealt from, by CardRewardType: resources and hero levels.
    static const std::vector<int> AdventureRewardKinds;
    static constexpr int AdventureCardsPerPair = 2;

    void Init(RewardsData& data, GeneratorsManager& generatorsManager, EconomyManager& economyManager,
              CharactersManager& charactersManager, HeroesManager& heroesManager);

    // Deals `amount` cards of the kinds whose mask entry (indexed by CardRewardType) is 1. With
    // `autoconsume` every card is granted before this returns and the current set is left empty;
    // the returned cards are the ones dealt either way.
    Cards RollForCards(int amount, bool autoconsume, const std::vector<int>& rewardTypesToRoll);
    // One pair of an adventure's reward cards, granted at once: the reward view deals one after
    // every adventure and a second after a win (or for a video after a loss).
    Cards DealAdventureCards();
    // Grants the card in that slot of the current set and empties the slot; an empty slot (or
    // one outside the set) does nothing.
    void ClaimCard(int cardIndex);
    // The target id for a card of that kind.
    int RollUpgradedItem(CardRewardType type) const;

private:
    CardRewardType RollCardType(const std::vector<int>& rewardTypesToRoll) const;
    double GetRewardAmount(CardRewardType type, int index) const;

    RewardsData* _data = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    CharactersManager* _charactersManager = nullptr;
    HeroesManager* _heroesManager = nullptr;
};
