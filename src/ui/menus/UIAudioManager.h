#pragma once

#include "engine/Component.h"

class AudioSource;

enum class AudioSources { CoinCollect = 0 };

// The interface's shared sounds, one process-wide instance.
class UIAudioManager : public Component {
public:
    static UIAudioManager* Instance;

    AudioSource* CoinCollect = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override;

    void PlayOnce(AudioSources audio);
};
