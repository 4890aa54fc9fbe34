#pragma once

#include "ui/framework/UIObject.h"

// An openable panel. The usual convention: OpenPanel returns at once when another panel is
// registered, otherwise fills the panel, shows it and registers it; ClosePanel clears the
// register and hides the panel.
class UIPanel : public UIObject {
public:
    virtual void OpenPanel() = 0;
    virtual void ClosePanel() = 0;
};
