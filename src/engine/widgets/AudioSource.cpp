/*
 * Keeps the play flag and count that a backend reads, and one clamped master volume shared by all
 * sources.
 */
#include "engine/widgets/AudioSource.h"

#include <algorithm>

namespace {

float& Master() {
    static float volume = 1.0f;
    return volume;
}

} // namespace

void AudioSource::Play() {
    _playing = true;
    // Grows even while already playing, so a repeated Play shows up as a new start.
    ++_playCount;
}

void AudioSource::OnEnable() {
    RegisteredComponent<AudioSource>::OnEnable();
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    _playing = false;
    RegisteredComponent<AudioSource>::OnDisable();
}

float AudioSource::MasterVolume() {
    return Master();
}

void AudioSource::SetMasterVolume(float volume) {
    Master() = std::clamp(volume, 0.0f, 1.0f);
}
