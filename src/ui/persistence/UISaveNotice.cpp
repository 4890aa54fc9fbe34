/*
 * Compares the save state with what the player has already dismissed, and shows or hides the
 * notice accordingly on each refresh. The component lives on a watcher object while the notice is
 * a separate modal beneath it, so hiding the notice leaves the watcher active.
 */
#include "ui/persistence/UISaveNotice.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIPersistencyController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

void UISaveNotice::RefreshObject() {
    const UIPersistencyController* saves = UIPersistencyController::Instance;
    if (saves == nullptr) {
        return;
    }
    if (!saves->SavingFailed()) {
        // A working save arms the notice again: fail, dismiss, fail stays hidden, but fail,
        // dismiss, success, fail shows it once more.
        _dismissed = false;
        Notice->SetActive(false);
        return;
    }
    if (_dismissed) {
        return;
    }
    // Rebuilt on each refresh while the notice is up, so a changed folder or reason replaces the
    // old text.
    NoticeText->Text = "Your progress could not be saved in " + saves->SaveFolder() + " (" +
                       saves->SaveProblem() +
                       "). The game keeps trying at every save; free some space or check the folder, or "
                       "progress since the last save is lost when the game closes.";
    Notice->SetActive(true);
}

void UISaveNotice::Dismiss() {
    _dismissed = true;
    Notice->SetActive(false);
}

void UISaveNotice::CreatePrefab(InterfaceBuild& build) {
    GameObject& watcher =
        UIPrefabs::Node(build.PopupLayer, "SaveNoticeWatcher", Rect{0, 0, 0, 0}, Anchor::Stretch);
    // Inactive until Notice and NoticeText are set, because RefreshObject needs both.
    watcher.SetActive(false);
    auto& notice = watcher.AddComponent<UISaveNotice>();
    const UIPrefabs::Modal modal =
        UIPrefabs::ModalPanel(watcher, "SaveNotice", Rect{0, 0, UIStyle::PanelWidth, 900}, "Saving failed");
    notice.Notice = &modal.Root;
    notice.NoticeText = &UIPrefabs::TextRow(modal.Card, "SaveNoticeText", Rect{48, 200, 864, 460}, "");
    UIPrefabs::TextButton(modal.Card, "SaveNoticeButton", Rect{0, 700, 520, 168}, "OK", UIStyle::Action,
                          Anchor::Top, UIStyle::NumberSize)
        .OnClick.Subscribe([&notice] { notice.Dismiss(); });
    watcher.SetActive(true);
}
