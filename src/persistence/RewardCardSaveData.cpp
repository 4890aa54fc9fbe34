/*
 * Converts the unturned cards of an opened chest to and from their saved form. Each saved card
 * carries its slot, so empty slots can be left out and the rest return to their places. On
 * loading, a card that fails a check is logged and dropped while the others are still dealt.
 */
#include "persistence/RewardCardSaveData.h"

#include "core/DataProvider.h"
#include "core/Resources.h"
#include "engine/Services.h"
#include "rewards/ChestData.h"
#include "rewards/ChestsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

template <class Record> bool HasId(const std::vector<Record>& records, int id) {
    return std::any_of(records.begin(), records.end(),
                       [id](const Record& record) { return record.ID == id; });
}

// Why the card cannot be dealt again, or empty when it can.
std::string Fault(const RewardCardSaveData& card, const DataProvider& data,
                  const std::vector<std::optional<RewardCard>>& dealt) {
    // This range check must stay first, because the next one uses the slot as an index into the
    // dealt cards.
    if (card.Slot < 0 || card.Slot >= ChestsManager::CardsPerChest) {
        return "slot " + std::to_string(card.Slot) + " is not one of a chest's three";
    }
    // When two saved cards name the same slot, the first one keeps it.
    if (dealt[static_cast<std::size_t>(card.Slot)].has_value()) {
        return "slot " + std::to_string(card.Slot) + " holds a card already";
    }
    // Finiteness is tested separately because NaN and positive infinity would both pass the
    // comparison with zero.
    if (!std::isfinite(card.RewardAmount) || card.RewardAmount <= 0.0) {
        return "the amount " + std::to_string(card.RewardAmount) + " is not a positive number";
    }
    // The saved kind may be any int, so values outside the listed cases fall to the default. The
    // kind also decides what the ID refers to: a building, a character or a resource index.
    switch (static_cast<CardRewardType>(card.RewardType)) {
    case CardRewardType::GeneratorUpgrade:
        return HasId(data.GeneratorsData, card.ID) ? "" : "no building has the id " + std::to_string(card.ID);
    case CardRewardType::CharacterUpgrade:
        return HasId(data.CharacterTypesData, card.ID) ? ""
                                                       : "no character has the id " + std::to_string(card.ID);
    case CardRewardType::Resource:
        return card.ID >= Gold && card.ID <= Ticket ? ""
                                                    : "no resource has the index " + std::to_string(card.ID);
    default:
        return "the kind " + std::to_string(card.RewardType) + " is not one a chest deals";
    }
}

} // namespace

std::vector<RewardCardSaveData> RewardCardSaveData::FromChest(const ChestData& chest) {
    std::vector<RewardCardSaveData> saved;
    // With cards left in slots 0 and 2, two records are saved, with Slot 0 and Slot 2.
    for (std::size_t slot = 0; slot < chest.CurrentRewardCards.size(); ++slot) {
        if (const auto& card = chest.CurrentRewardCards[slot]) {
            saved.push_back(RewardCardSaveData{static_cast<int>(slot), static_cast<int>(card->RewardType),
                                               card->RewardAmount, card->ID});
        }
    }
    return saved;
}

void RewardCardSaveData::ToChest(const std::vector<RewardCardSaveData>& saved, const DataProvider& data,
                                 ChestData& chest) {
    if (saved.empty()) {
        return;
    }
    std::vector<std::optional<RewardCard>> dealt(ChestsManager::CardsPerChest, std::nullopt);
    bool any = false;
    for (const RewardCardSaveData& card : saved) {
        const std::string fault = Fault(card, data, dealt);
        if (!fault.empty()) {
            Services::Logger().Warning("Loading the game: an unturned chest card is dropped: " + fault);
            continue;
        }
        dealt[static_cast<std::size_t>(card.Slot)] =
            RewardCard(static_cast<CardRewardType>(card.RewardType), card.RewardAmount, card.ID);
        any = true;
    }
    // If every card was dropped, the chest keeps what it had instead of receiving a row of empty
    // slots.
    if (any) {
        chest.CurrentRewardCards = std::move(dealt);
    }
}
