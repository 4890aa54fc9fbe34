#pragma once

#include "ui/framework/UIObject.h"

class UIWarningMarker;

// The badge on the Chests button: how many chests wait to be opened, counted as the character
// badge is ("9+" above nine). Redraws on the interface refresh.
class UIChestsMarker : public UIObject {
public:
    UIWarningMarker* Marker = nullptr;

    void RefreshObject() override;
};
