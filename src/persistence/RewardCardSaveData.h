#pragma once

#include "persistence/SaveBinding.h"

#include <vector>

struct ChestData;
class DataProvider;

// One card of the chest opened last that the player has not turned yet, with its slot among the
// chest's three. Saved so that quitting between opening a chest and turning its last card loses
// nothing.
struct RewardCardSaveData {
    int Slot = 0;
    int RewardType = 0;
    double RewardAmount = 0.0;
    int ID = 0;

    friend bool operator==(const RewardCardSaveData&, const RewardCardSaveData&) = default;

    // The unturned cards of the current set, slot by slot.
    static std::vector<RewardCardSaveData> FromChest(const ChestData& chest);
    // Puts saved cards back into the current set. A card whose slot, kind or target the catalogue
    // does not know is dropped with a warning; no saved card leaves the set as it is (empty).
    static void ToChest(const std::vector<RewardCardSaveData>& saved, const DataProvider& data,
                        ChestData& chest);
};

// The card's keys. It has no live field of its own: the chest conversion above copies it, and
// checks it as the card is dealt back.
template <> struct SaveBinding<RewardCardSaveData> {
    static void Fields(auto&& visit) {
        visit(JsonField("Slot", &RewardCardSaveData::Slot));
        visit(JsonField("RewardType", &RewardCardSaveData::RewardType));
        visit(JsonField("RewardAmount", &RewardCardSaveData::RewardAmount));
        visit(JsonField("ID", &RewardCardSaveData::ID));
    }
};
