#pragma once

#include "ui/framework/UIPanel.h"

#include <vector>

class GameObject;
class RectTransform;
class ScrollList;
class UIAchivement;
struct AchivementData;
struct InterfaceBuild;

// The achievements list: one row per achievement in id order, the rows of achievements the
// player's level has not reached hidden and the list as tall as the rows shown. Opened from its
// button on the main screen, whose marker counts the steps waiting to be collected.
class UIAchivementsPanel : public UIPanel {
public:
    static constexpr float ListWidth = 880.0f;

    GameObject* ListParent = nullptr;
    RectTransform* ListRect = nullptr;
    // The card, as tall as the rows it shows.
    RectTransform* CardRect = nullptr;
    ScrollList* List = nullptr;
    std::vector<UIAchivement*> AchivementBars;
    const AchivementData* achivementData = nullptr;
    float currentHeight = 0.0f;
    float height = 0.0f;

    void Start() override;
    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void CollectAchivement(int id);

    // The steps the player could collect now in the achievements they can see.
    static int CollectableSteps();
    // The panel in the panel layer.
    static UIAchivementsPanel& CreatePrefab(InterfaceBuild& build);

private:
    void CreateBars();
    bool _created = false;
};
