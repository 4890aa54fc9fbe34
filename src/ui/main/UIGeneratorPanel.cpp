#include "ui/main/UIGeneratorPanel.h"

#include "core/Resources.h"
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
#include "ui/main/FillableBar.h"
#include "ui/main/UIPlainNumber.h"
#include "ui/menus/UIBottomPanel.h"

#include <string>

void UIGeneratorPanel::OpenPanel(int id) {
    if (!CanOpen()) {
        return;
    }
    currentPanelId = id;
    GeneratorName->Text = UIGeneratorsController::Instance->Name(id);
    gameObject().SetActive(true);
    GeneratorImage->Sprite = UIGeneratorsController::Instance->GeneratorImage(id);
    UpdateValues();
    SetPanel();
    MaxLevelText->gameObject().SetActive(false);
    UpgradeSlider->gameObject().SetActive(true);
    PopulationLabel->SetActive(true);
    EarningsRateIncrease->gameObject().SetActive(true);
    MaxCapacityIncrease->gameObject().SetActive(true);
}

void UIGeneratorPanel::RefreshObject() {
    if (UIGeneratorsController::Instance != nullptr) {
        UpdateValues();
    }
}

void UIGeneratorPanel::UpdateValues() {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int id = currentPanelId;
    const int level = generators.GeneratorLevel(id);
    if (UpgradeCost != nullptr) {
        UpgradeCost->Text = TextFormatter::ToCurrency(generators.GetUpgradeCost(id, Gold));
        UpgradeBoltsCost->Text = TextFormatter::ToString(generators.GetUpgradeCost(id, Bolt));
        UpgradeGemsCost->Text =
            UIPlainNumber::Format(UIPremiumCurrencyController::Instance->GemsUpgradeCost(id)) + " x";
    }
    GeneratorLevel->Text = "Level " + std::to_string(level);
    if (GeneratorTier != nullptr) {
        GeneratorTier->Text = "Tier " + std::to_string(generators.GeneratorTier(id));
    }
    EarningsRate->Text =
        "Earnings rate: " + TextFormatter::ToCurrency(generators.MoneyPerSecond(id, Gold, level));
    MaxCapacity->Text =
        "Max capacity: " + TextFormatter::ToCurrency(generators.MoneyStorage(id, Gold, level));
    const int progress = generators.ProgressToNextTier(id);
    const int levelsToNext = generators.LevelsToNextTier(id);
    const float fraction = static_cast<float>(progress) / static_cast<float>(levelsToNext);
    if (UpgradePointsBar != nullptr) {
        UpgradePointsBar->SetFillAmount(fraction);
    }
    UpgradeSlider->SetValue(fraction);
    const bool canUpgrade = generators.CanUpgrade(id);
    UpgradePoints->Text =
        canUpgrade ? "New Tier!" : std::to_string(progress) + "/" + std::to_string(levelsToNext);
    EarningsRateIncrease->Text =
        "+" + TextFormatter::ToCurrency(generators.MoneyPerSecond(id, Gold, level + 1) -
                                        generators.MoneyPerSecond(id, Gold, level));
    MaxCapacityIncrease->Text = "+" + TextFormatter::ToCurrency(generators.MoneyStorage(id, Gold, level + 1) -
                                                                generators.MoneyStorage(id, Gold, level));
    PopulationIncrease->Text = "+" + UIPlainNumber::Format(generators.GetExpPerUpgrade(id));

    if (BuyPointButton != nullptr) {
        const bool goldPrice = generators.GetUpgradeCost(id, Gold) > 0.0;
        Button& used = goldPrice ? *BuyPointButton : *BuyPointBoltButton;
        Button& unused = goldPrice ? *BuyPointBoltButton : *BuyPointButton;
        unused.gameObject().SetActive(false);
        used.gameObject().SetActive(!canUpgrade);
        used.Interactable = generators.CanBuyLevelUp(id);
        if (BuyPointBoltsPart != nullptr) {
            const double bolts = generators.GetUpgradeCost(id, Bolt);
            BuyPointBoltsPart->gameObject().SetActive(goldPrice && bolts > 0.0);
            BuyPointBoltsPart->Text = "+ " + TextFormatter::ToString(bolts) + " bolts";
        }
    } else if (FindInChestLabel != nullptr) {
        FindInChestLabel->SetActive(!canUpgrade);
    }
    UpgradeGeneratorButton->SetActive(canUpgrade);
}

void UIGeneratorPanel::BuyUpgradePoint() {
    UIGeneratorsController::Instance->LevelUp(currentPanelId);
}

void UIGeneratorPanel::BuyUpgradePointByGems() {
    UIPremiumCurrencyController::Instance->UseGemsForReward(GemsRewardType::GeneratorUpgrade, currentPanelId);
}

