#pragma once

// One story's live state in the save file.
struct StorySaveData {
    bool Finished = false;
    bool RightChoicePicked = false;

    friend bool operator==(const StorySaveData&, const StorySaveData&) = default;
};
