#include "ui/menus/UIAudioManager.h"

#include "engine/widgets/AudioSource.h"

UIAudioManager* UIAudioManager::Instance = nullptr;

void UIAudioManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIAudioManager::PlayOnce(AudioSources audio) {
    switch (audio) {
    case AudioSources::CoinCollect:
        if (CoinCollect != nullptr) {
            CoinCollect->Play();
        }
        break;
    }
}
