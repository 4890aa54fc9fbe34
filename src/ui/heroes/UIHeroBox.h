#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Rect.h"
#include "heroes/HeroData.h"

#include <functional>
#include <string>

class GameObject;
class Image;
class Label;

// The view of one hero, or of an empty place, used in the hero lists, the team's places, the
// unlock reel and as the chosen hero. A tap on a selectable, active box flips its selection and
// tells its one handler; a greyed-out box ignores taps for selection but says it was refused.
class UIHeroBox : public Component {
public:
    // The id an empty box reports: no hero has it, and -1 means "every box" to Unselect.
    static constexpr int EmptyId = -2;

    // What an empty box stands for: an unnamed level 10 of 10, the way a team counts an empty
    // place.
    HeroData DefaultHero = [] {
        HeroData empty;
        empty.ID = EmptyId;
        empty.CurrentLevel = 10;
        empty.MaxLevel = 10;
        return empty;
    }();
    bool Selectible = true;
    Picture BlankImage;
    Image* HeroImage = nullptr;
    Label* Level = nullptr;
    Label* Name = nullptr;
    GameObject* SelectionFrame = nullptr;
    // The one selection handler (selected, hero id); setting it replaces the one before.
    std::function<void(bool, int)> OnSelected;
    // A tap on the box while it is greyed out (hero id), so a panel can say why.
    std::function<void(int)> OnRefused;
    bool selected = false;
    bool active = true;
    Color ActiveColor;
    Color InactiveColor;
    Image* ActiveImage = nullptr;

    // The empty look.
    void SetBox();
    // Shows the hero (the record itself, so its level stays current).
    void SetBox(const HeroData& data);
    // Redraws the level from the hero shown.
    void RefreshBox();
    // Takes the picture away and nothing else.
    void ClearBox();
    // The player tapped the box.
    void CardSelected();
    // Clears the selection unless the box shows hero `id`; -1 clears every box.
    void Unselect(int id);
    void ActivateCard();
    void DeactivateCard();

    const HeroData& Data() const { return *_data; }
    int HeroId() const { return _data->ID; }
    bool ShowsHero() const { return _data != &DefaultHero; }

    // A box in `rect` under `parent`: its card, picture, name (when `showName`) and level, and
    // the frame that marks a selection.
    static UIHeroBox& CreatePrefab(GameObject& parent, const std::string& name, Rect rect, bool showName);

private:
    void DrawSelection();
    void SetLook(bool isActive);

    const HeroData* _data = &DefaultHero;
};
