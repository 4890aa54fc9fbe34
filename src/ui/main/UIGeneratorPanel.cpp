/*
 * Keeps a modal card in step with one building and turns taps on it into purchases, collections
 * and tier steps. CreatePrefab builds the widgets once, stores pointers to them and wires the
 * taps; OpenPanel then sets currentPanelId, which the drawing and the actions read to know their
 * building. Figures are not cached: UpdateValues asks the controllers and the bulk-buy plan again
 * on opening, on the interface refresh and after a level purchase, a collection or a change of
 * bulk mode. ClosePanel resets the id to 0, so an action that needs the building must run before
 * it.
 */
#include "ui/main/UIGeneratorPanel.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "generators/GeneratorData.h"
#include "meta/GemsRewardType.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIPremiumCurrencyController.h"
#include "ui/framework/UIStyle.h"
#include "ui/main/FillableBar.h"
#include "ui/main/UIBulkBuy.h"
#include "ui/main/UIFlyingIcons.h"
#include "ui/main/UIPlainNumber.h"
#include "ui/menus/UIAudioManager.h"
#include "ui/menus/UIBottomPanel.h"

#include <algorithm>
#include <string>

namespace {

// Serves the "Stored ..." caption. An id without a case of its own reads as gold, so a new
// storable resource needs a case here.
const char* ResourceName(int resourceId) {
    switch (resourceId) {
    case Gems:
        return "gems";
    case Bolt:
        return "bolts";
    case Ticket:
        return "tickets";
    default:
        return "gold";
    }
}

// An amount of the resource as the game writes it: money with its sign, the rest with the name.
std::string Amount(int resourceId, double amount) {
    // Gold alone takes the currency form; bolts, gems and tickets are plain numbers, and the
    // caller adds the name where the row needs it.
    return resourceId == Gold ? TextFormatter::ToCurrency(amount) : TextFormatter::ToString(amount);
}

// What buying changes on screen: the difference of the two amounts as they are written.
std::string ShownIncrease(int resourceId, double before, double after) {
    // Both amounts are taken as they appear after rounding and then subtracted, so the current
    // figure plus the increase agrees with the figure shown after buying. A drop is written as an
    // increase of zero, never as "+" followed by a negative number.
    return "+" + Amount(resourceId,
                        std::max(0.0, TextFormatter::ShownValue(after) - TextFormatter::ShownValue(before)));
}

// A slow building's rate reads better per minute or per hour than as 0.0 a second.
struct RateUnit {
    // Length of the unit in seconds; a per-second rate times this gives the number to print in
    // front of Suffix.
    double Seconds;
    const char* Suffix;
};
// Gold, zero and rates of at least 1 a second stay per second. Below that, the minute is used if
// it gives at least 1, otherwise the hour: 0.05 a second becomes 3/min, while 0.005 would be only
// 0.3 a minute and so becomes 18/h.
RateUnit UnitFor(int resourceId, double perSecond) {
    if (resourceId == Gold || perSecond >= 1.0 || perSecond <= 0.0) {
        return {1.0, "/s"};
    }
    return perSecond * 60.0 >= 1.0 ? RateUnit{60.0, "/min"} : RateUnit{3600.0, "/h"};
}

} // namespace

// Does nothing when CanOpen refuses, leaving the card and its current building as they were. The
// id is stored before UpdateValues because the drawing methods take the building from
// currentPanelId, not from a parameter. Name, picture and description are set only here; the
// changing figures belong to UpdateValues.
void UIGeneratorPanel::OpenPanel(int id) {
    if (!CanOpen()) {
        return;
    }
    currentPanelId = id;
    GeneratorName->Text = UIGeneratorsController::Instance->Name(id);
    gameObject().SetActive(true);
    GeneratorImage->Sprite = UIGeneratorsController::Instance->GeneratorImage(id);
    if (GeneratorDescription != nullptr) {
        GeneratorDescription->Text = UIGeneratorsController::Instance->GetDataForID(id)->Description;
    }
    UpdateValues();
    // Paired with ClearPanel in ClosePanel; a way of closing that skipped ClosePanel would leave
    // this half undone.
    SetPanel();
    MaxLevelText->gameObject().SetActive(false);
    UpgradeSlider->gameObject().SetActive(true);
    PopulationLabel->SetActive(true);
    EarningsRateIncrease->gameObject().SetActive(true);
    MaxCapacityIncrease->gameObject().SetActive(true);
}

