/*
 * Builds the rating pop-up once and then only shows or hides it. CreatePrefab adds the component
 * to a modal, wires its two answers and hands the panel to the manager. "Not now" goes straight to
 * ClosePanel, while "Rate us" passes through OpenStorePage, which calls the analytics controller
 * first and then closes the panel too.
 */
#include "ui/rewards/UIRateUsPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIAnalyticsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

void UIRateUsPanel::OpenPanel() {
    SetPanel();
    gameObject().SetActive(true);
}

void UIRateUsPanel::ClosePanel() {
    // Hiding must not unregister another panel: if a different one is active by now, it stays so
    // and only this object is switched off.
    if (ActivePanel == this) {
        ClearPanel();
    }
    gameObject().SetActive(false);
}

void UIRateUsPanel::OpenStorePage() {
    UIAnalyticsController::Instance->OpenStorePage();
    ClosePanel();
}

void UIRateUsPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PopupLayer, "RateUsPanel", Rect{0, 0, UIStyle::PanelWidth, 760}, "Enjoying Quillbrook?");
    GameObject& root = modal.Root;
    GameObject& card = modal.Card;
    auto& panel = root.AddComponent<UIRateUsPanel>();
    UIPrefabs::TextRow(card, "RateUsText", Rect{48, 200, 864, 300},
                       "A few stars in the store help other builders find the town. It only "
                       "takes a moment!");

    const UIPrefabs::Answers answers =
        UIPrefabs::AnswerButtons(card, 548, "RateUsNotNowButton", "Not now", "RateUsButton", "Rate us");
    answers.No.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    answers.Yes.OnClick.Subscribe([&panel] { panel.OpenStorePage(); });
    build.Manager.RatePanel = &panel;
}
