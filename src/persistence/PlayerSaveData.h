#pragma once

// The player's level and experience in the save file.
struct PlayerSaveData {
    int Level = 0;
    double Exp = 0.0;

    friend bool operator==(const PlayerSaveData&, const PlayerSaveData&) = default;
};
