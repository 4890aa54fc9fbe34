#pragma once

#include "engine/Component.h"

class AudioSource;

// CoinCollect first, as the pick-ups rely on; the others are the interface's own.
enum class AudioSources { CoinCollect = 0, Chime = 1, LevelUp = 2 };

// The interface's shared sounds, one process-wide instance.
class UIAudioManager : public Component {
public:
    static UIAudioManager* Instance;

    AudioSource* CoinCollect = nullptr;
    // A store collected, a construction or tier upgrade finished.
    AudioSource* Chime = nullptr;
    // A new player level taken.
    AudioSource* LevelUp = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override;

    void PlayOnce(AudioSources audio);
};
