#pragma once

#include "engine/Component.h"
#include "engine/widgets/Rect.h"
#include "heroes/HeroData.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;
class ScrollList;
class UIHeroBox;

// A scrolling grid of hero boxes made from a template, one per unlocked hero, in the order they
// were made. Boxes are never removed; a hidden box leaves no gap. Selecting a box clears every
// other and tells the one handler the hero id, or -1 when the selection was cleared.
class UIHeroesList : public Component {
public:
    GameObject* ListRoot = nullptr;
    ScrollList* List = nullptr;
    // The template: the boxes' names start with BoxPrefix, and each is BoxWidth x BoxHeight.
    std::string BoxPrefix;
    float BoxWidth = 0.0f;
    float BoxHeight = 0.0f;
    bool BoxShowsName = true;
    std::vector<UIHeroBox*> HeroesBoxes;
    std::function<void(int)> OnSelected;
    // A greyed-out box was tapped (hero id).
    std::function<void(int)> OnRefused;

    // Adds a box for each unlocked hero that has none yet, in the order given.
    void SetupList(const std::vector<HeroData>& heroes);
    void SelectHero(bool selected, int id);
    // Shows exactly the boxes of these heroes.
    void ShowBoxes(const std::vector<const HeroData*>& heroes);
    void RefreshList();
    void ClearSelection();
    // Greys out every box but the one of hero `leaveActive` (none for -1).
    void DeactivateCards(int leaveActive);
    void ActivateCards();
    // The first box that shows hero `id`, or nullptr.
    UIHeroBox* BoxOf(int id) const;
    // How many boxes are shown.
    int ShownCount() const;

    // A list filling `rect` of `parent`, its boxes named `boxPrefix` + hero id.
    static UIHeroesList& CreatePrefab(GameObject& parent, const std::string& name, Rect rect,
                                      const std::string& boxPrefix, float boxWidth, float boxHeight,
                                      bool boxShowsName);

private:
    void Layout();
};
