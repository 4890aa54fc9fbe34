#pragma once

#include "engine/Picture.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Rect.h"

#include <string>

class Button;
class GameObject;
class Label;
struct HeroData;

// What the heroes sub-panels share of their look: the names and emblems of the team's position
// types, the pictures of rewards, and small builders for their recurring pieces.
namespace HeroesLook {

// The fill of a frame drawn as its outline only (a fill of no alpha at all is not drawn, and
// its outline with it).
inline constexpr Color OutlineOnly = Color::Hex(0xFFFFFF, 1);

// "Shield", "Lantern"...; a type we have no name for reads "Type N".
std::string PositionTypeName(int type);
// The round emblem of a position type.
Picture PositionEmblem(int type);
// The types a hero takes, in words: "Shield or Lantern".
std::string PositionsText(const HeroData& hero);
// The name of a resource by its index: "Gold", "Gems"...
std::string ResourceName(int resource);

// A sub-panel's root under the heroes panel, below its header, hidden until chosen.
GameObject& SubPanel(GameObject& panel, const std::string& name);
// A small secondary caption, centred.
Label& Caption(GameObject& parent, const std::string& name, Rect rect, const std::string& text);
// A big bold number or word, centred.
Label& Figure(GameObject& parent, const std::string& name, Rect rect, const std::string& text);
// Makes an action usable or not, its caption saying what it does or why it cannot.
void SetAction(Button& button, bool usable, const std::string& caption);

} // namespace HeroesLook
