#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

// The base of every interface object that redraws from the controllers. While its object is
// shown it takes part in the refresh broadcast; hidden, it is left out. It also keeps the
// process-wide register of the one open panel.
//
// Subclasses use OnShown/OnHidden instead of OnEnable/OnDisable, which keep the subscription.
class UIObject : public Component {
public:
    // The one panel registered as open, or nullptr.
    static UIObject* ActivePanel;

    // Redraws the object from the controllers; called by the refresh broadcast.
    virtual void RefreshObject() = 0;

    // No panel is registered.
    bool CanOpen() const { return ActivePanel == nullptr; }
    void SetPanel() { ActivePanel = this; }
    void ClearPanel() { ActivePanel = nullptr; }
    // For a panel that opens over any other: the open one is hidden, not closed, so it keeps what
    // it showed.
    void HideOtherPanel();
    // A panel is registered: scene pick-ups and the camera leave the player alone.
    static bool PanelOpen() { return ActivePanel != nullptr; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() override;

protected:
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    Event<>::Token _refreshToken = 0;
    bool _subscribed = false;
};
