/*
 * Shows the collection as a scrolling grid with a box for each character, the place in the list
 * being the character's id. CreatePrefab builds the empty boxes and registers the menu, the first
 * opening fills them, and each opening or refresh after that brings the points and new unlocks up
 * to date. Names and pictures are thus set once and again only when a character is won.
 */
#include "ui/heroes/UICharactersPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollList.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/UICharacterBox.h"
#include "ui/menus/UIBottomPanel.h"

void UICharactersPanel::OpenPanel() {
    gameObject().SetActive(true);
    SetPanel();
    // Filling comes before updating: on the first opening the boxes have no names or pictures yet.
    FillPanel();
    UpdateCharactersPanel();
}

void UICharactersPanel::ClosePanel() {
    gameObject().SetActive(false);
}

void UICharactersPanel::RefreshObject() {
    // Refreshes that arrive while another panel is open are dropped; OpenPanel catches up on
    // whatever changed meanwhile.
    if (ActivePanel == this) {
        UpdateCharactersPanel();
    }
}

void UICharactersPanel::FillPanel() {
    if (_filled) {
        return;
    }
    _filled = true;
    const UICharactersController& characters = *UICharactersController::Instance;
    for (std::size_t i = 0; i < UICharactersBoxes.size(); ++i) {
        const int id = static_cast<int>(i);
        UICharactersBoxes[i]->SetPanel(characters.Name(id), characters.CharacterImage(id),
                                       characters.CharacterShadow(id), characters.IsUnlocked(id));
    }
}

void UICharactersPanel::UpdateCharactersPanel() {
    const UICharactersController& characters = *UICharactersController::Instance;
    for (std::size_t i = 0; i < UICharactersBoxes.size(); ++i) {
        const int id = static_cast<int>(i);
        UICharacterBox& box = *UICharactersBoxes[i];
        // Catches a character won since the box was filled. SetPanel sets UnlockedPanel, so the
        // change of look happens once and not on each refresh.
        if (!box.UnlockedPanel && characters.IsUnlocked(id)) {
            box.SetPanel(characters.Name(id), characters.CharacterImage(id), characters.CharacterShadow(id),
                         true);
        }
        box.UpdatePanel(false, characters.UnlockPoints(id), characters.UnlockPointsTreshold(id));
    }
}

void UICharactersPanel::CreatePrefab(InterfaceBuild& build) {
    // Without a drawer or a characters controller there is no menu at all, so the controller must
    // have woken before the interface is built.
    if (build.BottomPanel == nullptr || build.BottomPanel->MenuSheet == nullptr ||
        UICharactersController::Instance == nullptr) {
        return;
    }
    GameObject& root =
        UIPrefabs::Node(*build.BottomPanel->MenuSheet, "CharactersPanel", Rect{0, 0, 0, 0}, Anchor::Stretch);
    root.SetActive(false);
    auto& panel = root.AddComponent<UICharactersPanel>();
    panel.BottomPanel = build.BottomPanel;
    auto& title = UIPrefabs::Text(root, "CharactersPanelTitle", Rect{0, 32, 900, 96}, "Friends",
                                  UIStyle::TitleSize, UIStyle::Text, Anchor::Top);
    title.Bold = true;

    constexpr float ListWidth = 1080.0f;
    // Three columns have four gaps: (1080 - 4 * 24) / 3 makes each box 328 wide.
    constexpr float BoxWidth = (ListWidth - (Columns + 1) * UIStyle::Gap) / Columns;
    constexpr float BoxHeight = 300.0f;
    const int count = UICharactersController::Instance->CharactersAmount();
    // Rounds up so that a part-filled last row counts: 10 characters need 12 / 3 = 4 rows, and no
    // characters need none.
    const int rows = (count + Columns - 1) / Columns;
    const float contentHeight = static_cast<float>(rows) * (BoxHeight + UIStyle::Gap);
    GameObject& viewport = UIPrefabs::Node(root, "CharactersList", Rect{0, 150, 0, 24}, Anchor::Stretch);
    auto& list = viewport.AddComponent<ScrollList>();
    GameObject& content =
        UIPrefabs::Node(viewport, "CharactersListContent", Rect{0, 0, ListWidth, contentHeight});
    list.Content = &content;
    list.SetContentHeight(contentHeight);
    for (int id = 0; id < count; ++id) {
        // The remainder picks the column and the quotient the row: id 7 is in column 1 of row 2,
        // at x 376 and y 648.
        const float x = UIStyle::Gap + static_cast<float>(id % Columns) * (BoxWidth + UIStyle::Gap);
        const float y = static_cast<float>(id / Columns) * (BoxHeight + UIStyle::Gap);
        panel.UICharactersBoxes.push_back(
            &UICharacterBox::CreatePrefab(content, id, Rect{x, y, BoxWidth, BoxHeight}));
    }
    build.BottomPanel->SetMenu(CharactersMenu, panel);
}
