#pragma once

#include "engine/Component.h"

class Label;
class UIQuestsPanel;

// One quest button of the quests panel's choice: the quest's name, length and what it can bring.
// A tap sends the boat the panel has selected on it.
class UIQuest : public Component {
public:
    int Id = 0;
    UIQuestsPanel* Panel = nullptr;
    Label* NameText = nullptr;
    Label* TimeText = nullptr;
    Label* RewardsText = nullptr;

    void StartQuest();
};
