#pragma once

// What collecting a quest gave.
enum class QuestRewardType : int {
    Resource = 0,
    Chest = 1,
    Character = 2,
};
