#pragma once

#include "ui/framework/UIObject.h"

class GameObject;
class Label;
struct InterfaceBuild;

// Tells the player when the game cannot save: a notice over everything else that names the
// folder and the reason, until the player dismisses it. Once dismissed it comes back only after
// a save has worked again and a later one failed, so a folder that stays broken does not nag at
// every autosave. It is not one of the panels that take turns: it shows over whatever is open.
class UISaveNotice : public UIObject {
public:
    // Shows the notice when saving failed and the player has not dismissed this failure.
    void RefreshObject() override;
    void Dismiss();

    // The watcher (always active) and its notice (hidden until needed) in the pop-up layer.
    static void CreatePrefab(InterfaceBuild& build);

    GameObject* Notice = nullptr;
    Label* NoticeText = nullptr;

private:
    bool _dismissed = false;
};