void UIGeneratorPanel::RefreshObject() {
    // UpdateValues dereferences the controller without checking it, so a refresh that comes while
    // there is no controller has to stop here.
    if (UIGeneratorsController::Instance != nullptr) {
        UpdateValues();
    }
}

// Redraws every changing part of the card for currentPanelId. It needs the generators controller
// to exist, and the premium currency controller too once the price labels are set. The tier step
// is decided once, as canUpgrade, and handed down so that the rates and the buttons describe the
// same offer.
void UIGeneratorPanel::UpdateValues() {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int id = currentPanelId;
    const int level = generators.GeneratorLevel(id);
    // The plan covers as many levels as the chosen bulk mode gives. With no levels in it, the
    // price labels fall back to the cost from GetUpgradeCost, so the buttons still show a price.
    const UIBulkBuy::Plan plan = UIBulkBuy::PlanFor(id);
    if (UpgradeCost != nullptr) {
        UpgradeCost->Text =
            TextFormatter::ToCurrency(plan.Levels > 0 ? plan.Gold : generators.GetUpgradeCost(id, Gold));
        UpgradeBoltsCost->Text =
            TextFormatter::ToString(plan.Levels > 0 ? plan.Bolts : generators.GetUpgradeCost(id, Bolt));
        UpgradeGemsCost->Text =
            UIPlainNumber::Format(UIPremiumCurrencyController::Instance->GemsUpgradeCost(id)) + " x";
    }
    GeneratorLevel->Text = "Level " + std::to_string(level);
    if (GeneratorTier != nullptr) {
        GeneratorTier->Text = "Tier " + std::to_string(generators.GeneratorTier(id));
    }
    // Progress is counted within the current tier and levelsToNext is the whole span, not what
    // remains: 3 of 10 fills the bar to 0.3 and reads "3/10". A span of zero or less means there
    // is no next tier, and testing for it also keeps the division from running on zero.
    const int progress = generators.ProgressToNextTier(id);
    const int levelsToNext = generators.LevelsToNextTier(id);
    // Past the last tier there is no next one: the bar stays full.
    const float fraction =
        levelsToNext > 0 ? static_cast<float>(progress) / static_cast<float>(levelsToNext) : 1.0f;
    if (UpgradePointsBar != nullptr) {
        UpgradePointsBar->SetFillAmount(fraction);
    }
    UpgradeSlider->SetValue(fraction);
    const bool canUpgrade = generators.CanUpgrade(id);
    // An offered tier step wins over the count, so "New Tier!" appears even where a count or "Top
    // tier" would otherwise be shown.
    UpgradePoints->Text = canUpgrade         ? "New Tier!"
                          : levelsToNext > 0 ? std::to_string(progress) + "/" + std::to_string(levelsToNext)
                                             : "Top tier";
    // An empty plan is previewed as one level; passing 0 would compare the building with itself
    // and show no gain from buying.
    UpdateRates(level, std::max(plan.Levels, 1), canUpgrade);
    PopulationIncrease->Text = "+" + UIPlainNumber::Format(generators.GetExpPerUpgrade(id));
    UpdateBuyButtons(canUpgrade);
    UpgradeGeneratorButton->SetActive(canUpgrade);
    // The caption and duration are written only while the button is visible. Tier 0 marks a
    // building that does not stand yet, which turns the wording from "Takes" to "Builds in".
    if (canUpgrade) {
        // A building not yet built is built; a built one goes up a tier. Either takes a while.
        const bool construction = generators.GeneratorTier(id) == 0;
        UpgradeGeneratorCaption->Text = construction ? "BUILD" : "UPGRADE";
        UpgradeDuration->Text = (construction ? "Builds in " : "Takes ") +
                                TextFormatter::ToTime(generators.GetUpgradeTimeLeft(id), false);
    }
}

