/*
 * Pays out one reward card by passing its ID and amount to the manager that its RewardType
 * selects.
 */
#include "rewards/CardGrant.h"

#include "core/EconomyManager.h"
#include "generators/GeneratorsManager.h"
#include "heroes/CharactersManager.h"
#include "heroes/HeroesManager.h"

void CardGrant::Grant(const RewardCard& card, GeneratorsManager& generators, CharactersManager& characters,
                      EconomyManager& economy, HeroesManager* heroes) {
    switch (card.RewardType) {
    case CardRewardType::GeneratorUpgrade:
        // Amounts are kept as double, while levels and unlock points are whole numbers, so the
        // cast drops a fraction: 3.9 would add 3. Resources keep the full value.
        generators.AddLevels(card.ID, static_cast<int>(card.RewardAmount));
        break;
    case CardRewardType::CharacterUpgrade:
        characters.AddUnlockPoints(card.ID, static_cast<int>(card.RewardAmount));
        break;
    case CardRewardType::Resource:
        economy.AddResource(card.ID, card.RewardAmount);
        break;
    case CardRewardType::HeroUpgrade:
        if (heroes != nullptr) {
            heroes->AddLevels(card.ID, static_cast<int>(card.RewardAmount));
        }
        break;
    }
}
