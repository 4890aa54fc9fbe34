#include "ui/main/UIUpgrade.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/main/UIUpgradesPanel.h"

void UIUpgrade::SetUpgrade(const Picture& image, const std::string& title, const std::string& description,
                           UIUpgradesPanel& panel, int id) {
    UpgradeImage->Sprite = image;
    Title->Text = title;
    Description->Text = description;
    _panel = &panel;
    ID = id;
}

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
    return "";
}

void UIUpgrade::UpdateUpgrade(int level, int maxLevel, float upgradeValue, double upgradeCost,
                              bool canUpgrade, UpgradeType upgradeType, bool show) {
    Level->Text = std::to_string(level) + "/" + std::to_string(maxLevel);
    UpgradeCost->Text = TextFormatter::ToStringFull(upgradeCost);
    Slider->SetValue(static_cast<float>(level) / static_cast<float>(maxLevel));
    UpgradeButton->Interactable = canUpgrade;
    UpgradeButton->gameObject().SetActive(level != maxLevel);
    UpgradeValue->Text = ValueText(upgradeType, upgradeValue);
    IsShown = show;
    gameObject().SetActive(show);
}

void UIUpgrade::Upgrade() {
    _panel->Upgrade(ID);
    CollectSound->Play();
}

UIUpgrade& UIUpgrade::CreatePrefab(GameObject& parent, int index, float width) {
    const std::string name = "Upgrade " + std::to_string(index);
    Image& card = UIPrefabs::Panel(parent, name, Rect{UIStyle::Margin, 0, width, Height - UIStyle::Gap},
                                   UIStyle::RowTint, 32.0f);
    GameObject& object = card.gameObject();
    object.SetActive(false);
    auto& bar = object.AddComponent<UIUpgrade>();
    bar.UpgradeImage = &UIPrefabs::Picture(object, name + " Image", Rect{20, 28, 180, 180}, "");
    bar.Title = &UIPrefabs::Text(object, name + " Title", Rect{220, 16, 420, 60}, "", UIStyle::BodySize,
                                 UIStyle::Text);
    bar.Title->Bold = true;
    bar.Title->Align = TextAlign::Left;
    bar.Description = &UIPrefabs::Text(object, name + " Description", Rect{220, 76, 420, 64}, "",
                                       UIStyle::CaptionSize, UIStyle::SecondaryText);
    bar.Description->Align = TextAlign::Left;
    bar.Description->Wrap = true;
    GameObject& slider = UIPrefabs::Node(object, name + " Slider", Rect{220, 156, 300, 48});
    bar.Slider = &slider.AddComponent<::Slider>();
    bar.Slider->CornerRadius = 24.0f;
    bar.Level = &UIPrefabs::Text(slider, name + " Level", Rect{0, 0, 0, 0}, "", UIStyle::CaptionSize,
                                 UIStyle::Text, Anchor::Stretch);
    bar.Level->Bold = true;
    bar.UpgradeValue = &UIPrefabs::Text(object, name + " Value", Rect{528, 150, 130, 60}, "",
                                        UIStyle::CaptionSize, UIStyle::ActionEdge);
    bar.UpgradeValue->Bold = true;

    bar.UpgradeButton = &UIPrefabs::TextButton(object, name + " Button", Rect{-20, 0, 300, 160}, "",
                                               UIStyle::Action, Anchor::Right);
    GameObject& button = bar.UpgradeButton->gameObject();
    UIPrefabs::Picture(button, name + " Bolt", Rect{20, 44, 72, 72}, "art/icons/bolts");
    bar.UpgradeCost = &UIPrefabs::Text(button, name + " Cost", Rect{96, 24, 188, 112}, "",
                                       UIStyle::NumberSize, UIStyle::WhiteText);
    bar.UpgradeCost->Bold = true;
    bar.UpgradeButton->OnClick.Subscribe([&bar] { bar.Upgrade(); });
    bar.CollectSound = &object.AddComponent<AudioSource>("audio/coin");
    return bar;
}
