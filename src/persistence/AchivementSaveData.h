#pragma once

// One achievement's progress in the save file. CollectedIndex -1 means no step collected yet.
struct AchivementSaveData {
    int Level = 0;
    double CurrentPoints = 0.0;
    int CollectedIndex = 0;

    friend bool operator==(const AchivementSaveData&, const AchivementSaveData&) = default;
};
