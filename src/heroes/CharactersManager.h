#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Picture.h"
#include "heroes/CharacterTypeData.h"

#include <string>
#include <vector>

// The character collection: keeps each character's unlock points, unlocks a character for good
// at 10 points, says which characters random rewards may still offer and announces each unlock.
// The records are the catalogue's; this manager changes their live fields in place.
class CharactersManager : public Component {
public:
    // Every character unlocks at this many points, whatever its shown threshold says.
    static constexpr int PointsToUnlock = 10;

    void Init(std::vector<CharacterTypeData>& characterTypeData) { _data = &characterTypeData; }

    // The first character with that id, or nullptr.
    CharacterTypeData* GetCharacterData(int id) const;
    // Adds points; at 10 or more the points become exactly 10 and the character is unlocked
    // (again, when it already was).
    void AddUnlockPoints(int id, int amount);
    // Ids of the characters random rewards may offer, in catalogue order: locked, needing an
    // unlock and not excluded from rolls.
    std::vector<int> CharactersForUnlocking() const;
    bool AreCharacterToUnlockLeft() const;
    // Whether every character that has to be won is won, by any means.
    bool EveryCharacterWon() const;

    const std::string& GetName(int id) const { return GetCharacterData(id)->Name; }
    const Picture& CharacterImage(int id) const { return GetCharacterData(id)->CharacterImage; }
    const Picture& CharacterShadow(int id) const { return GetCharacterData(id)->CharacterShadow; }
    bool NeedsUnlocking(int id) const { return GetCharacterData(id)->NeedsUnlocking; }
    bool IsUnlocked(int id) const { return GetCharacterData(id)->Unlocked; }
    int UnlockPoints(int id) const { return GetCharacterData(id)->UnlockPoints; }
    int UnlockPointsTreshold(int id) const { return GetCharacterData(id)->UnlockPointsTreshold; }

    // The characters in catalogue order.
    const std::vector<CharacterTypeData>& Characters() const { return *_data; }

    Event<> OnCharacterUnlocked;

private:
    void UnlockCharacter(CharacterTypeData& data);
    static bool CanBeOffered(const CharacterTypeData& data) {
        return !data.Unlocked && data.NeedsUnlocking && !data.CannotBeRolled;
    }

    std::vector<CharacterTypeData>* _data = nullptr;
};
