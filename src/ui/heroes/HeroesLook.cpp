/*
 * Turns position types and resource indices into words and picture paths, and builds the small
 * pieces the heroes sub-panels repeat. The lookups check their range before touching a table, so
 * an unknown number gives a fallback and not a read outside the array.
 */
#include "ui/heroes/HeroesLook.h"

#include "core/Resources.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroData.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

#include <array>

namespace HeroesLook {

namespace {

// The team's formation names its places Lantern, Shields, Scouts and Sparks, by type 1 to 4.
constexpr std::array<const char*, 5> TypeNames = {"", "Lantern", "Shield", "Scout", "Spark"};
// Sized by ResourceKindCount, so a new kind needs its name here: a missing entry would be a null
// pointer, which ResourceName cannot make a string from.
constexpr std::array<const char*, ResourceKindCount> ResourceNames = {"Gold", "Gems", "Bolts", "Tickets"};

// Place 0 is only a filler that lets the type be the index, so 0 counts as unknown. The sign is
// tested before the cast, which would turn a negative type into a huge index.
bool Known(int type) {
    return type > 0 && static_cast<std::size_t>(type) < TypeNames.size();
}

} // namespace

std::string PositionTypeName(int type) {
    return Known(type) ? TypeNames[static_cast<std::size_t>(type)] : "Type " + std::to_string(type);
}

Picture PositionEmblem(int type) {
    return Known(type) ? "art/heroes/type_" + std::to_string(type) : "art/heroes/type_unknown";
}

std::string PositionsText(const HeroData& hero) {
    std::string text;
    for (std::size_t i = 0; i < hero.PossiblePositions.size(); ++i) {
        if (i > 0) {
            // Only the last type is joined with "or": types 2, 4 and 1 read "Shield, Spark or
            // Lantern".
            text += i + 1 == hero.PossiblePositions.size() ? " or " : ", ";
        }
        text += PositionTypeName(hero.PossiblePositions[i]);
    }
    return text.empty() ? "no place" : text;
}

std::string ResourceName(int resource) {
    return resource >= 0 && resource < ResourceKindCount ? ResourceNames[static_cast<std::size_t>(resource)]
                                                         : std::string{};
}

GameObject& SubPanel(GameObject& panel, const std::string& name) {
    GameObject& root = UIPrefabs::Node(panel, name, Rect{0, 168, 0, 0}, Anchor::Stretch);
    root.SetActive(false);
    return root;
}

Label& Caption(GameObject& parent, const std::string& name, Rect rect, const std::string& text) {
    return UIPrefabs::Text(parent, name, rect, text, UIStyle::CaptionSize, UIStyle::SecondaryText);
}

Label& Figure(GameObject& parent, const std::string& name, Rect rect, const std::string& text) {
    Label& label = UIPrefabs::Text(parent, name, rect, text, UIStyle::NumberSize, UIStyle::Text);
    label.Bold = true;
    return label;
}

void SetAction(Button& button, bool usable, const std::string& caption) {
    button.Interactable = usable;
    // The caption is found by name, the button's own name plus "Label". Without such a child only
    // the usable state changes.
    if (GameObject* child = button.gameObject().FindChild(button.gameObject().Name() + "Label")) {
        child->GetComponent<Label>()->Text = caption;
    }
}

} // namespace HeroesLook
