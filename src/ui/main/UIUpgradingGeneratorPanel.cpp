/*
 * Shows one generator's running upgrade and offers taps, a video or gems to shorten it. OpenPanel
 * stores the generator in currentPanelId, which every redraw and button handler then reads.
 * UpdateValues does the redrawing and also detects the end of the upgrade by asking the
 * controller, so the panel can close itself in the middle of an OpenPanel or RefreshObject call.
 */
#include "ui/main/UIUpgradingGeneratorPanel.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "meta/GemsRewardType.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIPremiumCurrencyController.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"
#include "ui/main/UIPlainNumber.h"

#include <string>

void UIUpgradingGeneratorPanel::OpenPanel(int id) {
    // A refused open returns before anything changes, so a panel already showing another generator
    // keeps its id and texts.
    if (!CanOpen()) {
        return;
    }
    // Must be set before UpdateValues, which takes the generator from this field and not from a
    // parameter.
    currentPanelId = id;
    GeneratorName->Text = UIGeneratorsController::Instance->Name(id);
    // Activated before UpdateValues on purpose: that call reports an ended upgrade by switching
    // the object off again, and the ActiveSelf test below reads the result.
    gameObject().SetActive(true);
    GeneratorLevel->Text = "Level " + std::to_string(UIGeneratorsController::Instance->GeneratorLevel(id));
    UpdateValues();
    // Opened for an upgrade that has already ended, the panel closed itself above.
    if (gameObject().ActiveSelf()) {
        SetPanel();
    }
}

void UIUpgradingGeneratorPanel::RefreshObject() {
    // UpdateValues dereferences the controller unchecked, so a refresh without one has to stop
    // here.
    if (UIGeneratorsController::Instance != nullptr) {
        UpdateValues();
    }
}

void UIUpgradingGeneratorPanel::UpdateValues() {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int id = currentPanelId;
    // Returning here keeps times and speed-up prices from being worked out for an upgrade that no
    // longer runs.
    if (!generators.IsBeingUpgraded(id)) {
        ClosePanel();
        return;
    }
    const float timeLeft = generators.GetUpgradeTimeLeft(id);
    const float progress = generators.UpgradeProgress(id);
    // Progress of 0.04 is drawn as 0.1, while 0.4 is drawn as it is. Only the bar is raised; the
    // time label keeps the real figure.
    UpgradeProgressSlider->SetValue(static_cast<double>(progress) > 0.1 ? progress : MinimumProgressShown);
    UpgradeTimeLeft->Text = TextFormatter::ToTime(timeLeft, false);
    const UIVideosController* videos = UIVideosController::Instance;
    // With no video controller the speed-up is 0, which also disables the video button below. With
    // 300 left, a speed-up of 600 reads as finishing the upgrade; with 900 left it shows the 600
    // as a deduction. The test against 0 matters when both are 0, where nothing is offered.
    const float videoSpeedup = videos != nullptr ? videos->UpgradeTimeSpeedup(timeLeft) : 0.0f;
    // A video that would take off more than is left finishes the upgrade: it says so rather than
    // promising minutes the upgrade does not have.
    SpeedUpTime->Text = videoSpeedup >= timeLeft && videoSpeedup > 0.0f
                            ? "Finishes it now"
                            : "-" + TextFormatter::ToTime(videoSpeedup, false);
    const UIPremiumCurrencyController& gems = *UIPremiumCurrencyController::Instance;
    SpeedUpGems->Text = UIPlainNumber::Format(gems.GemsSpeedupCost(timeLeft)) + " x";
    PopulationIncrease->Text = "+" + UIPlainNumber::Format(generators.GetExpPerUpgrade(id));
    // Both buttons are decided anew on each redraw, because the price, the balance and the time
    // left can change while the panel is open.
    GemSpeedupButton->Interactable = gems.CanSpeedUpWithGems(timeLeft);
    VideoSpeedupButton->Interactable = videoSpeedup > 0.0f;
}

void UIUpgradingGeneratorPanel::UpgradeTapped() {
    UIGeneratorsController::Instance->Tapped(currentPanelId);
}

void UIUpgradingGeneratorPanel::StartSpeedUpAd() {
    // The unchecked Instance leans on the button: UpdateValues makes it usable only after a video
    // controller has returned a speed-up above 0.
    UIVideosController::Instance->WatchRewardedVideo(currentPanelId, VideoRewardType::GeneratorSpeedup);
}

void UIUpgradingGeneratorPanel::BuySpeedUpWithGems() {
    // The arguments run the other way round from WatchRewardedVideo: the reward type first, then
    // the generator.
    UIPremiumCurrencyController::Instance->UseGemsForReward(GemsRewardType::GeneratorSpeedup, currentPanelId);
}

// The common exit for the close button, a tap on the dimmed background and an ended upgrade, so
// the id is reset whichever way the panel goes.
void UIUpgradingGeneratorPanel::ClosePanel() {
    ClearPanel();
    currentPanelId = 0;
    gameObject().SetActive(false);
}

