/*
 * Builds one bar per upgrade a single time, then on each refresh copies the controller's records
 * into the bars and restacks the ones shown, with a teaser row for the next locked upgrade below
 * them. CreateBars appends in id order, so an index into UpgradeBars is also the upgrade id, and
 * both RefreshObject and UpdateTeaser depend on that. UIUpgradesController::Instance is used
 * without a null check, so the controller has to exist before the panel starts, opens or
 * refreshes.
 */
#include "ui/main/UIUpgradesPanel.h"

#include "core/Resources.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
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
    // Start and OpenPanel both come here, in either order; without the flag the second call would
    // append a duplicate set of bars and break the match of index and id.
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
        // The value passed is the sum over the levels owned: 0.05 per level at level 3 gives 0.15,
        // and level 0 gives 0.
        bar.UpdateUpgrade(
            record.Level, record.MaxLevel, record.ModifierPerLevel * static_cast<float>(record.Level),
            record.CostPerLevel[Bolt], upgrades.CanUpgrade(id), record.UpgradeType, upgrades.CanShow(id));
        // A price list too short to hold a Gold entry counts as costing no gold, instead of being
        // read past its end.
        bar.ShowGoldCost(record.CostPerLevel.size() > Gold ? record.CostPerLevel[Gold] : 0.0);
        // The column closes up over hidden bars.
        if (bar.IsShown) {
            // With bars 0 and 2 shown and bar 1 hidden, they land at 0 and 300 and `top` ends at
            // 600, which is where the teaser goes.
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
    // The teaser row is ours, under the bars: the bars' height stays what the list is sized by.
    const float content = newHeight + UpdateTeaser(top, newHeight > 0.0f);
    // Two bars and a teaser give 600 + 180 = 780. The list is resized only when a height has
    // changed, so an ordinary refresh leaves it alone.
    if (newHeight != height || content != _contentHeight) {
        ListRect->Local.Width = ListWidth;
        ListRect->Local.Height = content;
        List->SetContentHeight(content);
        height = newHeight;
        _contentHeight = content;
    }
}

float UIUpgradesPanel::UpdateTeaser(float top, bool anyShown) {
    if (Teaser == nullptr) {
        return 0.0f;
    }
    const UIUpgradesController& upgrades = *UIUpgradesController::Instance;
    int next = -1;
    // Finds the hidden upgrade with the lowest unlock level. The strict comparison keeps the lower
    // id on a tie: hidden upgrades at levels 5, 3 and 3 pick the second.
    for (int id = 0; id < static_cast<int>(UpgradeBars.size()); ++id) {
        if (!upgrades.CanShow(id) && (next < 0 || upgrades.UpgradeData(id)->UnlockedOnLevel <
                                                      upgrades.UpgradeData(next)->UnlockedOnLevel)) {
            next = id;
        }
    }
    Teaser->SetActive(next >= 0);
    // With every bar's upgrade unlocked there is nothing to announce, and a height of 0 ends the
    // content at the last bar.
    if (next < 0) {
        return 0.0f;
    }
    const std::string level = std::to_string(upgrades.UpgradeData(next)->UnlockedOnLevel);
    TeaserText->Text = anyShown
                           ? upgrades.UpgradeTitle(next) + ": unlocks at level " + level
                           : "Town upgrades open at level " + level + ". Keep building: the first one is " +
                                 upgrades.UpgradeTitle(next) + ".";
    Teaser->GetComponent<RectTransform>()->Local.Y = top;
    return TeaserHeight;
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
    // Centred in the sheet.
    GameObject& content =
        UIPrefabs::Node(viewport, "UpgradesListContent", Rect{(1080.0f - ListWidth) * 0.5f, 0, ListWidth, 0});
    // The scrolled node, the parent of the bars and the rect resized by RefreshObject must be the
    // same object. It starts at (1080 - 1032) / 2 = 24.
    panel.List->Content = &content;
    panel.ListParent = &content;
    panel.ListRect = content.GetComponent<RectTransform>();
    // A child of the content, so it scrolls with the bars. It is drawn one Gap shorter than
    // TeaserHeight, which leaves the spacing inside the height UpdateTeaser reports.
    Image& teaser = UIPrefabs::Panel(
        content, "UpgradesTeaser",
        Rect{UIStyle::Margin, 0, ListWidth - 2 * UIStyle::Margin, TeaserHeight - UIStyle::Gap}, UIStyle::Card,
        32.0f);
    teaser.Outline = UIStyle::CardBorder;
    teaser.OutlineWidth = 4.0f;
    UIPrefabs::Picture(teaser.gameObject(), "UpgradesTeaserLock", Rect{28, 34, 88, 88}, "art/icons/lock");
    panel.TeaserText = &UIPrefabs::Text(
        teaser.gameObject(), "UpgradesTeaserText",
        Rect{136, 12, ListWidth - 2 * UIStyle::Margin - 168, TeaserHeight - UIStyle::Gap - 24}, "",
        UIStyle::BodySize, UIStyle::SecondaryText);
    panel.TeaserText->Align = TextAlign::Left;
    panel.TeaserText->Wrap = true;
    panel.TeaserText->ShrinkToFit = true;
    panel.Teaser = &teaser.gameObject();
    teaser.gameObject().SetActive(false);
    return panel;
}
