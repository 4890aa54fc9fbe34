/*
 * Draws one upgrade as a card with its picture, texts, level bar, price and button, and passes a
 * click on to the upgrades panel. SetUpgrade gives the card its lasting content, its panel and its
 * ID; UpdateUpgrade and ShowGoldCost set what changes with the level. The card does not work out
 * whether the upgrade can be bought: the caller passes that in. SetUpgrade has to come before the
 * first click, because Upgrade uses the panel it stores.
 */
#include "ui/main/UIUpgrade.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/main/UIUpgradesPanel.h"

void UIUpgrade::SetUpgrade(const Picture& image, const std::string& title, const std::string& description,
                           UIUpgradesPanel& panel, int id) {
    UpgradeImage->Sprite = image;
    Title->Text = title;
    Description->Text = description;
    // The card keeps only a pointer, so the panel has to exist for as long as the card can be
    // clicked.
    _panel = &panel;
    ID = id;
}

// Amounts and building speed come as fractions and are shown as percentages, while quest and
// offline times come in minutes and are shown as given. A value of 0.25 becomes 25 percent, with a
// plus for GenerateAmount and a minus for BuildingSpeed; 5 for QuestSpeed becomes minus 5 minutes.
std::string UIUpgrade::ValueText(UpgradeType upgradeType, float upgradeValue) {
    const float percentage = upgradeValue * 100.0f;
    switch (upgradeType) {
    case UpgradeType::GenerateAmount:
    case UpgradeType::CollectiblesAmount:
        return "+ " + TextFormatter::ToString(percentage) + "%";
    case UpgradeType::BuildingSpeed:
        return "- " + TextFormatter::ToString(percentage) + "%";
    case UpgradeType::QuestSpeed:
        return "- " + TextFormatter::ToString(upgradeValue) + "min";
    case UpgradeType::OfflineTime:
        return "+ " + TextFormatter::ToString(upgradeValue) + "min";
    }
    // The switch has no default, so a compiler can warn about a new type without a case; such a
    // type gets an empty text.
    return "";
}

void UIUpgrade::UpdateUpgrade(int level, int maxLevel, float upgradeValue, double upgradeCost,
                              bool canUpgrade, UpgradeType upgradeType, bool show) {
    Level->Text = std::to_string(level) + "/" + std::to_string(maxLevel);
    UpgradeCost->Text = TextFormatter::ToStringFull(upgradeCost);
    // Cast before dividing, since whole-number division would give 0 at every level below the top:
    // level 3 of 10 has to give 0.3. The maximum must be above zero.
    Slider->SetValue(static_cast<float>(level) / static_cast<float>(maxLevel));
    UpgradeButton->Interactable = canUpgrade;
    // At the top level the button makes way for the MAX label, which has the same place and size.
    // Both follow the same comparison, so they do not show together.
    UpgradeButton->gameObject().SetActive(level != maxLevel);
    if (MaxedLabel != nullptr) {
        MaxedLabel->SetActive(level == maxLevel);
    }
    UpgradeValue->Text = ValueText(upgradeType, upgradeValue);
    IsShown = show;
    gameObject().SetActive(show);
}

void UIUpgrade::ShowGoldCost(double goldCost) {
    // A gold cost of zero means a price in bolts alone. The gold text is still written then, but
    // its row is hidden.
    const bool mixed = goldCost > 0.0;
    GoldPart->SetActive(mixed);
    UpgradeGoldCost->Text = TextFormatter::ToCurrency(goldCost);
    // A bolts-only price sits in the middle of the button, a mixed one on the upper line.
    UpgradeCost->gameObject().Parent()->GetComponent<RectTransform>()->Local.Y = mixed ? 12.0f : 40.0f;
}

void UIUpgrade::Upgrade() {
    _panel->Upgrade(ID);
    CollectSound->Play();
}

