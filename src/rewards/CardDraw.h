#pragma once

#include "engine/Services.h"
#include "rewards/RewardCard.h"

#include <cstddef>
#include <optional>
#include <vector>

// The draws that chests and adventure rewards deal their cards with. Every range here includes
// both of its ends, unlike the engine's draw, whose upper bound is left out.
namespace CardDraw {

// A whole number from low to high, both included.
inline int Inclusive(int low, int high) {
    return Services::Random().Range(low, high + 1);
}

// One of the ids, each as likely; 0 when there are none, so a caller that did not check first
// reads nothing out of range.
inline int From(const std::vector<int>& ids) {
    if (ids.empty()) {
        return 0;
    }
    return ids[static_cast<std::size_t>(Inclusive(0, static_cast<int>(ids.size()) - 1))];
}

// The index of the kind whose running total of weights first reaches a roll from 1 to the total
// less one (the total itself is never drawn); -1 when none does.
template <class Weights> int Kind(const Weights& weights) {
    int total = 0;
    for (const int weight : weights) {
        total += weight;
    }
    const int roll = Inclusive(1, total - 1);
    int sum = 0;
    for (std::size_t kind = 0; kind < weights.size(); ++kind) {
        sum += weights[kind];
        if (sum >= roll) {
            return static_cast<int>(kind);
        }
    }
    return -1;
}

// Grants the card in that slot of a dealt set, then empties the slot; an empty slot or one
// outside the set does nothing.
template <class Grant> void Claim(std::vector<std::optional<RewardCard>>& cards, int cardIndex, Grant grant) {
    if (cardIndex < 0 || static_cast<std::size_t>(cardIndex) >= cards.size()) {
        return;
    }
    auto& slot = cards[static_cast<std::size_t>(cardIndex)];
    if (slot) {
        const RewardCard card = *slot;
        grant(card);
        slot.reset();
    }
}

} // namespace CardDraw