// Fills the earnings and capacity rows. Each increase is the value after the offered step minus
// the value at `level`, so `levels` counts only when tierStep is false.
void UIGeneratorPanel::UpdateRates(int level, int levels, bool tierStep) {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int id = currentPanelId;
    // A negative index means the building has no store of its own; its rows are then about gold
    // and the collect button is hidden.
    const int stored = generators.StoredResourceIndex(id);
    const int resource = stored >= 0 ? stored : Gold;
    if (ResourceIcon != nullptr) {
        ResourceIcon->Sprite = UIPrefabs::ResourcePicture(resource);
    }
    const double rate = generators.MoneyPerSecond(id, resource, level);
    // While a construction or tier upgrade is on offer, the panel offers that step instead of levels.
    const double nextRate = tierStep ? generators.MoneyPerSecondAfterUpgrade(id, resource)
                                     : generators.MoneyPerSecond(id, resource, level + levels);
    // One unit serves both figures, since the increase is printed without a suffix. The larger
    // rate chooses it: going from 0 to 0.02 bolts a second gives 0 and +1.2 per minute, where the
    // current rate of 0 alone would have chosen seconds. Likewise 0.8 rising to 1.2 stays per
    // second.
    const RateUnit unit = UnitFor(resource, std::max(rate, nextRate));
    EarningsRate->Text = "Earnings rate: " + Amount(resource, rate * unit.Seconds) + unit.Suffix;
    EarningsRateIncrease->Text = ShownIncrease(resource, rate * unit.Seconds, nextRate * unit.Seconds);
    const double capacity = generators.MoneyStorage(id, resource, level);
    // A tier step adds no levels, so capacity is compared at the same level, except that a
    // building at level 0 is previewed at level 1. At level 5 a tier step therefore shows an
    // increase of zero here, while 4 levels would compare level 5 with level 9.
    const double nextCapacity =
        generators.MoneyStorage(id, resource, tierStep ? std::max(level, 1) : level + levels);
    MaxCapacityIncrease->Text = ShownIncrease(resource, capacity, nextCapacity);
    if (stored < 0) {
        MaxCapacity->Text = "Max capacity: " + Amount(resource, capacity);
    } else {
        // What the building makes waits in its store: how much against how much fits.
        const double held = generators.StoredResource(id, resource);
        MaxCapacity->Text = std::string("Stored ") + ResourceName(resource) + ": " + Amount(resource, held) +
                            " / " + Amount(resource, capacity);
    }
    // Beside the collect button the stored amount has less room.
    MaxCapacity->gameObject().GetComponent<RectTransform>()->Local.Width = stored >= 0 ? 368.0f : 560.0f;
    if (CollectButton != nullptr) {
        CollectButton->gameObject().SetActive(stored >= 0);
        CollectButton->Interactable = stored >= 0 && generators.StoredResource(id, resource) > 0.0;
    }
}

