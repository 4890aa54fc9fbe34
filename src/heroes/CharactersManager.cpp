/*
 * Turns unlock points into unlocked characters and tells which are still to be won.
 * AddUnlockPoints is the way in: it finds the record, adds the points and, at the limit, sets the
 * flag that the query methods read before reporting the unlock.
 */
#include "heroes/CharactersManager.h"

#include "rewards/AnalyticsWrapper.h"

#include <algorithm>

CharacterTypeData* CharactersManager::GetCharacterData(int id) const {
    const auto found = std::find_if(_data->begin(), _data->end(),
                                    [id](const CharacterTypeData& data) { return data.ID == id; });
    return found == _data->end() ? nullptr : &*found;
}

void CharactersManager::AddUnlockPoints(int id, int amount) {
    CharacterTypeData* data = GetCharacterData(id);
    if (data == nullptr) {
        return;
    }
    // Capped before the unlock is announced, so subscribers see the final number: 8 points plus 5
    // become 10, not 13.
    data->UnlockPoints += amount;
    if (data->UnlockPoints >= PointsToUnlock) {
        data->UnlockPoints = PointsToUnlock;
        UnlockCharacter(*data);
    }
}

void CharactersManager::UnlockCharacter(CharacterTypeData& data) {
    data.Unlocked = true;
    AnalyticsWrapper::CharacterUnlocked(data.ID);
    if (OnCharacterUnlocked.HasSubscribers()) {
        OnCharacterUnlocked.Raise();
    }
}

std::vector<int> CharactersManager::CharactersForUnlocking() const {
    std::vector<int> ids;
    for (const CharacterTypeData& data : *_data) {
        if (CanBeOffered(data)) {
            ids.push_back(data.ID);
        }
    }
    return ids;
}

bool CharactersManager::AreCharacterToUnlockLeft() const {
    return std::any_of(_data->begin(), _data->end(), CanBeOffered);
}

// Characters excluded from rolls count here too, so this can be false when none is left to offer.
bool CharactersManager::EveryCharacterWon() const {
    return std::none_of(_data->begin(), _data->end(),
                        [](const CharacterTypeData& data) { return data.NeedsUnlocking && !data.Unlocked; });
}
