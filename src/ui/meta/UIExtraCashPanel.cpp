/*
 * Greets a returning player with the time they were away and the gold earned meanwhile, and offers
 * a video to double it. The figures come from the TimeAwayEarnings record held by
 * UIGeneratorsController and are read again on each Draw, so the panel keeps no copy. IsDue
 * decides whether the record calls for a greeting, OpenPanel draws and shows it, and ClosePanel
 * marks it greeted by its Serial. The panel pays out nothing itself: Collect just closes it, and
 * the video request goes to UIVideosController.
 */
#include "ui/meta/UIExtraCashPanel.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "generators/TimeAwayEarnings.h"
#include "rewards/VideoRewardType.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"
#include "ui/rewards/UIOfferRow.h"

#include <cstdio>

namespace {

const TimeAwayEarnings& Earnings() {
    return UIGeneratorsController::Instance->GetTimeAwayEarnings();
}

} // namespace

std::string UIExtraCashPanel::AwayText(float seconds) {
    // Zero and negative times become 0, and fractions of a second are dropped, so 59.9 reads "59
    // s".
    const long total = seconds > 0.0f ? static_cast<long>(seconds) : 0L;
    const long hours = total / 3600;
    const long minutes = (total % 3600) / 60;
    char text[48];
    if (hours > 0) {
        // Seconds are left out once there are minutes to show: 7384 s gives 2 hours and 184 / 60 =
        // 3 minutes, "2 h 03 min", while 725 s gives "12 min". The padding keeps a full hour as "1
        // h 00 min".
        std::snprintf(text, sizeof text, "%ld h %02ld min", hours, minutes);
    } else if (minutes > 0) {
        std::snprintf(text, sizeof text, "%ld min", minutes);
    } else {
        std::snprintf(text, sizeof text, "%ld s", total);
    }
    return text;
}

// More than a question: asking about an absence that was too short also marks it as greeted.
bool UIExtraCashPanel::IsDue() {
    const TimeAwayEarnings& earnings = Earnings();
    // A Serial of 0 counts as no absence to greet.
    if (earnings.Serial == 0 || earnings.Greeted) {
        return false;
    }
    if (earnings.SecondsAway < MinimumSecondsAway) {
        // Settles the short absence for good, so that later checks stop at the Greeted test above.
        UIGeneratorsController::Instance->TimeAwayGreeted(earnings.Serial);
        return false;
    }
    return true;
}

void UIExtraCashPanel::OpenPanel() {
    if (!CanOpen()) {
        return;
    }
    // Drawn before the panel is switched on, so it does not appear with blank or old figures.
    Draw();
    gameObject().SetActive(true);
    SetPanel();
}

void UIExtraCashPanel::ClosePanel() {
    // Greeted once closed: an absence while the screen is up still adds to it.
    if (gameObject().ActiveSelf()) {
        // Tied to the panel being active, so closing one that is already hidden does not mark an
        // absence the player was never shown.
        UIGeneratorsController::Instance->TimeAwayGreeted(Earnings().Serial);
    }
    // Another panel may have become the active one meanwhile, and it must not be cleared from
    // here.
    if (ActivePanel == this) {
        ClearPanel();
    }
    gameObject().SetActive(false);
}

void UIExtraCashPanel::RefreshObject() {
    Draw();
}

void UIExtraCashPanel::Draw() {
    const TimeAwayEarnings& earnings = Earnings();
    OfflineTimeText->Text = AwayText(earnings.SecondsAway);
    CollectedMoneyText->Text = TextFormatter::ToCurrency(earnings.GoldEarned);
    // The same amount as the line above, because the bonus equals what was earned: 500 earned
    // offers 500 more.
    ExtraMoneyText->Text = "+" + TextFormatter::ToCurrency(earnings.GoldEarned);
    // Nothing to double when nothing was earned.
    VideoButton->gameObject().SetActive(!earnings.BonusPaid);
    // With no gold earned, an unpaid bonus leaves the button in view but it cannot be pressed.
    VideoButton->Interactable = earnings.GoldEarned > 0.0;
    // The opposite of the video button's visibility, so exactly one of the two fills the space
    // they share.
    DoubledText->SetActive(earnings.BonusPaid);
}

void UIExtraCashPanel::WatchRewardedVideo() {
    // The Serial ties the request to the absence on display. Nothing is redrawn here; "Doubled!"
    // appears at the first Draw after BonusPaid becomes true.
    UIVideosController::Instance->WatchRewardedVideo(Earnings().Serial, VideoRewardType::ExtraCash);
}

void UIExtraCashPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "ExtraCashPanel", Rect{0, 0, UIStyle::PanelWidth, 1220}, "Welcome back!");
    auto& panel = modal.Root.AddComponent<UIExtraCashPanel>();
    GameObject& card = modal.Card;
    UIPrefabs::CardCloseButton(card, "ExtraCashCloseButton").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });
    UIPrefabs::Picture(card, "ExtraCashPicture", Rect{0, UIStyle::TitleBandHeight + 16, 520, 300},
                       "art/welcome/night_town", Anchor::Top);

    constexpr float RowX = 48.0f;
    constexpr float RowWidth = UIStyle::PanelWidth - 2 * RowX;
    Image& away =
        UIPrefabs::Panel(card, "OfflineTimeRow", Rect{RowX, 500, RowWidth, 150}, UIStyle::RowTint, 24.0f);
    Label& awayCaption = UIPrefabs::Text(away.gameObject(), "OfflineTimeCaption", Rect{32, 0, 420, 150},
                                         "Your workshops ran for", UIStyle::BodySize, UIStyle::SecondaryText);
    awayCaption.Align = TextAlign::Left;
    panel.OfflineTimeText =
        &UIPrefabs::Text(away.gameObject(), "OfflineTimeText", Rect{452, 0, RowWidth - 484, 150}, "",
                         UIStyle::NumberSize, UIStyle::Text);
    panel.OfflineTimeText->Bold = true;
    panel.OfflineTimeText->Align = TextAlign::Right;

    Image& earned =
        UIPrefabs::Panel(card, "CollectedMoneyRow", Rect{RowX, 674, RowWidth, 150}, UIStyle::RowTint, 24.0f);
    UIPrefabs::Picture(earned.gameObject(), "CollectedMoneyIcon", Rect{28, 39, 72, 72}, "art/icons/gold");
    Label& earnedCaption =
        UIPrefabs::Text(earned.gameObject(), "CollectedMoneyCaption", Rect{116, 0, 360, 150}, "and earned",
                        UIStyle::BodySize, UIStyle::SecondaryText);
    earnedCaption.Align = TextAlign::Left;
    panel.CollectedMoneyText =
        &UIPrefabs::Text(earned.gameObject(), "CollectedMoneyText", Rect{452, 0, RowWidth - 484, 150}, "",
                         UIStyle::TitleSize, UIStyle::Text);
    panel.CollectedMoneyText->Bold = true;
    panel.CollectedMoneyText->Align = TextAlign::Right;

    constexpr float ButtonsY = 870.0f;
    UIPrefabs::TextButton(card, "ExtraCashCollectButton", Rect{RowX, ButtonsY, 340, 168}, "Collect",
                          UIStyle::Action, Anchor::TopLeft, UIStyle::NumberSize)
        .OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    // Starts 364 into the row, which is the 340 of the Collect button and a gap of 24, and runs to
    // the row's right edge.
    Button& video =
        UIOfferRow::IconButton(card, "ExtraCashVideoButton", Rect{RowX + 364, ButtonsY, RowWidth - 364, 168},
                               "art/icons/video", "", UIStyle::Bolts);
    video.OnClick.Subscribe([&panel] { panel.WatchRewardedVideo(); });
    panel.VideoButton = &video;
    // The label is found by the button's name with "Label" added, so renaming the button means
    // changing this text too.
    panel.ExtraMoneyText = video.gameObject().FindChild("ExtraCashVideoButtonLabel")->GetComponent<Label>();
    // Given the same rectangle as the video button, since it takes that button's place once the
    // bonus is paid.
    Label& doubled =
        UIPrefabs::Text(card, "ExtraCashDoubledText", Rect{RowX + 364, ButtonsY, RowWidth - 364, 168},
                        "Doubled!", UIStyle::TitleSize, UIStyle::ActionEdge);
    doubled.Bold = true;
    panel.DoubledText = &doubled.gameObject();
    panel.DoubledText->SetActive(false);
    UIPrefabs::Text(card, "ExtraCashHint", Rect{0, -28, RowWidth, 60},
                    "A short video doubles what they earned", UIStyle::CaptionSize, UIStyle::SecondaryText,
                    Anchor::Bottom);

    build.Manager.ExtraCashPanel = &panel;
}
