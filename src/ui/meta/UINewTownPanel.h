#pragma once

#include "ui/framework/UIPanel.h"

#include <string>

class Button;
class GameObject;
class Label;
struct InterfaceBuild;

// The new town: what starts over and what is kept, the lasting bonus now, after founding now
// and after founding one player level later, so the player can judge whether to wait. Founding
// asks first, on a question over the panel; the celebration that follows is the town's own
// (UINewTownCelebration), so it shows however the town was founded.
class UINewTownPanel : public UIPanel {
public:
    Label* BonusNowText = nullptr;
    Label* BonusFoundedNowText = nullptr;
    Label* NextLevelCaption = nullptr;
    Label* BonusAtNextLevelText = nullptr;
    Button* FoundButton = nullptr;
    Label* FoundButtonLabel = nullptr;
    // The question "Found a new town?" over the panel, with the bonus it brings.
    GameObject* Confirmation = nullptr;
    Label* ConfirmationText = nullptr;

    // Nothing while another panel is open.
    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    // The FOUND button: asks first.
    void AskToFound();
    // The question's answers.
    void CancelFounding();
    void Found();

    // A bonus as the player reads it, as the multiplier of all gold made and of the building
    // speed: 0.5 is "×1.5".
    static std::string BonusText(double bonus);
    // The same with exactly `decimals` digits after the point: "×2.80".
    static std::string BonusText(double bonus, int decimals);
    // What a town with that bonus has: "×1.5 gold and ×1.5 building speed, for good."
    static std::string BonusEffect(double bonus);

    // The panel in the panel layer, handed to the column's entry.
    static UINewTownPanel& CreatePrefab(InterfaceBuild& build);

private:
    void DrawFigures();
};
