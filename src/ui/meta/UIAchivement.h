#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

#include <string>

class Animator;
class AudioSource;
class Button;
class Image;
class Label;
class Slider;
class UIAchivementsPanel;

// One row of the achievements list: the medal, title and description, the bolts its current step
// pays, the progress towards that step's goal and the collect button. Collecting sends a little
// bolt flying from the button with the coin sound.
class UIAchivement : public Component {
public:
    // Our layout's units: one row with its gap.
    static constexpr float Height = 284.0f;

    int ID = 0;
    int Level = 0;
    int Order = 0;
    UIAchivementsPanel* achivementsPanel = nullptr;
    Image* AchivementImage = nullptr;
    Label* Title = nullptr;
    Label* Description = nullptr;
    Label* Reward = nullptr;
    Label* Points = nullptr;
    ::Slider* Slider = nullptr;
    Button* CollectReward = nullptr;
    Animator* BoltAnimation = nullptr;
    AudioSource* CollectSound = nullptr;
    bool IsShown = false;

    void SetAchivement(const Picture& image, const std::string& title, const std::string& description,
                       UIAchivementsPanel& panel, int id, double reward);
    // A goal of 0 or less is a finished ladder: the bar is full and nothing more can be collected.
    void UpdateAchivement(double currentPoints, double goal, bool canCollect, int level, bool show);
    void CollectAchivement();

    // A row named "Achivement " + index under `parent`, hidden until its first redraw.
    static UIAchivement& CreatePrefab(GameObject& parent, int index, float width);
};
