#pragma once

#include "engine/Component.h"

class Button;
class UIBottomPanel;

// The back key (Escape on a keyboard and in the browser, a phone's back button): closes what is
// on top as the player's finger would, by pressing the topmost close button that a tap could
// reach, or else slides the open bar menu down. A panel with no close button (or one covered by
// such a panel) stays; at the town the key does nothing. On the "UIBackKey" object.
class UIBackKey : public Component {
public:
    static constexpr const char* ObjectName = "UIBackKey";

    UIBottomPanel* BottomPanel = nullptr;

    void Update(float deltaTime) override;
    // What one press of the key does; false when there was nothing to close.
    bool GoBack();

private:
    // The close button drawn last that a tap on its middle would press, or nullptr.
    Button* TopmostReachableCloseButton() const;
};
