/*
 * Fills the level-up pop-up with the player controller's current reward, text and picture, and
 * builds its widgets. Opening activates the object, checks that a level-up is possible, and calls
 * SetPanel only if the object is still active after that check. Both reward buttons go through
 * LevelUp, which raises the level and closes the panel; the video button then asks for a rewarded
 * video as well. Each interface refresh repeats the check.
 */
#include "ui/main/UILevelUpPanel.h"
#include "ui/menus/UIAudioManager.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"

void UILevelUpPanel::OpenPanel() {
    // A repeated call leaves the open panel as it is, with the texts it was filled with.
    if (ActivePanel == this) {
        return;
    }
    HideOtherPanel();
    const UIPlayerController& player = *UIPlayerController::Instance;
    BaseRewardText->Text = TextFormatter::ToCurrency(player.GetLevelReward());
    const UIVideosController* videos = UIVideosController::Instance;
    // LevelUpWithReward uses the videos controller directly, so its button can be pressed only if
    // there was one at opening. Otherwise the button stays in place, disabled and without an
    // amount.
    VideoRewardButton->Interactable = videos != nullptr;
    // With a level reward of 100 and a multiplier of 3, the button shows 300 in currency form.
    VideoRewardText->Text =
        videos != nullptr
            ? TextFormatter::ToCurrency(player.GetLevelReward() * videos->LevelUpVideoMultipler())
            : std::string();
    LevelUpText->Text = player.GetLevelUpText();
    LevelUpImage->Sprite = player.GetLevelUpSprite();
    gameObject().SetActive(true);
    Check();
    // Check may have closed the panel again and so deactivated the object; SetPanel must not run
    // for a panel that is not showing.
    if (gameObject().ActiveSelf()) {
        SetPanel();
    }
}

void UILevelUpPanel::RefreshObject() {
    if (UIPlayerController::Instance != nullptr) {
        Check();
    }
}

// Needs a player controller: RefreshObject tests for one first, and OpenPanel has already read
// from it.
void UILevelUpPanel::Check() {
    if (!UIPlayerController::Instance->CanLevelUp()) {
        ClosePanel();
    }
}

void UILevelUpPanel::LevelUp() {
    UIPlayerController::Instance->LevelUp();
    if (UIAudioManager::Instance != nullptr) {
        UIAudioManager::Instance->PlayOnce(AudioSources::LevelUp);
    }
    // The panel closes even if the player could level up again at once; the next level needs a new
    // OpenPanel, which also reads the new reward.
    ClosePanel();
}

void UILevelUpPanel::LevelUpWithReward() {
    // The level comes at once with the base reward; the extra part follows only if the video is
    // watched to the end, computed at the new level.
    LevelUp();
    UIVideosController::Instance->WatchRewardedVideo(0, VideoRewardType::LevelUpReward);
}

void UILevelUpPanel::ClosePanel() {
    // Check can close the panel during OpenPanel, before SetPanel has run, so ClearPanel is called
    // only when this panel is the active one.
    if (ActivePanel == this) {
        ClearPanel();
    }
    gameObject().SetActive(false);
}

UILevelUpPanel& UILevelUpPanel::CreatePrefab(GameObject& parent) {
    const UIPrefabs::Modal modal =
        UIPrefabs::ModalPanel(parent, "LevelUpPanel", Rect{0, 0, UIStyle::PanelWidth, 1080}, "LEVEL UP!");
    GameObject& root = modal.Root;
    GameObject& card = modal.Card;
    auto& panel = root.AddComponent<UILevelUpPanel>();
    // Closing takes no level and pays nothing, so the level-up is still there for a later opening.
    // The click handlers keep a reference to the component, which therefore has to live as long as
    // the buttons.
    UIPrefabs::CardCloseButton(card, "LevelUpPanelClose").OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    panel.LevelUpImage = &UIPrefabs::Picture(card, "LevelUpImage", Rect{0, 196, 300, 300}, "", Anchor::Top);
    panel.LevelUpText =
        &UIPrefabs::Text(card, "LevelUpText", Rect{48, 516, 864, 150}, "", UIStyle::BodySize, UIStyle::Text);
    panel.LevelUpText->Wrap = true;
    // Some level texts run to four lines.
    panel.LevelUpText->ShrinkToFit = true;

    Image& row = UIPrefabs::Panel(card, "LevelUpRewardRow", Rect{48, 690, 864, 120}, UIStyle::RowTint, 24.0f);
    auto& caption = UIPrefabs::Text(row.gameObject(), "LevelUpRewardCaption", Rect{32, 0, 380, 120}, "Reward",
                                    UIStyle::BodySize, UIStyle::Text);
    caption.Align = TextAlign::Left;
    UIPrefabs::Picture(row.gameObject(), "LevelUpRewardIcon", Rect{420, 24, 72, 72}, "art/icons/gold");
    panel.BaseRewardText = &UIPrefabs::Text(row.gameObject(), "BaseRewardText", Rect{500, 0, 340, 120}, "",
                                            UIStyle::NumberSize, UIStyle::Text);
    panel.BaseRewardText->Align = TextAlign::Right;
    panel.BaseRewardText->Bold = true;

    Button& collect = UIPrefabs::TextButton(card, "LevelUpButton", Rect{48, 852, 520, 168}, "COLLECT",
                                            UIStyle::Action, Anchor::TopLeft, UIStyle::NumberSize);
    collect.OnClick.Subscribe([&panel] { panel.LevelUp(); });
    panel.VideoRewardButton =
        &UIPrefabs::TextButton(card, "LevelUpVideoButton", Rect{592, 852, 320, 168}, "", UIStyle::Gems);
    UIPrefabs::Text(panel.VideoRewardButton->gameObject(), "LevelUpVideoCaption", Rect{12, 16, 296, 64},
                    "VIDEO", UIStyle::BodySize, UIStyle::WhiteText)
        .Bold = true;
    panel.VideoRewardText =
        &UIPrefabs::Text(panel.VideoRewardButton->gameObject(), "VideoRewardText", Rect{12, 84, 296, 64}, "",
                         UIStyle::BodySize, UIStyle::WhiteText);
    // Stays disabled until OpenPanel has found a videos controller.
    panel.VideoRewardButton->Interactable = false;
    panel.VideoRewardButton->OnClick.Subscribe([&panel] { panel.LevelUpWithReward(); });
    return panel;
}
