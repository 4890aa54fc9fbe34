#pragma once

#include "ui/framework/UIPanel.h"

#include <vector>

class UIBottomPanel;
class UICharacterBox;
struct InterfaceBuild;

// The Friends menu of the bottom bar (menu 2): the whole character collection as boxes, box i for
// character i, redrawn while it holds the open-panel register. Opening it clears the bar's
// character marker (the bar does that).
class UICharactersPanel : public UIPanel {
public:
    static constexpr int CharactersMenu = 2;
    static constexpr int Columns = 3;

    UIBottomPanel* BottomPanel = nullptr;
    std::vector<UICharacterBox*> UICharactersBoxes;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;

    // The menu in the bottom bar's drawer at index 2, one box per character.
    static void CreatePrefab(InterfaceBuild& build);

private:
    void FillPanel();
    void UpdateCharactersPanel();
    bool _filled = false;
};
