#pragma once

#include "ui/framework/UIObject.h"

class Animator;
class Button;
class GameObject;
class Label;
class UIHeroBox;
class UIHeroesList;

// The upgrade sub-panel: the unlocked heroes in a list; the one chosen is shown large with what
// a level gives, and levels up for one bolt a level up to its maximum.
class UIHeroUpgrade : public UIObject {
public:
    static constexpr const char* UpgradeTrigger = "HeroUpgrade";

    UIHeroesList* HeroesList = nullptr;
    UIHeroBox* SelectedHero = nullptr;
    Button* UpgradeButton = nullptr;
    Animator* UpgradeAnimator = nullptr;
    Label* DetailText = nullptr;
    int selectedHero = -1;

    // The list with every unlocked hero; again after every unlock.
    void SetupPanel();
    void OpenPanel();
    void UpgradeHero();
    void RefreshObject() override;
    // The list's selection handler.
    void SetHero(int id);

    // The sub-panel, hidden, under the heroes panel's root.
    static UIHeroUpgrade& CreatePrefab(GameObject& panelRoot);

private:
    void ClearChoice();
};
