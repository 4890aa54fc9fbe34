#pragma once

#include "ui/framework/UIPanel.h"

class Button;
class Label;
struct InterfaceBuild;

// Asks the player, once per start of the game until accepted, whether the game may send
// anonymous play statistics. Accepting keeps the panel open until the player closes it;
// closing without accepting asks again at the next start.
class UIConsentPanel : public UIPanel {
public:
    Button* AcceptButton = nullptr;
    Label* AcceptText = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;
    void GiveConsent();
    void RefreshObject() override {}

    // The panel in the pop-up layer, handed to the root.
    static void CreatePrefab(InterfaceBuild& build);
};
