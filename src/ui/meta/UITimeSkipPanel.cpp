/*
 * Builds the time skip modal and keeps its labels and buttons in step with two controllers.
 * CreatePrefab lays out one row per skip level plus a video row and stores the widgets in parallel
 * vectors, where position i belongs to level i. Opening writes the costs and durations and then
 * the button states, while a refresh touches only the button states. Taps are passed on to
 * UITimeSkipController and UIVideosController, which decide what is allowed, so the panel keeps
 * widget pointers and no skip state of its own.
 */
#include "ui/meta/UITimeSkipPanel.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/VideoRewardType.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UITimeSkipController.h"
#include "ui/framework/UIVideosController.h"
#include "ui/meta/MetaPrefabs.h"

#include <string>

namespace {

constexpr float RowHeight = 180.0f;
// Deep enough for white text to read on it.
constexpr Color VideoBlue = Color::Hex(0x2A78C2);
// Distance from the top of one row to the top of the next, so a row's position is RowsTop plus its
// index times this.
constexpr float RowStep = RowHeight + UIStyle::Gap;
constexpr float IntroTop = 184.0f;
// The intro text is 136 high, so starting 160 below its top leaves 24 free: the first row begins
// at 344.
constexpr float RowsTop = IntroTop + 160.0f;
constexpr float Inner = UIStyle::PanelWidth - 96.0f;
// One row more than there are levels, for the video. Three levels give 344 + 4 * RowStep + 24, and
// the last step's gap adds to the bottom margin.
constexpr float CardHeight = RowsTop + (TimeSkipLevelCount + 1) * RowStep + 24.0f;

// A tinted row with a picture and a caption at its left; the row's button goes on its right.
Label& SkipRow(GameObject& card, const std::string& name, float y, const std::string& picture) {
    // The picture is centred in the row (30 + 120 + 30 = 180) and the caption starts 20 after it,
    // at 24 + 120 + 20 = 164.
    Image& row = UIPrefabs::Panel(card, name, Rect{48, y, Inner, RowHeight}, UIStyle::RowTint, 32.0f);
    UIPrefabs::Picture(row.gameObject(), name + " Icon", Rect{24, 30, 120, 120}, picture);
    Label& caption = UIPrefabs::Text(row.gameObject(), name + " Time", Rect{164, 0, 300, RowHeight}, "",
                                     UIStyle::NumberSize, UIStyle::Text);
    caption.Bold = true;
    caption.Align = TextAlign::Left;
    return caption;
}

} // namespace

void UITimeSkipPanel::OpenPanel() {
    SetPanel();
    // Filled before the object is activated, so the panel does not appear with the amounts of an
    // earlier opening.
    SetupAmounts();
    gameObject().SetActive(true);
}

void UITimeSkipPanel::ClosePanel() {
    MetaPrefabs::CloseModal(*this);
}

void UITimeSkipPanel::RefreshObject() {
    UpdateButtons();
}

// Relies on CreatePrefab having pushed the labels in level order, because the loop index is cast
// straight to TimeSkipLevel. The cost and time vectors must also stay equally long, since the size
// of the first bounds the access to both.
void UITimeSkipPanel::SetupAmounts() {
    const UITimeSkipController& skips = *UITimeSkipController::Instance;
    for (std::size_t i = 0; i < TimeSkipCostTexts.size(); ++i) {
        const auto level = static_cast<TimeSkipLevel>(i);
        TimeSkipCostTexts[i]->Text = TextFormatter::ToString(skips.CostForSkip(level));
        TimeSkipTimeTexts[i]->Text = "Skip " + TextFormatter::TicksToHours(skips.SkipTicksAmount(level));
    }
    UpdateButtons();
}

