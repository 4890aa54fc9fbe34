/*
 * Ties an object's refresh subscription to its being enabled and keeps the shared open-panel
 * pointer from outliving the panel it names.
 */
#include "ui/framework/UIObject.h"

#include "engine/GameObject.h"
#include "ui/framework/UIRefreshManager.h"

UIObject* UIObject::ActivePanel = nullptr;

void UIObject::HideOtherPanel() {
    if (ActivePanel != nullptr && ActivePanel != this) {
        ActivePanel->gameObject().SetActive(false);
    }
}

void UIObject::OnEnable() {
    if (!_subscribed) {
        _refreshToken = UIRefreshManager::Refresh.Subscribe([this] { RefreshObject(); });
        _subscribed = true;
    }
    OnShown();
}

void UIObject::OnDisable() {
    if (_subscribed) {
        UIRefreshManager::Refresh.Unsubscribe(_refreshToken);
        _subscribed = false;
    }
    OnHidden();
}

// The handler captures this, so it must not outlive the object; a subclass that overrides
// OnDestroy has to call this one.
void UIObject::OnDestroy() {
    if (_subscribed) {
        UIRefreshManager::Refresh.Unsubscribe(_refreshToken);
        _subscribed = false;
    }
    if (ActivePanel == this) {
        ActivePanel = nullptr;
    }
}
