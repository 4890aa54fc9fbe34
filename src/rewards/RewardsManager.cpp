/*
 * Rolls reward cards and turns them into grants. A roll picks a kind by weight under the caller's
 * mask, falls back to a resource when that kind has nothing to improve, then picks a target and
 * last an amount, since a resource's amount depends on which resource it is. The cards are kept in
 * the shared RewardsData, where claiming a slot hands its card to CardGrant. Init must run before
 * any other method, as they all work through the pointers it stores.
 */
#include "rewards/RewardsManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "generators/GeneratorsManager.h"
#include "heroes/CharactersManager.h"
#include "heroes/HeroesManager.h"
#include "rewards/CardDraw.h"
#include "rewards/CardGrant.h"

#include <algorithm>

namespace {

// The range needs at least two entries, lowest first; neither index is checked.
int DrawFromRange(const std::vector<int>& range) {
    return CardDraw::Inclusive(range[0], range[1]);
}

} // namespace

// Keeps plain pointers and owns nothing, so the data and the managers must outlive their use here.
void RewardsManager::Init(RewardsData& data, GeneratorsManager& generatorsManager,
                          EconomyManager& economyManager, CharactersManager& charactersManager,
                          HeroesManager& heroesManager) {
    _data = &data;
    _generatorsManager = &generatorsManager;
    _economyManager = &economyManager;
    _charactersManager = &charactersManager;
    _heroesManager = &heroesManager;
}

// The positions follow CardRewardType and a 1 lets that kind in.
const std::vector<int> RewardsManager::AdventureRewardKinds = {0, 0, 1, 1};

RewardsManager::Cards RewardsManager::DealAdventureCards() {
    return RollForCards(AdventureCardsPerPair, true, AdventureRewardKinds);
}

RewardsManager::Cards RewardsManager::RollForCards(int amount, bool autoconsume,
                                                   const std::vector<int>& rewardTypesToRoll) {
    // This drops whatever was left unclaimed from the previous deal. A negative amount gives an
    // empty set; without the max it would turn into a huge unsigned size.
    _data->CurrentRewardCards.assign(static_cast<std::size_t>(std::max(amount, 0)), std::nullopt);
    for (auto& slot : _data->CurrentRewardCards) {
        CardRewardType type = RollCardType(rewardTypesToRoll);
        // This fallback and the two below do not look at the mask, so a resource card can come out
        // even where the mask forbids resources.
        if (type == CardRewardType::HeroUpgrade && !_heroesManager->AreHeroesToUpgrade()) {
            type = CardRewardType::Resource;
        }
        if (type == CardRewardType::CharacterUpgrade && !_charactersManager->AreCharacterToUnlockLeft()) {
            type = CardRewardType::Resource;
        }
        // Levels need a building to go to; with none unlocked the card pays a resource instead.
        if (type == CardRewardType::GeneratorUpgrade && _generatorsManager->UnlockedGenerators().empty()) {
            type = CardRewardType::Resource;
        }
        // The weight and mask lists may be longer than the set of kinds; a kind drawn from beyond
        // it leaves the slot empty.
        if (static_cast<int>(type) >= CardRewardTypeCount) {
            continue;
        }
        const int target = type == CardRewardType::Resource ? _economyManager->RandomResourceIdForReward()
                                                            : RollUpgradedItem(type);
        slot = RewardCard(type, GetRewardAmount(type, target), target);
    }
    if (!autoconsume) {
        return _data->CurrentRewardCards;
    }
    // Claiming empties the slots of the current set, so the cards to return are copied first. All
    // cards are drawn before the first is granted, so no draw sees the effect of an earlier card
    // in the same deal.
    Cards dealt = _data->CurrentRewardCards;
    for (std::size_t slot = 0; slot < dealt.size(); ++slot) {
        ClaimCard(static_cast<int>(slot));
    }
    return dealt;
}

CardRewardType RewardsManager::RollCardType(const std::vector<int>& rewardTypesToRoll) const {
    // Forbidden kinds weigh nothing; a mask entry without a weight weighs nothing either.
    std::vector<int> weights(rewardTypesToRoll.size(), 0);
    for (std::size_t kind = 0; kind < weights.size() && kind < _data->ChanceForReward.size(); ++kind) {
        // With weights 10, 20, 60, 10 and the mask 0, 0, 1, 1 the draw runs over 0, 0, 60, 10.
        weights[kind] = rewardTypesToRoll[kind] == 1 ? _data->ChanceForReward[kind] : 0;
    }
    const int kind = CardDraw::Kind(weights);
    return kind < 0 ? CardRewardType::Resource : static_cast<CardRewardType>(kind);
}

// RollForCards has already turned away the kinds with nothing to target; a direct caller gets no
// such check here.
int RewardsManager::RollUpgradedItem(CardRewardType type) const {
    switch (type) {
    case CardRewardType::GeneratorUpgrade:
        return CardDraw::From(_generatorsManager->UnlockedGenerators());
    case CardRewardType::CharacterUpgrade:
        return CardDraw::From(_charactersManager->CharactersForUnlocking());
    case CardRewardType::Resource:
        return _economyManager->RandomResourceIdForReward();
    case CardRewardType::HeroUpgrade:
        return CardDraw::From(_heroesManager->HeroesForUpgrading());
    default:
        return 0;
    }
}

// The index matters only for resource cards, where it is the resource id.
double RewardsManager::GetRewardAmount(CardRewardType type, int index) const {
    switch (type) {
    case CardRewardType::GeneratorUpgrade:
        return DrawFromRange(_data->GeneratorAmount);
    case CardRewardType::CharacterUpgrade:
        return CardDraw::Inclusive(2, 3);
    case CardRewardType::Resource:
        switch (index) {
        case Gold:
            // Gold scales with current production: 5 gold a second and 600 seconds make a card of
            // 3000.
            return _generatorsManager->ResourcePerSecondFromRunningGenerators(Gold) *
                   static_cast<double>(_data->SecondsOfGeneratorsGold);
        case Gems:
            return DrawFromRange(_data->GemsAmount);
        case Bolt:
            return DrawFromRange(_data->BoltsAmount);
        default:
            return 1.0;
        }
    case CardRewardType::HeroUpgrade:
        return DrawFromRange(_data->HeroAmount);
    default:
        return 1.0;
    }
}

void RewardsManager::ClaimCard(int cardIndex) {
    CardDraw::Claim(_data->CurrentRewardCards, cardIndex, [this](const RewardCard& card) {
        CardGrant::Grant(card, *_generatorsManager, *_charactersManager, *_economyManager, _heroesManager);
    });
}
