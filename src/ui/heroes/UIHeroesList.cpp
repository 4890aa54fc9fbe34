/*
 * Keeps a scrolling grid of hero boxes and reports which one is chosen. SetupList creates the
 * missing boxes and routes their taps through SelectHero, while ShowBoxes decides which boxes are
 * active. Both finish in Layout, which positions the active boxes and sizes the scrolled content.
 * The list root, the scroll list and the box sizes must be set before either runs, as CreatePrefab
 * does.
 */
#include "ui/heroes/UIHeroesList.h"

#include "engine/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollList.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/heroes/UIHeroBox.h"

#include <algorithm>

namespace {

constexpr float Gap = 24.0f;

} // namespace

void UIHeroesList::SetupList(const std::vector<HeroData>& heroes) {
    for (const HeroData& hero : heroes) {
        // Heroes that already have a box are skipped, so a repeated call with the full roster adds
        // just the newly unlocked ones.
        if (!hero.Unlocked || BoxOf(hero.ID) != nullptr) {
            continue;
        }
        UIHeroBox& box = UIHeroBox::CreatePrefab(*ListRoot, BoxPrefix + std::to_string(hero.ID),
                                                 Rect{0, 0, BoxWidth, BoxHeight}, BoxShowsName);
        HeroesBoxes.push_back(&box);
        box.SetBox(hero);
        box.OnSelected = [this](bool selected, int id) { SelectHero(selected, id); };
        box.OnRefused = [this](int id) {
            // Looked up when the tap happens, so the handler may be assigned after SetupList; with
            // none set the tap is ignored.
            if (OnRefused) {
                OnRefused(id);
            }
        };
    }
    Layout();
}

void UIHeroesList::SelectHero(bool selected, int id) {
    for (UIHeroBox* box : HeroesBoxes) {
        // The tapped id is passed along so that its own box can keep its state; ClearSelection
        // passes -1 to spare none.
        box->Unselect(id);
    }
    if (OnSelected) {
        OnSelected(selected ? id : -1);
    }
}

void UIHeroesList::ShowBoxes(const std::vector<const HeroData*>& heroes) {
    // Hiding everything first makes the argument the full set of shown boxes. Heroes without a box
    // are skipped, and the grid keeps the order of creation, not that of the argument.
    for (UIHeroBox* box : HeroesBoxes) {
        box->gameObject().SetActive(false);
    }
    for (const HeroData* hero : heroes) {
        if (UIHeroBox* box = BoxOf(hero->ID)) {
            box->gameObject().SetActive(true);
        }
    }
    Layout();
}

void UIHeroesList::RefreshList() {
    for (UIHeroBox* box : HeroesBoxes) {
        box->RefreshBox();
    }
}

void UIHeroesList::ClearSelection() {
    for (UIHeroBox* box : HeroesBoxes) {
        box->Unselect(-1);
    }
}

void UIHeroesList::DeactivateCards(int leaveActive) {
    for (UIHeroBox* box : HeroesBoxes) {
        box->DeactivateCard();
    }
    // The exception is switched back on after the sweep; an id with no box leaves every card
    // greyed out.
    if (leaveActive != -1) {
        if (UIHeroBox* box = BoxOf(leaveActive)) {
            box->ActivateCard();
        }
    }
}

void UIHeroesList::ActivateCards() {
    for (UIHeroBox* box : HeroesBoxes) {
        box->ActivateCard();
    }
}

UIHeroBox* UIHeroesList::BoxOf(int id) const {
    const auto found = std::find_if(HeroesBoxes.begin(), HeroesBoxes.end(),
                                    [id](const UIHeroBox* box) { return box->HeroId() == id; });
    return found == HeroesBoxes.end() ? nullptr : *found;
}

int UIHeroesList::ShownCount() const {
    return static_cast<int>(std::count_if(HeroesBoxes.begin(), HeroesBoxes.end(), [](const UIHeroBox* box) {
        return box->gameObject().ActiveSelf();
    }));
}

void UIHeroesList::Layout() {
    // A grid, centred, the shown boxes closing up in the order they were made.
    const float width = List->gameObject().GetComponent<RectTransform>()->Local.Width;
    // The last column needs no gap after it, hence the extra Gap on the width. For width 1032 and
    // boxes of 228 this is 1056 / 252, so 4 columns; they use 984 and leave 24 on each side. The
    // minimum of 1 avoids dividing by zero below when a box is wider than the list.
    const int columns = std::max(1, static_cast<int>((width + Gap) / (BoxWidth + Gap)));
    const float used = static_cast<float>(columns) * (BoxWidth + Gap) - Gap;
    const float left = (width - used) * 0.5f;
    int placed = 0;
    for (UIHeroBox* box : HeroesBoxes) {
        if (!box->gameObject().ActiveSelf()) {
            continue;
        }
        Rect& local = box->gameObject().GetComponent<RectTransform>()->Local;
        // With those numbers the sixth shown box has placed = 5, so column 1 and row 1, and X is
        // 24 + 252 = 276.
        local.X = left + static_cast<float>(placed % columns) * (BoxWidth + Gap);
        local.Y = 12.0f + static_cast<float>(placed / columns) * (BoxHeight + Gap);
        ++placed;
    }
    // Rounds up: 9 boxes in 4 columns give 12 / 4 = 3 rows. At a box height of 264 the content is
    // 864 high, with 12 free above and below.
    const int rows = (placed + columns - 1) / columns;
    const float height = rows == 0 ? 0.0f : 24.0f + static_cast<float>(rows) * (BoxHeight + Gap) - Gap;
    Rect& content = ListRoot->GetComponent<RectTransform>()->Local;
    content.Width = width;
    content.Height = height;
    List->SetContentHeight(height);
}

UIHeroesList& UIHeroesList::CreatePrefab(GameObject& parent, const std::string& name, Rect rect,
                                         const std::string& boxPrefix, float boxWidth, float boxHeight,
                                         bool boxShowsName) {
    GameObject& viewport = UIPrefabs::Node(parent, name, rect);
    auto& list = viewport.AddComponent<UIHeroesList>();
    list.List = &viewport.AddComponent<ScrollList>();
    // Starts with no height; Layout sets the real one when the list is filled.
    GameObject& content = UIPrefabs::Node(viewport, name + "Content", Rect{0, 0, rect.Width, 0});
    list.List->Content = &content;
    list.ListRoot = &content;
    list.BoxPrefix = boxPrefix;
    list.BoxWidth = boxWidth;
    list.BoxHeight = boxHeight;
    list.BoxShowsName = boxShowsName;
    return list;
}
