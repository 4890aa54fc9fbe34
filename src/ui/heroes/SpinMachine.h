#pragma once

#include "engine/Component.h"
#include "engine/widgets/Rect.h"
#include "heroes/HeroData.h"

#include <vector>

class Animator;
class AudioSource;
class GameObject;
class UIHeroBox;

// The unlock reel: a strip of 15 hero boxes behind a window that shows three. A spin slides the
// strip from its first boxes to its last, where it stops in the middle of the window.
class SpinMachine : public Component {
public:
    static constexpr int BoxCount = 15;
    static constexpr float SpinSeconds = 2.6f;
    static constexpr float BoxWidth = 232.0f;
    static constexpr float BoxStep = 252.0f;

    Animator* SpinningAnimation = nullptr;
    std::vector<UIHeroBox*> Boxes;
    AudioSource* SpinSound = nullptr;

    // Box i shows heroesData[i]; a missing hero (nullptr) shows the mystery card.
    void SetupSpinMachine(const std::vector<const HeroData*>& heroesData);
    // Plays "SpinMachine_Spin" with its sound.
    void Spin();
    // Puts the reel where a spin ends, on its last box.
    void StopSpin();
    // How far the strip has moved when the reel stands on its last box.
    static float StopOffset() { return -static_cast<float>(BoxCount - 2) * BoxStep; }

    // The reel, its window `rect` in `parent`.
    static SpinMachine& CreatePrefab(GameObject& parent, Rect rect);
};
