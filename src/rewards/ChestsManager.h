#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "rewards/CardRewardType.h"
#include "rewards/ChestData.h"
#include "rewards/RewardCard.h"

#include <optional>
#include <vector>

class CharactersManager;
class EconomyManager;
class GeneratorsManager;
class IAPStore;
class PlayerManager;

// Opens the player's chests: takes one from the store's stock, deals three reward cards and
// grants each card as the player turns it (generator levels, character points or a resource).
// The cards of the chest opened last live in ChestData.CurrentRewardCards, in memory only.
class ChestsManager : public Component {
public:
    static constexpr int CardsPerChest = 3;

    void Init(IAPStore& iAPStore, GeneratorsManager& generatorsManager, EconomyManager& economyManager,
              PlayerManager& playerManager, ChestData& chestData, CharactersManager& charactersManager);

    // Opens one chest of that level and returns its three cards; nothing when none is owned.
    std::optional<std::vector<RewardCard>> OpenChest(int chestLevel);
    // Grants the card in that slot of the current set and empties the slot; an empty slot (or
    // one outside the set) does nothing.
    void ClaimCard(int cardIndex);
    // The target id for a card of that kind.
    int RollUpgradedItem(CardRewardType type) const;
    double GetRewardAmount(CardRewardType type, int index) const;
    // The cards of the chest opened last, slot by slot; a turned card leaves its slot empty.
    const std::vector<std::optional<RewardCard>>& CurrentRewardCards() const {
        return _chestData->CurrentRewardCards;
    }

    Event<> OnChestOpen;

private:
    CardRewardType RollCardType() const;
    void DealCards();

    IAPStore* _iAPStore = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    PlayerManager* _playerManager = nullptr;
    ChestData* _chestData = nullptr;
    CharactersManager* _charactersManager = nullptr;
};