// Chooses which controls are visible and which can be pressed. The gold, bolts and tier buttons
// lie on the same spot of the card, so their visibility must stay exclusive: canUpgrade shows the
// tier button in UpdateValues and hides both buy buttons here.
void UIGeneratorPanel::UpdateBuyButtons(bool canUpgrade) {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int id = currentPanelId;
    const UIBulkBuy::Plan plan = UIBulkBuy::PlanFor(id);
    // Stays empty for a single level, so the line under BUY appears only when a press buys more
    // than one.
    const std::string levels = plan.Levels > 1 ? std::to_string(plan.Levels) + " levels" : "";
    // The toggles go with the buy button: a tier upgrade or a chest-only building has no use for them.
    if (!BulkButtons.empty()) {
        // The toggles share one parent node, so switching the first one's parent hides or shows
        // the whole row.
        BulkButtons.front()->gameObject().Parent()->SetActive(BuyPointButton != nullptr && !canUpgrade);
    }
    for (std::size_t mode = 0; mode < BulkButtons.size(); ++mode) {
        // A toggle's position in BulkButtons is the numeric value of its mode; CreatePrefab adds
        // them in that order, and reordering them would highlight the wrong one.
        const bool chosen = static_cast<int>(mode) == static_cast<int>(UIBulkBuy::Current());
        GameObject& toggle = BulkButtons[mode]->gameObject();
        toggle.GetComponent<Image>()->Tint = chosen ? UIStyle::TitleBand : UIStyle::RowTint;
        // The caption is found by name, the button's own name followed by "Label".
        toggle.FindChild(toggle.Name() + "Label")->GetComponent<Label>()->TextColor =
            chosen ? UIStyle::WhiteText : UIStyle::Text;
    }
    if (BuyPointButton != nullptr) {
        // Any gold in the price selects the gold button, with bolts as an extra line on it; a
        // price without gold goes to the bolts button. The other one is hidden each time, because
        // the panel may have shown a building of the other kind before.
        const bool goldPrice = generators.GetUpgradeCost(id, Gold) > 0.0;
        Button& used = goldPrice ? *BuyPointButton : *BuyPointBoltButton;
        Button& unused = goldPrice ? *BuyPointBoltButton : *BuyPointButton;
        unused.gameObject().SetActive(false);
        used.gameObject().SetActive(!canUpgrade);
        // Both conditions must hold: the building accepts a level now, and the planned levels can
        // be paid for.
        used.Interactable = generators.CanBuyLevelUp(id) && plan.Affordable;
        if (BuyPointBoltsPart != nullptr) {
            BuyPointBoltsPart->gameObject().SetActive(goldPrice && plan.Bolts > 0.0);
            BuyPointBoltsPart->Text = "+ " + TextFormatter::ToString(plan.Bolts) + " bolts";
        }
        if (BuyPointLevels != nullptr) {
            BuyPointLevels->Text = levels;
            BuyPointBoltLevels->Text = levels;
        }
    } else if (FindInChestLabel != nullptr) {
        FindInChestLabel->SetActive(!canUpgrade);
    }
}

// Buy returns how many levels it bought, so a refused purchase makes no sound. The card is redrawn
// at once either way, without waiting for the next interface refresh.
void UIGeneratorPanel::BuyUpgradePoint() {
    if (UIBulkBuy::Buy(currentPanelId) > 0 && BuySound != nullptr) {
        BuySound->Play();
    }
    UpdateValues();
}

// `mode` must be a value from 0 up to UIBulkBuy::ModeCount - 1, as it is cast unchecked. Redrawing
// moves the highlight and recalculates prices and increases for the new number of levels.
void UIGeneratorPanel::ChooseBulkMode(int mode) {
    UIBulkBuy::Choose(static_cast<UIBulkBuy::Mode>(mode));
    UpdateValues();
}

// Empties the building's store and shows it with flying icons and a chime. Nothing happens for a
// building without a store or with an empty one.
void UIGeneratorPanel::CollectStored() {
    UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int resource = generators.StoredResourceIndex(currentPanelId);
    // Read before collecting, because the icons are sized by what the store held, not by what is
    // left in it.
    const double amount = resource >= 0 ? generators.StoredResource(currentPanelId, resource) : 0.0;
    if (amount <= 0.0) {
        return;
    }
    generators.CollectFromGenerator(currentPanelId);
    if (UIFlyingIcons::Instance != nullptr && CollectButton != nullptr) {
        const Rect from = CollectButton->gameObject().GetComponent<RectTransform>()->CanvasRect();
        // The number of icons follows the amount within limits: 0.5 bolts cut to 0 still sends 3,
        // 5.7 sends 5 and 200 sends 8.
        UIFlyingIcons::Instance->Fly(resource, from.CenterX(), from.CenterY(),
                                     std::clamp(static_cast<int>(amount), 3, 8));
    }
    if (UIAudioManager::Instance != nullptr) {
        UIAudioManager::Instance->PlayOnce(AudioSources::Chime);
    }
    UpdateValues();
}