void UIGeneratorPanel::UpgradeGenerator() {
    UIGeneratorsController::Instance->UpgradeGenerator(currentPanelId);
    ClosePanel();
}

void UIGeneratorPanel::MoveToChestPanel() {
    ClosePanel();
    if (BottomPanel != nullptr) {
        BottomPanel->MenuButtonClicked(0);
    }
}

void UIGeneratorPanel::ClosePanel() {
    ClearPanel();
    currentPanelId = 0;
    gameObject().SetActive(false);
}

namespace {

// A content row of the card: a caption on the left, a value on the right.
Label& Row(GameObject& card, const std::string& name, float y, Label*& caption,
           const std::string& captionName, const std::string& captionText, const std::string& valueName,
           Color valueColor) {
    Image& row = UIPrefabs::Panel(card, name, Rect{48, y, 864, 112}, UIStyle::RowTint, 24.0f);
    caption = &UIPrefabs::Text(row.gameObject(), captionName, Rect{32, 0, 560, 112}, captionText,
                               UIStyle::BodySize, UIStyle::Text);
    caption->Align = TextAlign::Left;
    Label& value = UIPrefabs::Text(row.gameObject(), valueName, Rect{592, 0, 240, 112}, "", UIStyle::BodySize,
                                   valueColor);
    value.Align = TextAlign::Right;
    value.Bold = true;
    return value;
}

} // namespace

