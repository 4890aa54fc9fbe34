#pragma once

#include "engine/widgets/ComponentRegistry.h"

#include <string>

// A sound the game plays: a clip (an asset name under data/, "audio/coin"), once or looping, at
// its own volume times the process-wide master volume. The audio backend watches the enabled
// sources: it starts the clip whenever PlayCount grows, stops it when the source stops or is
// disabled, and reports the end of a one-shot through Finished(). With no backend (headless, no
// sound card) sources keep their state and nothing is heard.
class AudioSource : public RegisteredComponent<AudioSource> {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, bool loop = false) : Clip(std::move(clip)), Loop(loop) {}

    std::string Clip;
    bool Loop = false;
    float Volume = 1.0f;
    // Starts playing whenever the object becomes active (music).
    bool PlayOnEnable = false;

    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    int PlayCount() const { return _playCount; }
    // The backend's report that a one-shot has ended.
    void Finished() { _playing = false; }

    void OnEnable() override;
    void OnDisable() override;

    // The volume every source is heard at, 0 to 1 (the sounds switch).
    static float MasterVolume();
    static void SetMasterVolume(float volume);

private:
    bool _playing = false;
    int _playCount = 0;
};
