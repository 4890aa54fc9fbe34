#pragma once

#include "ui/framework/UIPanel.h"

#include <vector>

class GameObject;
class Label;
class RectTransform;
class ScrollList;
class UIUpgrade;

// The upgrades menu of the bottom bar: a scrolling column with one bar per global upgrade, the
// bars of upgrades the player's level has not unlocked hidden, the list as tall as the bars shown.
class UIUpgradesPanel : public UIPanel {
public:
    // Our layout's units: the list's width and one bar's height (the bar keeps its gap inside).
    static constexpr float ListWidth = 1032.0f;

    GameObject* ListParent = nullptr;
    RectTransform* ListRect = nullptr;
    ScrollList* List = nullptr;
    std::vector<UIUpgrade*> UpgradeBars;
    float height = 0.0f;
    // Under the bars: the next upgrade still locked and the level that opens it, so the sheet is
    // never empty before the first upgrade opens.
    GameObject* Teaser = nullptr;
    Label* TeaserText = nullptr;
    static constexpr float TeaserHeight = 180.0f;

    void Start() override;
    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void Upgrade(int id);

    // The panel, hidden, filling `parent` (the bottom bar's drawer).
    static UIUpgradesPanel& CreatePrefab(GameObject& parent);

private:
    void CreateBars();
    // Places and words the teaser row under the bars shown; returns its height (0: hidden).
    float UpdateTeaser(float top, bool anyShown);
    bool _created = false;
    float _contentHeight = 0.0f;
};
