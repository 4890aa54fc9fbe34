#pragma once

#include "engine/Event.h"
#include "ui/framework/UIPanel.h"

class Animator;
class Label;
class ParticleEffect;
struct InterfaceBuild;

// The short celebration of a new town: a card with the town's picture bursting with sparkles and
// the lasting bonus it brought. It opens whenever a town is founded, taking over from any open
// panel as the level-up does, and closes with its button.
class UINewTownCelebration : public UIPanel {
public:
    static constexpr const char* Celebrate = "Celebrate";

    Label* CelebrationText = nullptr;
    ParticleEffect* Sparkles = nullptr;
    Animator* CardAnimator = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override {}
    // Fills the card with the bonus after founding and opens it.
    void ShowNewTown(double bonus);

    static UINewTownCelebration& CreatePrefab(InterfaceBuild& build);

private:
    Event<double>::Token _foundedToken = 0;
    bool _subscribed = false;
};