void UIGeneratorPanel::BuyUpgradePointByGems() {
    UIPremiumCurrencyController::Instance->UseGemsForReward(GemsRewardType::GeneratorUpgrade, currentPanelId);
}

void UIGeneratorPanel::UpgradeGenerator() {
    // Must come before ClosePanel, which sets currentPanelId to 0.
    UIGeneratorsController::Instance->UpgradeGenerator(currentPanelId);
    ClosePanel();
}

// The card is cleared and hidden first, so it is already closed when the bottom menu reacts to its
// button 0.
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
           Color valueColor, float captionLeft = 32.0f, float captionWidth = 560.0f) {
    Image& row = UIPrefabs::Panel(card, name, Rect{48, y, 864, 112}, UIStyle::RowTint, 24.0f);
    caption = &UIPrefabs::Text(row.gameObject(), captionName, Rect{captionLeft, 0, captionWidth, 112},
                               captionText, UIStyle::BodySize, UIStyle::Text);
    caption->Align = TextAlign::Left;
    caption->ShrinkToFit = true;
    Label& value = UIPrefabs::Text(row.gameObject(), valueName, Rect{600, 0, 232, 112}, "", UIStyle::BodySize,
                                   valueColor);
    value.Align = TextAlign::Right;
    value.Bold = true;
    value.ShrinkToFit = true;
    return value;
}

// The caption of a buy button and, under it, how many levels it buys.
Label& BuyCaption(GameObject& button, const std::string& name, float width) {
    auto& buy = UIPrefabs::Text(button, name, Rect{24, 20, width, 96}, "BUY", UIStyle::NumberSize,
                                UIStyle::WhiteText);
    buy.Bold = true;
    Label& levels = UIPrefabs::Text(button, name + "Levels", Rect{16, 108, width + 16, 44}, "",
                                    UIStyle::CaptionSize, UIStyle::WhiteText);
    levels.ShrinkToFit = true;
    return levels;
}

} // namespace