// Asks the controllers afresh on each call instead of remembering an answer, so it can be called
// after anything that may change what the player can afford or watch.
void UITimeSkipPanel::UpdateButtons() {
    const UITimeSkipController& skips = *UITimeSkipController::Instance;
    for (std::size_t i = 0; i < TimeSkipButtons.size(); ++i) {
        TimeSkipButtons[i]->Interactable = skips.CanSkipTime(static_cast<TimeSkipLevel>(i));
    }
    const UIVideosController& videos = *UIVideosController::Instance;
    // The button's label and its state are set together in both branches: a ready video reads "AD"
    // and can be pressed, a waiting one shows the time left and cannot.
    if (videos.CanWatchRewardedVideo(VideoRewardType::ExtraTime)) {
        VideoTimerText->Text = "AD";
        VideoTimeSkipButton->Interactable = true;
    } else {
        VideoTimerText->Text =
            TextFormatter::ToTime(videos.TimeRequiredForRewardedVideo(VideoRewardType::ExtraTime), false);
        VideoTimeSkipButton->Interactable = false;
    }
}

void UITimeSkipPanel::SkipTime(int skipLevel) {
    UITimeSkipController::Instance->SkipTime(static_cast<TimeSkipLevel>(skipLevel));
    // The skip may have changed which levels are still allowed, so the states are read again at
    // once.
    UpdateButtons();
}

void UITimeSkipPanel::WatchRewardedVideo() {
    // The video button is not re-evaluated here; it keeps its state until the next UpdateButtons.
    UIVideosController::Instance->WatchRewardedVideo(0, VideoRewardType::ExtraTime);
}

UITimeSkipPanel& UITimeSkipPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "TimeSkipPanel", Rect{0, 0, UIStyle::PanelWidth, CardHeight}, "Time skip");
    GameObject& card = modal.Card;
    // The component sits on the modal's root, not on the card, so activating gameObject() in
    // OpenPanel acts on the root.
    auto& panel = modal.Root.AddComponent<UITimeSkipPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    UIPrefabs::CardCloseButton(card, "TimeSkipCloseButton").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });
    UIPrefabs::Text(card, "TimeSkipIntro", Rect{48, IntroTop, Inner, 136},
                    "Jump ahead: every business earns and builds as if the time had passed.",
                    UIStyle::BodySize, UIStyle::SecondaryText)
        .Wrap = true;

    for (int i = 0; i < TimeSkipLevelCount; ++i) {
        // The row is found again by this name just below, so it must be the one given to SkipRow.
        const std::string name = "TimeSkip " + std::to_string(i);
        Label& time = SkipRow(card, name, RowsTop + static_cast<float>(i) * RowStep, "art/icons/skip");
        Button& buy =
            MetaPrefabs::IconButton(*card.FindChild(name), name + " Button", Rect{-20, 0, 340, 144},
                                    UIPrefabs::ResourcePicture(Gems), "", UIStyle::Action, Anchor::Right);
        // The level is captured by value, as i changes with each pass; the panel is captured by
        // reference and has to outlive the button.
        buy.OnClick.Subscribe([&panel, i] { panel.SkipTime(i); });
        panel.TimeSkipTimeTexts.push_back(&time);
        panel.TimeSkipButtons.push_back(&buy);
        // The price is the button's own label, created empty and written by SetupAmounts.
        panel.TimeSkipCostTexts.push_back(&MetaPrefabs::ButtonLabel(buy));
    }
    // The video takes the slot after the last level: with three levels that is index 3, at RowsTop
    // + 3 * RowStep.
    const float videoY = RowsTop + static_cast<float>(TimeSkipLevelCount) * RowStep;
    // This caption is fixed, so it stays out of TimeSkipTimeTexts, which SetupAmounts overwrites.
    SkipRow(card, "TimeSkipVideo", videoY, "art/icons/video").Text = "Free skip";
    panel.VideoTimeSkipButton =
        &MetaPrefabs::IconButton(*card.FindChild("TimeSkipVideo"), "TimeSkipVideoButton",
                                 Rect{-20, 0, 340, 144}, "art/icons/video", "AD", VideoBlue, Anchor::Right);
    panel.VideoTimeSkipButton->OnClick.Subscribe([&panel] { panel.WatchRewardedVideo(); });
    panel.VideoTimerText = &MetaPrefabs::ButtonLabel(*panel.VideoTimeSkipButton);
    build.Manager.TimeSkipPanel = &panel;
    return panel;
}
