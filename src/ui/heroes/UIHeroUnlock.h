#pragma once

#include "ui/framework/UIObject.h"

class Button;
class GameObject;
class Label;
class SpinMachine;
class UIHeroBox;
struct HeroData;

// The unlock sub-panel: one ticket buys a random locked hero, drawn as a reel that spins and
// stops on the hero won, who is then shown below it. Once every hero is found the unlock button
// says so. Leaving while the reel spins stops it; the hero (already won) is shown on the next visit.
class UIHeroUnlock : public UIObject {
public:
    UIHeroBox* UnlockedHero = nullptr;
    Button* UnlockButton = nullptr;
    ::SpinMachine* SpinMachine = nullptr;
    Label* TicketsText = nullptr;
    Label* ResultText = nullptr;

    void OpenPanel();
    void RefreshObject() override;
    void UnlockHero();
    bool Spinning() const { return _spinning; }

    // The sub-panel, hidden, under the heroes panel's root.
    static UIHeroUnlock& CreatePrefab(GameObject& panelRoot);

protected:
    void OnHidden() override;

private:
    void ShowWon();

    bool _spinning = false;
    // The hero of the last spin until the player has seen it stop on them.
    const HeroData* _won = nullptr;
};
