/*
 * Plays the source assigned to a given sound kind, and stays silent when that source is unset.
 */
#include "ui/menus/UIAudioManager.h"

#include "engine/widgets/AudioSource.h"

UIAudioManager* UIAudioManager::Instance = nullptr;

void UIAudioManager::OnDestroy() {
    // Awake lets a newer manager take over Instance; destroying the older one must not clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIAudioManager::PlayOnce(AudioSources audio) {
    AudioSource* source = nullptr;
    switch (audio) {
    case AudioSources::CoinCollect:
        source = CoinCollect;
        break;
    case AudioSources::Chime:
        source = Chime;
        break;
    case AudioSources::LevelUp:
        source = LevelUp;
        break;
    }
    if (source != nullptr) {
        source->Play();
    }
}
