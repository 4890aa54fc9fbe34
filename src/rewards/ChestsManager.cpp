/*
 * Opening a chest checks and lowers the stock in IAPStore, announces it, deals a new set of cards
 * into ChestData and returns a copy of that set. Dealing rolls a kind, swaps it for a resource
 * when it has nothing to go to, then rolls the target and last the amount. Claiming works later on
 * the set held in ChestData, which is the state both halves share. Init has to come first, since
 * the rest works through the pointers it stores.
 */
#include "rewards/ChestsManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "heroes/CharactersManager.h"
#include "rewards/AnalyticsWrapper.h"
#include "rewards/CardDraw.h"
#include "rewards/CardGrant.h"
#include "rewards/IAPStore.h"

void ChestsManager::Init(IAPStore& iAPStore, GeneratorsManager& generatorsManager,
                         EconomyManager& economyManager, PlayerManager& playerManager, ChestData& chestData,
                         CharactersManager& charactersManager) {
    _iAPStore = &iAPStore;
    _generatorsManager = &generatorsManager;
    _economyManager = &economyManager;
    _playerManager = &playerManager;
    _chestData = &chestData;
    _charactersManager = &charactersManager;
}

std::optional<std::vector<RewardCard>> ChestsManager::OpenChest(int chestLevel) {
    if (_iAPStore->ChestsAmount(chestLevel) <= 0) {
        return std::nullopt;
    }
    // ConsumeChest does no check of its own; the test above is what keeps the stock from dropping
    // below zero.
    _iAPStore->ConsumeChest(chestLevel);
    AnalyticsWrapper::ChestOpen(chestLevel);
    if (OnChestOpen.HasSubscribers()) {
        // Subscribers run after the stock went down but before the new deal, so CurrentRewardCards
        // still shows the previous chest's set to them.
        OnChestOpen.Raise();
    }
    DealCards();
    std::vector<RewardCard> cards;
    for (const auto& slot : _chestData->CurrentRewardCards) {
        // DealCards has filled each slot, so none is empty here. Later claims empty the slots but
        // leave these copies unchanged.
        cards.push_back(*slot);
    }
    return cards;
}

void ChestsManager::DealCards() {
    // The cards of an earlier chest that were not claimed are dropped.
    _chestData->CurrentRewardCards.assign(CardsPerChest, std::nullopt);
    for (auto& slot : _chestData->CurrentRewardCards) {
        CardRewardType type = RollCardType();
        if (type == CardRewardType::CharacterUpgrade && !_charactersManager->AreCharacterToUnlockLeft()) {
            type = CardRewardType::Resource;
        }
        // Levels need a building to go to; with none unlocked the card pays a resource instead.
        if (type == CardRewardType::GeneratorUpgrade && _generatorsManager->UnlockedGenerators().empty()) {
            type = CardRewardType::Resource;
        }
        // The target comes before the amount because a resource's amount depends on which resource
        // it is.
        const int target = type == CardRewardType::Resource ? _economyManager->RandomResourceIdForReward()
                                                            : RollUpgradedItem(type);
        slot = RewardCard(type, GetRewardAmount(type, target), target);
    }
}

CardRewardType ChestsManager::RollCardType() const {
    // RollTable follows the order of CardRewardType, so the index converts directly. Weights 50,
    // 30 and 20 give a roll from 1 to 99: up to 50 is GeneratorUpgrade, up to 80 CharacterUpgrade,
    // the rest Resource.
    const int kind = CardDraw::Kind(_chestData->RollTable());
    return kind < 0 ? CardRewardType::Resource : static_cast<CardRewardType>(kind);
}

int ChestsManager::RollUpgradedItem(CardRewardType type) const {
    switch (type) {
    case CardRewardType::Resource:
        return _economyManager->RandomResourceIdForReward();
    case CardRewardType::CharacterUpgrade:
        return CardDraw::From(_charactersManager->CharactersForUnlocking());
    case CardRewardType::GeneratorUpgrade:
        return CardDraw::From(_generatorsManager->UnlockedGenerators());
    default:
        return 0;
    }
}

double ChestsManager::GetRewardAmount(CardRewardType type, int index) const {
    switch (type) {
    case CardRewardType::Resource:
        if (index == Gold) {
            // Gold grows with income and level: 10 per second at level 4 pays 10 * 400 * 5 + 1000
            // = 21000. With no generator income the card still pays 1000.
            const double perSecond = _generatorsManager->ResourcePerSecondFromRunningGenerators(Gold);
            return perSecond * 400.0 * static_cast<double>(_playerManager->GetLevel() + 1) + 1000.0;
        }
        if (index == Gems) {
            return CardDraw::Inclusive(12, 15);
        }
        return CardDraw::Inclusive(2, 3);
    case CardRewardType::CharacterUpgrade:
        return CardDraw::Inclusive(2, 3);
    case CardRewardType::GeneratorUpgrade:
        return CardDraw::Inclusive(3, 5);
    default:
        return 1.0;
    }
}

void ChestsManager::ClaimCard(int cardIndex) {
    CardDraw::Claim(_chestData->CurrentRewardCards, cardIndex, [this](const RewardCard& card) {
        CardGrant::Grant(card, *_generatorsManager, *_charactersManager, *_economyManager, nullptr);
    });
}
