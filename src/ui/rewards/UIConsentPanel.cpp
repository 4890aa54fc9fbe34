/*
 * Shows a question with an Accept button and reports a yes to the analytics controller. OpenPanel
 * takes the open-panel register and ClosePanel gives it back, while GiveConsent changes only the
 * button. CreatePrefab wires the buttons and hands the panel to the manager.
 */
#include "ui/rewards/UIConsentPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIAnalyticsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

void UIConsentPanel::OpenPanel() {
    SetPanel();
    gameObject().SetActive(true);
}

void UIConsentPanel::ClosePanel() {
    // The register is cleared only while it names this panel, so closing does not drop another
    // panel's claim.
    if (ActivePanel == this) {
        ClearPanel();
    }
    gameObject().SetActive(false);
}

void UIConsentPanel::GiveConsent() {
    UIAnalyticsController::Instance->GiveConsent();
    // The panel stays until closed; the button says it was heard.
    AcceptText->Text = "Thank you!";
    // Disabling the button keeps a second tap from giving consent again. OpenPanel does not enable
    // it.
    AcceptButton->Interactable = false;
}

void UIConsentPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PopupLayer, "ConsentPanel", Rect{0, 0, UIStyle::PanelWidth, 760}, "Play statistics");
    GameObject& root = modal.Root;
    GameObject& card = modal.Card;
    auto& panel = root.AddComponent<UIConsentPanel>();
    UIPrefabs::CardCloseButton(card, "ConsentCloseButton").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });
    UIPrefabs::TextRow(card, "ConsentText", Rect{48, 200, 864, 300},
                       "We would love to know how Quillbrook is played. May we send anonymous "
                       "play statistics? Nothing that says who you are is ever sent.");

    panel.AcceptButton = &UIPrefabs::TextButton(card, "ConsentAcceptButton", Rect{0, 548, 520, 168}, "Accept",
                                                UIStyle::Action, Anchor::Top, UIStyle::NumberSize);
    // The search starts at the modal's root although the button was made under the card, so it has
    // to reach deeper than direct children.
    panel.AcceptText = root.FindChild("ConsentAcceptButtonLabel")->GetComponent<Label>();
    panel.AcceptButton->OnClick.Subscribe([&panel] { panel.GiveConsent(); });
    build.Manager.ConsentPanel = &panel;
}
