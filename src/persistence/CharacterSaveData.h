#pragma once

// One character's live state in the save file.
struct CharacterSaveData {
    bool Unlocked = false;
    int UnlockPoints = 0;

    friend bool operator==(const CharacterSaveData&, const CharacterSaveData&) = default;
};