UIUpgrade& UIUpgrade::CreatePrefab(GameObject& parent, int index, float width) {
    const std::string name = "Upgrade " + std::to_string(index);
    // The index goes into the names only; each card is made at Y 0. It is one gap shorter than
    // Height, so cards placed Height apart keep that gap between them.
    Image& card = UIPrefabs::Panel(parent, name, Rect{UIStyle::Margin, 0, width, Height - UIStyle::Gap},
                                   UIStyle::RowTint, 32.0f);
    GameObject& object = card.gameObject();
    // Nothing in this method turns the card on again; UpdateUpgrade does so when it is told to
    // show it.
    object.SetActive(false);
    auto& bar = object.AddComponent<UIUpgrade>();
    // Left to right: the picture, a text column that ends before the button, the button.
    constexpr float ButtonWidth = 300.0f;
    constexpr float TextLeft = 216.0f;
    // The 40 covers the button's margin of 20 at the right and 20 between text and button. A card
    // 960 wide gets a text column of 404, from 216 to 620, and its button starts at 640.
    const float textWidth = width - TextLeft - ButtonWidth - 40.0f;
    bar.UpgradeImage = &UIPrefabs::Picture(object, name + " Image", Rect{20, 48, 180, 180}, "");
    bar.Title = &UIPrefabs::Text(object, name + " Title", Rect{TextLeft, 12, textWidth, 56}, "",
                                 UIStyle::BodySize, UIStyle::Text);
    bar.Title->Bold = true;
    bar.Title->Align = TextAlign::Left;
    bar.Title->ShrinkToFit = true;
    bar.Description = &UIPrefabs::Text(object, name + " Description", Rect{TextLeft, 68, textWidth, 124}, "",
                                       UIStyle::CaptionSize, UIStyle::SecondaryText);
    bar.Description->Align = TextAlign::Left;
    bar.Description->VAlign = VerticalAlign::Top;
    bar.Description->Wrap = true;
    bar.Description->ShrinkToFit = true;
    bar.Description->MinFontSize = 22.0f;
    // Leaves room for the value text beside the bar, 164 wide after a gap of 12, so the two
    // together fill the text column exactly.
    const float sliderWidth = textWidth - 176.0f;
    GameObject& slider = UIPrefabs::Node(object, name + " Slider", Rect{TextLeft, 204, sliderWidth, 48});
    // The leading colons name the widget class, because the member called Slider hides it here.
    bar.Slider = &slider.AddComponent<::Slider>();
    bar.Slider->CornerRadius = 24.0f;
    // A child stretched over the bar, so the level is written on top of it.
    bar.Level = &UIPrefabs::Text(slider, name + " Level", Rect{0, 0, 0, 0}, "", UIStyle::CaptionSize,
                                 UIStyle::Text, Anchor::Stretch);
    bar.Level->Bold = true;
    bar.UpgradeValue =
        &UIPrefabs::Text(object, name + " Value", Rect{TextLeft + sliderWidth + 12, 198, 164, 60}, "",
                         UIStyle::CaptionSize, UIStyle::ActionEdge);
    bar.UpgradeValue->Bold = true;
    bar.UpgradeValue->ShrinkToFit = true;
    bar.UpgradeValue->MinFontSize = 24.0f;
    bar.UpgradeValue->Align = TextAlign::Right;

    bar.UpgradeButton = &UIPrefabs::TextButton(object, name + " Button", Rect{-20, 0, ButtonWidth, 176}, "",
                                               UIStyle::Action, Anchor::Right);
    GameObject& button = bar.UpgradeButton->gameObject();
    GameObject& bolts = UIPrefabs::Node(button, name + " Bolts", Rect{0, 40, ButtonWidth, 96});
    UIPrefabs::Picture(bolts, name + " Bolt", Rect{16, 12, 72, 72}, "art/icons/bolts");
    bar.UpgradeCost = &UIPrefabs::Text(bolts, name + " Cost", Rect{92, 0, ButtonWidth - 108, 96}, "",
                                       UIStyle::NumberSize, UIStyle::WhiteText);
    bar.UpgradeCost->Bold = true;
    bar.UpgradeCost->ShrinkToFit = true;
    // Starts at 108, where the bolts row, 96 high, ends once ShowGoldCost has moved it up to 12.
    // Without gold that row sits at 40, which leaves 40 above and below it in the button's 176.
    GameObject& gold = UIPrefabs::Node(button, name + " Gold", Rect{0, 108, ButtonWidth, 56});
    UIPrefabs::Picture(gold, name + " Gold Icon", Rect{28, 6, 44, 44}, "art/icons/gold");
    bar.UpgradeGoldCost = &UIPrefabs::Text(gold, name + " Gold Cost", Rect{84, 0, ButtonWidth - 100, 56}, "",
                                           UIStyle::CaptionSize, UIStyle::WhiteText);
    bar.UpgradeGoldCost->Bold = true;
    bar.UpgradeGoldCost->ShrinkToFit = true;
    bar.GoldPart = &gold;
    gold.SetActive(false);
    auto& maxed = UIPrefabs::Text(object, name + " Maxed", Rect{-20, 0, ButtonWidth, 176}, "MAX",
                                  UIStyle::NumberSize, UIStyle::TitleBand, Anchor::Right);
    maxed.Bold = true;
    bar.MaxedLabel = &maxed.gameObject();
    bar.MaxedLabel->SetActive(false);
    // The handler reads the panel and ID at the click, so it can be subscribed before SetUpgrade
    // has set them.
    bar.UpgradeButton->OnClick.Subscribe([&bar] { bar.Upgrade(); });
    bar.CollectSound = &object.AddComponent<AudioSource>("audio/coin");
    return bar;
}
