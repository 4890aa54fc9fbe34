#include "ui/main/UIUpgradesPanel.h"

#include "core/Resources.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollList.h"
#include "generators/UpgradesData.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIUpgradesController.h"
#include "ui/main/UIUpgrade.h"

void UIUpgradesPanel::Start() {
    CreateBars();
}

void UIUpgradesPanel::CreateBars() {
    if (_created) {
        return;
    }
    _created = true;
    const UIUpgradesController& upgrades = *UIUpgradesController::Instance;
    for (int id = 0; id < upgrades.UpgradesAmount(); ++id) {
        UIUpgrade& bar = UIUpgrade::CreatePrefab(*ListParent, id, ListWidth - 2 * UIStyle::Margin);
        UpgradeBars.push_back(&bar);
        bar.SetUpgrade(upgrades.UpgradeImage(id), upgrades.UpgradeTitle(id), upgrades.UpgradeDescription(id),
                       *this, id);
    }
}

void UIUpgradesPanel::OpenPanel() {
    gameObject().SetActive(true);
    SetPanel();
    // Bars are made when the panel first shows; draw them at once rather than at the next refresh.
    CreateBars();
    RefreshObject();
}

void UIUpgradesPanel::ClosePanel() {
    gameObject().SetActive(false);
}

void UIUpgradesPanel::RefreshObject() {
    const UIUpgradesController& upgrades = *UIUpgradesController::Instance;
    float top = 0.0f;
    for (std::size_t i = 0; i < UpgradeBars.size(); ++i) {
        const int id = static_cast<int>(i);
        const UpgradesData& record = *upgrades.UpgradeData(id);
        UIUpgrade& bar = *UpgradeBars[i];
        bar.UpdateUpgrade(
            record.Level, record.MaxLevel, record.ModifierPerLevel * static_cast<float>(record.Level),
            record.CostPerLevel[Bolt], upgrades.CanUpgrade(id), record.UpgradeType, upgrades.CanShow(id));
        // The column closes up over hidden bars.
        if (bar.IsShown) {
            bar.gameObject().GetComponent<RectTransform>()->Local.Y = top;
            top += UIUpgrade::Height;
        }
    }
    float newHeight = 0.0f;
    for (const UIUpgrade* bar : UpgradeBars) {
        if (bar->IsShown) {
            newHeight += UIUpgrade::Height;
        }
    }
    if (newHeight != height) {
        ListRect->Local.Width = ListWidth;
        ListRect->Local.Height = newHeight;
        List->SetContentHeight(newHeight);
        height = newHeight;
    }
}

void UIUpgradesPanel::Upgrade(int id) {
    UIUpgradesController::Instance->Upgrade(id);
}

UIUpgradesPanel& UIUpgradesPanel::CreatePrefab(GameObject& parent) {
    GameObject& root = UIPrefabs::Node(parent, "UpgradesPanel", Rect{0, 0, 0, 0}, Anchor::Stretch);
    root.SetActive(false);
    auto& panel = root.AddComponent<UIUpgradesPanel>();
    auto& title = UIPrefabs::Text(root, "UpgradesPanelTitle", Rect{0, 32, 900, 96}, "Upgrades",
                                  UIStyle::TitleSize, UIStyle::Text, Anchor::Top);
    title.Bold = true;
    GameObject& viewport = UIPrefabs::Node(root, "UpgradesList", Rect{0, 152, 0, 24}, Anchor::Stretch);
    panel.List = &viewport.AddComponent<ScrollList>();
    GameObject& content = UIPrefabs::Node(viewport, "UpgradesListContent", Rect{0, 0, ListWidth, 0});
    panel.List->Content = &content;
    panel.ListParent = &content;
    panel.ListRect = content.GetComponent<RectTransform>();
    return panel;
}
