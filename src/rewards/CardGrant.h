#pragma once

#include "rewards/RewardCard.h"

class CharactersManager;
class EconomyManager;
class GeneratorsManager;
class HeroesManager;

// What claiming a card gives, the same for a chest's cards and an adventure's.
namespace CardGrant {

// Levels for a generator or a hero, unlock points for a character, or a resource. Chests deal no
// hero cards and pass no heroes manager; a hero card then gives nothing.
void Grant(const RewardCard& card, GeneratorsManager& generators, CharactersManager& characters,
           EconomyManager& economy, HeroesManager* heroes);

} // namespace CardGrant