UIUpgradingGeneratorPanel& UIUpgradingGeneratorPanel::CreatePrefab(GameObject& parent) {
    const UIPrefabs::Modal modal =
        UIPrefabs::ModalPanel(parent, "UpgradingGeneratorPanel", Rect{0, 40, UIStyle::PanelWidth, 1040}, "");
    GameObject& card = modal.Card;
    auto& panel = modal.Root.AddComponent<UIUpgradingGeneratorPanel>();
    // `panel` is a reference to the component, so the lambdas capture the component itself and
    // stay valid after this function returns, for as long as the component lives.
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    // Found by name and dereferenced at once, so the string has to match the title child
    // ModalPanel makes. The title is built empty and filled by OpenPanel.
    panel.GeneratorName = card.FindChild("UpgradingGeneratorPanelCardTitle")->GetComponent<Label>();
    UIPrefabs::CardCloseButton(card, "UpgradingGeneratorPanelClose").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });

    panel.GeneratorLevel = &UIPrefabs::Text(card, "GeneratorLevel", Rect{48, 196, 864, 80}, "",
                                            UIStyle::TitleSize, UIStyle::Text);
    panel.GeneratorLevel->Bold = true;
    UIPrefabs::Text(card, "UpgradingCaption", Rect{48, 280, 864, 60}, "Builders at work", UIStyle::BodySize,
                    UIStyle::SecondaryText);
    GameObject& sliderObject = UIPrefabs::Node(card, "UpgradeProgressSlider", Rect{48, 364, 864, 84});
    panel.UpgradeProgressSlider = &sliderObject.AddComponent<Slider>();
    panel.UpgradeProgressSlider->FillColor = UIStyle::Gold;
    // Half of the bar's height of 84, which makes its ends full half circles.
    panel.UpgradeProgressSlider->CornerRadius = 42.0f;
    // Stretched over the slider as its child, so the time is written across the bar.
    panel.UpgradeTimeLeft = &UIPrefabs::Text(sliderObject, "UpgradeTimeLeft", Rect{0, 0, 0, 0}, "",
                                             UIStyle::NumberSize, UIStyle::Text, Anchor::Stretch);
    panel.UpgradeTimeLeft->Bold = true;

    Image& row = UIPrefabs::Panel(card, "PopulationRow", Rect{48, 480, 864, 112}, UIStyle::RowTint, 24.0f);
    auto& caption = UIPrefabs::Text(row.gameObject(), "PopulationCaption", Rect{32, 0, 560, 112},
                                    "Experience when done", UIStyle::BodySize, UIStyle::Text);
    caption.Align = TextAlign::Left;
    // Starts where the caption ends, 32 + 560 = 592, and ends at 832, leaving the same 32 margin
    // inside the 864 wide row.
    panel.PopulationIncrease =
        &UIPrefabs::Text(row.gameObject(), "PopulationIncrease", Rect{592, 0, 240, 112}, "",
                         UIStyle::BodySize, UIStyle::TitleBand);
    panel.PopulationIncrease->Align = TextAlign::Right;
    panel.PopulationIncrease->Bold = true;

    // No pointer is kept, since UpdateValues does not switch this button on or off.
    Button& tap =
        UIPrefabs::TextButton(card, "UpgradeTapButton", Rect{48, 624, 864, 168}, "TAP TO BUILD FASTER",
                              UIStyle::Action, Anchor::TopLeft, UIStyle::NumberSize);
    tap.OnClick.Subscribe([&panel] { panel.UpgradeTapped(); });

    // Two buttons of 420 with a gap of 24 fill the card's 864 wide column: 48 to 468, then 492 to
    // 912.
    panel.VideoSpeedupButton =
        &UIPrefabs::TextButton(card, "VideoSpeedupButton", Rect{48, 824, 420, 168}, "", UIStyle::Bolts);
    UIPrefabs::Text(panel.VideoSpeedupButton->gameObject(), "VideoSpeedupCaption", Rect{16, 20, 388, 64},
                    "WATCH VIDEO", UIStyle::BodySize, UIStyle::WhiteText)
        .Bold = true;
    panel.SpeedUpTime = &UIPrefabs::Text(panel.VideoSpeedupButton->gameObject(), "SpeedUpTime",
                                         Rect{16, 88, 388, 60}, "", UIStyle::BodySize, UIStyle::WhiteText);
    // Unusable until the first UpdateValues has found a speed-up to offer.
    panel.VideoSpeedupButton->Interactable = false;
    panel.VideoSpeedupButton->OnClick.Subscribe([&panel] { panel.StartSpeedUpAd(); });

    panel.GemSpeedupButton =
        &UIPrefabs::TextButton(card, "GemSpeedupButton", Rect{492, 824, 420, 168}, "", UIStyle::Gems);
    UIPrefabs::Picture(panel.GemSpeedupButton->gameObject(), "GemSpeedupIcon", Rect{32, 44, 80, 80},
                       "art/icons/gems");
    UIPrefabs::Text(panel.GemSpeedupButton->gameObject(), "GemSpeedupCaption", Rect{120, 20, 284, 64},
                    "FINISH", UIStyle::BodySize, UIStyle::WhiteText)
        .Bold = true;
    panel.SpeedUpGems = &UIPrefabs::Text(panel.GemSpeedupButton->gameObject(), "SpeedUpGems",
                                         Rect{120, 88, 284, 60}, "", UIStyle::BodySize, UIStyle::WhiteText);
    panel.GemSpeedupButton->Interactable = false;
    panel.GemSpeedupButton->OnClick.Subscribe([&panel] { panel.BuySpeedUpWithGems(); });
    return panel;
}