UIGeneratorPanel& UIGeneratorPanel::CreatePrefab(GameObject& parent) {
    const UIPrefabs::Modal modal =
        UIPrefabs::ModalPanel(parent, "GeneratorPanel", Rect{0, 40, UIStyle::PanelWidth, 1200}, "");
    GameObject& root = modal.Root;
    GameObject& card = modal.Card;
    auto& panel = root.AddComponent<UIGeneratorPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    panel.GeneratorName = card.FindChild("GeneratorPanelCardTitle")->GetComponent<Label>();
    UIPrefabs::CloseButton(card, "GeneratorPanelClose",
                           Rect{-20, 20, UIStyle::CloseButton, UIStyle::CloseButton})
        .OnClick.Subscribe([&panel] { panel.ClosePanel(); });

    Image& tile =
        UIPrefabs::Panel(card, "GeneratorImageTile", Rect{48, 200, 300, 300}, Color::Hex(0xDDF3FF), 32.0f);
    panel.GeneratorImage =
        &UIPrefabs::Picture(tile.gameObject(), "GeneratorImage", Rect{20, 16, 260, 260}, "");
    Image& tierStrip = UIPrefabs::Panel(tile.gameObject(), "UpgradePointsBarFill", Rect{24, 276, 252, 12},
                                        UIStyle::Gold, 6.0f);
    panel.UpgradePointsBar = &tile.gameObject().AddComponent<FillableBar>();
    panel.UpgradePointsBar->FillImage = &tierStrip;

    panel.GeneratorLevel = &UIPrefabs::Text(card, "GeneratorLevel", Rect{384, 204, 528, 84}, "",
                                            UIStyle::TitleSize, UIStyle::Text);
    panel.GeneratorLevel->Align = TextAlign::Left;
    panel.GeneratorLevel->Bold = true;
    panel.GeneratorTier = &UIPrefabs::Text(card, "GeneratorTier", Rect{384, 292, 528, 56}, "",
                                           UIStyle::BodySize, UIStyle::SecondaryText);
    panel.GeneratorTier->Align = TextAlign::Left;
    GameObject& sliderObject = UIPrefabs::Node(card, "UpgradeSlider", Rect{384, 372, 528, 64});
    panel.UpgradeSlider = &sliderObject.AddComponent<Slider>();
    panel.UpgradeSlider->CornerRadius = 32.0f;
    panel.UpgradePoints = &UIPrefabs::Text(sliderObject, "UpgradePoints", Rect{0, 0, 0, 0}, "",
                                           UIStyle::CaptionSize, UIStyle::Text, Anchor::Stretch);
    panel.UpgradePoints->Bold = true;
    panel.MaxLevelText = &UIPrefabs::Text(card, "MaxLevelText", Rect{384, 372, 528, 64}, "MAX LEVEL",
                                          UIStyle::BodySize, UIStyle::TitleBand);
    panel.MaxLevelText->Bold = true;
    panel.MaxLevelText->gameObject().SetActive(false);

    Label* caption = nullptr;
    panel.EarningsRateIncrease =
        &Row(card, "EarningsRow", 540, caption, "EarningsRate", "", "EarningsRateIncrease", UIStyle::Action);
    panel.EarningsRate = caption;
    panel.MaxCapacityIncrease =
        &Row(card, "CapacityRow", 676, caption, "MaxCapacity", "", "MaxCapacityIncrease", UIStyle::Action);
    panel.MaxCapacity = caption;
    panel.PopulationIncrease = &Row(card, "PopulationLabel", 812, caption, "PopulationCaption",
                                    "Experience per level", "PopulationIncrease", UIStyle::TitleBand);
    panel.PopulationLabel = card.FindChild("PopulationLabel");

    const float buttonsY = 972.0f;
    panel.BuyPointButton =
        &UIPrefabs::TextButton(card, "BuyPointButton", Rect{48, buttonsY, 560, 168}, "", UIStyle::Action);
    {
        GameObject& button = panel.BuyPointButton->gameObject();
        auto& buy = UIPrefabs::Text(button, "BuyPointCaption", Rect{24, 20, 150, 96}, "BUY",
                                    UIStyle::NumberSize, UIStyle::WhiteText);
        buy.Bold = true;
        panel.UpgradeCost = &UIPrefabs::Text(button, "UpgradeCost", Rect{170, 20, 370, 96}, "",
                                             UIStyle::NumberSize, UIStyle::WhiteText);
        panel.UpgradeCost->Bold = true;
        panel.BuyPointBoltsPart = &UIPrefabs::Text(button, "BuyPointBoltsPart", Rect{170, 108, 370, 44}, "",
                                                   UIStyle::CaptionSize, UIStyle::WhiteText);
    }
    panel.BuyPointBoltButton =
        &UIPrefabs::TextButton(card, "BuyPointBoltButton", Rect{48, buttonsY, 560, 168}, "", UIStyle::Bolts);
    {
        GameObject& button = panel.BuyPointBoltButton->gameObject();
        auto& buy = UIPrefabs::Text(button, "BuyPointBoltCaption", Rect{24, 36, 150, 96}, "BUY",
                                    UIStyle::NumberSize, UIStyle::WhiteText);
        buy.Bold = true;
        UIPrefabs::Picture(button, "BuyPointBoltIcon", Rect{184, 44, 80, 80}, "art/icons/bolts");
        panel.UpgradeBoltsCost = &UIPrefabs::Text(button, "UpgradeBoltsCost", Rect{270, 36, 270, 96}, "",
                                                  UIStyle::NumberSize, UIStyle::WhiteText);
        panel.UpgradeBoltsCost->Bold = true;
        button.SetActive(false);
    }
    panel.BuyPointGemButton =
        &UIPrefabs::TextButton(card, "BuyPointGemButton", Rect{632, buttonsY, 280, 168}, "", UIStyle::Gems);
    {
        GameObject& button = panel.BuyPointGemButton->gameObject();
        UIPrefabs::Picture(button, "BuyPointGemIcon", Rect{28, 44, 80, 80}, "art/icons/gems");
        panel.UpgradeGemsCost = &UIPrefabs::Text(button, "UpgradeGemsCost", Rect{112, 36, 150, 96}, "",
                                                 UIStyle::NumberSize, UIStyle::WhiteText);
        panel.UpgradeGemsCost->Bold = true;
    }
    panel.BuyPointButton->OnClick.Subscribe([&panel] { panel.BuyUpgradePoint(); });
    panel.BuyPointBoltButton->OnClick.Subscribe([&panel] { panel.BuyUpgradePoint(); });
    panel.BuyPointGemButton->OnClick.Subscribe([&panel] { panel.BuyUpgradePointByGems(); });

    Button& upgrade =
        UIPrefabs::TextButton(card, "UpgradeGeneratorButton", Rect{48, buttonsY, 560, 168}, "UPGRADE",
                              UIStyle::TitleBand, Anchor::TopLeft, UIStyle::NumberSize);
    upgrade.OnClick.Subscribe([&panel] { panel.UpgradeGenerator(); });
    panel.UpgradeGeneratorButton = &upgrade.gameObject();
    panel.UpgradeGeneratorButton->SetActive(false);

    panel.FindInChestLabel =
        &UIPrefabs::Text(card, "FindInChestLabel", Rect{48, buttonsY, 560, 168}, "Find more in chests",
                         UIStyle::BodySize, UIStyle::SecondaryText)
             .gameObject();
    panel.FindInChestLabel->SetActive(false);

    // The way to the chests, whose cards bring levels for buildings.
    Image& chests = UIPrefabs::Panel(card, "ChestShortcutButton", Rect{-48, 180, 144, 144}, UIStyle::RowTint,
                                     72.0f, Anchor::TopRight);
    chests.Outline = UIStyle::CardBorder;
    chests.OutlineWidth = 6.0f;
    UIPrefabs::Picture(chests.gameObject(), "ChestShortcutIcon", Rect{0, 0, 96, 96}, "art/icons/chests",
                       Anchor::Center);
    chests.gameObject().AddComponent<Button>().OnClick.Subscribe([&panel] { panel.MoveToChestPanel(); });
    return panel;
}
