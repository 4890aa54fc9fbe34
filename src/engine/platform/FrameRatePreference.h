#pragma once

#include <string>
#include <vector>

class IStorage;

// The player's choice of frame rate: smooth (60 frames a second) or battery (30). Kept in
// "preferences.json" in the data folder, apart from the save file, so it holds from one start to
// the next and a new game does not reset it. The frame loop reads it before every frame.
class FrameRatePreference {
public:
    static constexpr const char* FileName = "preferences.json";
    static constexpr int Smooth = 60;
    static constexpr int Battery = 30;

    // What a fresh installation runs at.
    static int PlatformDefault();

    int FramesPerSecond() const { return _framesPerSecond; }
    // Reads the stored choice. A missing file keeps the platform's default; a damaged one or an
    // unknown rate does too, with a message in `errors`.
    void Load(const IStorage& storage, std::vector<std::string>& errors);
    // Remembers a choice of Smooth or Battery (anything else is ignored). False when the file
    // could not be written; the choice holds for this run all the same.
    bool Choose(int framesPerSecond, IStorage& storage);

private:
    int _framesPerSecond = PlatformDefault();
};