// Builds the whole card and fills the panel's pointers. The tap handlers capture the component by
// reference, so it must stay in place for as long as the buttons can be tapped. Texts left empty
// here are written by OpenPanel and UpdateValues.
UIGeneratorPanel& UIGeneratorPanel::CreatePrefab(GameObject& parent) {
    const UIPrefabs::Modal modal =
        UIPrefabs::ModalPanel(parent, "GeneratorPanel", Rect{0, 0, UIStyle::PanelWidth, 1400}, "");
    GameObject& root = modal.Root;
    GameObject& card = modal.Card;
    auto& panel = root.AddComponent<UIGeneratorPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    // The title was made by ModalPanel and is looked up by a name built from "GeneratorPanel";
    // renaming the modal means changing this lookup too.
    panel.GeneratorName = card.FindChild("GeneratorPanelCardTitle")->GetComponent<Label>();
    panel.GeneratorName->ShrinkToFit = true;
    UIPrefabs::CardCloseButton(card, "GeneratorPanelClose").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });

    Image& tile =
        UIPrefabs::Panel(card, "GeneratorImageTile", Rect{48, 200, 300, 300}, Color::Hex(0xDDF3FF), 32.0f);
    panel.GeneratorImage =
        &UIPrefabs::Picture(tile.gameObject(), "GeneratorImage", Rect{20, 16, 260, 260}, "");
    Image& tierStrip = UIPrefabs::Panel(tile.gameObject(), "UpgradePointsBarFill", Rect{24, 276, 252, 12},
                                        UIStyle::Gold, 6.0f);
    // The bar component sits on the tile but drives the strip inside it. It shows the same
    // fraction as the slider beside the picture.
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
    // Takes the same rectangle as the slider, so only one of the two may be visible.
    panel.MaxLevelText = &UIPrefabs::Text(card, "MaxLevelText", Rect{384, 372, 528, 64}, "MAX LEVEL",
                                          UIStyle::BodySize, UIStyle::TitleBand);
    panel.MaxLevelText->Bold = true;
    panel.MaxLevelText->gameObject().SetActive(false);

    panel.GeneratorDescription = &UIPrefabs::Text(card, "GeneratorDescription", Rect{48, 516, 864, 120}, "",
                                                  UIStyle::CaptionSize, UIStyle::SecondaryText);
    panel.GeneratorDescription->Wrap = true;
    panel.GeneratorDescription->ShrinkToFit = true;
    panel.GeneratorDescription->MinFontSize = 28.0f;
    panel.GeneratorDescription->VAlign = VerticalAlign::Middle;

    // Each Row call overwrites this pointer, so a caption that changes later must be copied to its
    // field before the next call.
    Label* caption = nullptr;
    // The caption starts at 104 to clear the icon, which ends at 96, and its width of 488 keeps
    // the usual right edge at 592.
    panel.EarningsRateIncrease = &Row(card, "EarningsRow", 656, caption, "EarningsRate", "",
                                      "EarningsRateIncrease", UIStyle::Action, 104.0f, 488.0f);
    panel.EarningsRate = caption;
    panel.ResourceIcon = &UIPrefabs::Picture(*card.FindChild("EarningsRow"), "ResourceIcon",
                                             Rect{24, 20, 72, 72}, "art/icons/gold");
    panel.MaxCapacityIncrease =
        &Row(card, "CapacityRow", 786, caption, "MaxCapacity", "", "MaxCapacityIncrease", UIStyle::Action);
    panel.MaxCapacity = caption;
    // Beside the collect button a large store ("Stored bolts: 999.9i / 999.9i") takes two lines.
    panel.MaxCapacity->Wrap = true;
    panel.CollectButton =
        &UIPrefabs::TextButton(*card.FindChild("CapacityRow"), "CollectButton", Rect{408, 8, 232, 96},
                               "COLLECT", UIStyle::Action, Anchor::TopLeft, UIStyle::CaptionSize);
    panel.CollectButton->HitPadding = 24.0f;
    panel.CollectButton->OnClick.Subscribe([&panel] { panel.CollectStored(); });
    panel.CollectButton->gameObject().SetActive(false);
    // The caption never changes, so its pointer is not kept; the row object itself is, so that the
    // row can be shown as a whole.
    panel.PopulationIncrease = &Row(card, "PopulationLabel", 916, caption, "PopulationCaption",
                                    "Experience per level", "PopulationIncrease", UIStyle::TitleBand);
    panel.PopulationLabel = card.FindChild("PopulationLabel");

    GameObject& bulk = UIPrefabs::Node(card, "BulkBuy", Rect{48, 1046, 864, 96});
    // Toggles are 198 wide at steps of 222, a gap of 24. Four of them end at 3 * 222 + 198 = 864,
    // exactly the width of the row.
    for (int mode = 0; mode < UIBulkBuy::ModeCount; ++mode) {
        Button& toggle =
            UIPrefabs::TextButton(bulk, "BulkBuy " + UIBulkBuy::Caption(static_cast<UIBulkBuy::Mode>(mode)),
                                  Rect{static_cast<float>(mode) * 222.0f, 0, 198, 96},
                                  UIBulkBuy::Caption(static_cast<UIBulkBuy::Mode>(mode)), UIStyle::RowTint,
                                  Anchor::TopLeft, UIStyle::CaptionSize);
        toggle.HitPadding = 24.0f;
        // The mode is captured by value, since the loop variable is gone by the time a tap
        // arrives.
        toggle.OnClick.Subscribe([&panel, mode] { panel.ChooseBulkMode(mode); });
        panel.BulkButtons.push_back(&toggle);
    }

    // Shared by the whole bottom row. Buttons of height 168 end at 1340 on a card of 1400, and the
    // gem button, from 632 to 912, stands beside the shared spot at 48 to 608.
    const float buttonsY = 1172.0f;
    panel.BuyPointButton =
        &UIPrefabs::TextButton(card, "BuyPointButton", Rect{48, buttonsY, 560, 168}, "", UIStyle::Action);
    {
        GameObject& button = panel.BuyPointButton->gameObject();
        panel.BuyPointLevels = &BuyCaption(button, "BuyPointCaption", 150.0f);
        panel.UpgradeCost = &UIPrefabs::Text(button, "UpgradeCost", Rect{170, 20, 370, 96}, "",
                                             UIStyle::NumberSize, UIStyle::WhiteText);
        panel.UpgradeCost->Bold = true;
        panel.UpgradeCost->ShrinkToFit = true;
        panel.BuyPointBoltsPart = &UIPrefabs::Text(button, "BuyPointBoltsPart", Rect{170, 108, 370, 44}, "",
                                                   UIStyle::CaptionSize, UIStyle::WhiteText);
    }
    panel.BuyPointBoltButton =
        &UIPrefabs::TextButton(card, "BuyPointBoltButton", Rect{48, buttonsY, 560, 168}, "", UIStyle::Bolts);
    {
        GameObject& button = panel.BuyPointBoltButton->gameObject();
        panel.BuyPointBoltLevels = &BuyCaption(button, "BuyPointBoltCaption", 150.0f);
        UIPrefabs::Picture(button, "BuyPointBoltIcon", Rect{184, 44, 80, 80}, "art/icons/bolts");
        panel.UpgradeBoltsCost = &UIPrefabs::Text(button, "UpgradeBoltsCost", Rect{270, 36, 270, 96}, "",
                                                  UIStyle::NumberSize, UIStyle::WhiteText);
        panel.UpgradeBoltsCost->Bold = true;
        panel.UpgradeBoltsCost->ShrinkToFit = true;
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
        panel.UpgradeGemsCost->ShrinkToFit = true;
    }
    // Gold and bolts buttons lead to the same purchase; they differ only in how the price is
    // shown, and the bulk-buy code settles what is paid.
    panel.BuyPointButton->OnClick.Subscribe([&panel] { panel.BuyUpgradePoint(); });
    panel.BuyPointBoltButton->OnClick.Subscribe([&panel] { panel.BuyUpgradePoint(); });
    panel.BuyPointGemButton->OnClick.Subscribe([&panel] { panel.BuyUpgradePointByGems(); });
    panel.BuySound = &root.AddComponent<AudioSource>("audio/buy");

    Button& upgrade =
        UIPrefabs::TextButton(card, "UpgradeGeneratorButton", Rect{48, buttonsY, 560, 168}, "UPGRADE",
                              UIStyle::TitleBand, Anchor::TopLeft, UIStyle::NumberSize);
    upgrade.OnClick.Subscribe([&panel] { panel.UpgradeGenerator(); });
    // The caption over how long the step takes.
    panel.UpgradeGeneratorCaption =
        upgrade.gameObject().FindChild("UpgradeGeneratorButtonLabel")->GetComponent<Label>();
    panel.UpgradeGeneratorCaption->gameObject().GetComponent<RectTransform>()->Local = Rect{16, 12, 16, 60};
    panel.UpgradeDuration = &UIPrefabs::Text(upgrade.gameObject(), "UpgradeDuration", Rect{16, 104, 528, 48},
                                             "", UIStyle::CaptionSize, UIStyle::WhiteText);
    panel.UpgradeDuration->Bold = true;
    panel.UpgradeDuration->ShrinkToFit = true;
    panel.UpgradeGeneratorButton = &upgrade.gameObject();
    panel.UpgradeGeneratorButton->SetActive(false);

    // Kept as an object rather than a label because only its visibility changes; it occupies the
    // buy buttons' spot.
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
