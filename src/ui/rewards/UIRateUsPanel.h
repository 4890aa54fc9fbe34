#pragma once

#include "ui/framework/UIPanel.h"

struct InterfaceBuild;

// Asks for a store rating at the two levels the game picked. Rating opens the store page and
// closes the panel; after that the game never asks again.
class UIRateUsPanel : public UIPanel {
public:
    void OpenPanel() override;
    void ClosePanel() override;
    void OpenStorePage();
    void RefreshObject() override {}

    // The panel in the pop-up layer, handed to the root.
    static void CreatePrefab(InterfaceBuild& build);
};
