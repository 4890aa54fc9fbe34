/*
 * Hands the tapped quest's Id to the panel, if one is set.
 */
#include "ui/heroes/UIQuest.h"

#include "ui/heroes/UIQuestsPanel.h"

void UIQuest::StartQuest() {
    if (Panel != nullptr) {
        Panel->StartQuest(Id);
    }
}
