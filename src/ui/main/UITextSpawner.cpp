/*
 * Shows short floating texts from a fixed pool of scene labels. SetText takes a free label, resets
 * its timer and age and switches it on; RefreshObject advances the timer and releases the label,
 * while Update moves and fades it. Awake sizes the lists that run parallel to TextPanels, so it
 * has to run before a text is set. Timers decide when a text ends, and _ages only how far its
 * drawing has come.
 */
#include "ui/main/UITextSpawner.h"

#include "core/TickManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/SceneLabel.h"
#include "ui/meta/UIResourceSpawningManager.h"

#include <algorithm>
#include <string>

void UITextSpawner::Awake() {
    UIObject::Awake();
    ActiveTexts.assign(TextPanels.size(), false);
    Timers.assign(TextPanels.size(), 0.0f);
    _ages.assign(TextPanels.size(), 0.0f);
    _restPositions.clear();
    for (SceneLabel* label : TextPanels) {
        // The rise is added to this stored position, so it does not build up from frame to frame
        // or from one text to the next.
        _restPositions.push_back(label->gameObject().transform().Position);
    }
    if (IsRootTextDisplayer && UIResourceSpawningManager::Instance != nullptr) {
        UIResourceSpawningManager::Instance->TextSpawner = this;
    }
}

// Gives the lowest free index, or -1 when all are showing. It reserves nothing: the same index
// comes back until SetText marks it active.
int UITextSpawner::TakeFreeLabel() {
    for (std::size_t i = 0; i < TextPanels.size(); ++i) {
        if (!ActiveTexts[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UITextSpawner::SetText(const std::string& text) {
    const int free = TakeFreeLabel();
    if (free < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(free);
    Timers[index] = 0.0f;
    _ages[index] = 0.0f;
    ActiveTexts[index] = true;
    SceneLabel& label = *TextPanels[index];
    // The label's previous text left it raised and faded, so its position and both alphas are
    // restored before it shows.
    label.gameObject().transform().Position = _restPositions[index];
    label.TextColor.A = 255;
    label.OutlineColor.A = 255;
    label.gameObject().SetActive(true);
    label.Text = text;
}

void UITextSpawner::SetTextInPosition(const std::string& text, const Vector3& position) {
    const int free = TakeFreeLabel();
    if (free < 0) {
        return;
    }
    // SetText searches again and finds this same label, as nothing has taken it in between.
    _restPositions[static_cast<std::size_t>(free)] = position;
    SetText(text);
}

void UITextSpawner::ReplaceText(const std::string& text) {
    if (TakeFreeLabel() < 0 && !TextPanels.empty()) {
        // The largest timer belongs to the text shown longest; on a tie the first wins, so timers
        // of 0.5, 1.5 and 1.5 release index 1. SetText then finds that label free. An empty pool
        // is excluded above, as it has no largest element.
        const auto oldest = std::max_element(Timers.begin(), Timers.end());
        Release(static_cast<std::size_t>(oldest - Timers.begin()));
    }
    SetText(text);
}

void UITextSpawner::SetOrigin(const Vector3& position) {
    for (std::size_t i = 0; i < TextPanels.size(); ++i) {
        // Before Awake the lists are still empty; the labels themselves are moved then, and Awake
        // records their new positions.
        if (i < _restPositions.size()) {
            _restPositions[i] = position;
        }
        if (i >= ActiveTexts.size() || !ActiveTexts[i]) {
            TextPanels[i]->gameObject().transform().Position = position;
        }
    }
}

void UITextSpawner::Release(std::size_t index) {
    ActiveTexts[index] = false;
    TextPanels[index]->gameObject().SetActive(false);
}

void UITextSpawner::RefreshObject() {
    // The time Update has added up since the last refresh is the measured interval, from which
    // Update works out the lifetime.
    _refreshSeconds = _sinceRefresh;
    _sinceRefresh = 0.0f;
    for (std::size_t i = 0; i < TextPanels.size(); ++i) {
        if (!ActiveTexts[i]) {
            continue;
        }
        // Counted in game ticks, so a text lasts as long whatever the refresh interval.
        Timers[i] += TickManager::TickTime;
        if (Timers[i] >= ShowingTime) {
            Release(i);
        }
    }
}

void UITextSpawner::Update(float deltaTime) {
    // The rise and fade are drawing only; the refresh decides when a text goes. A text lasts
    // ShowingTime / TickTime refreshes, so its life in seconds follows the refresh interval seen.
    _sinceRefresh += deltaTime;
    const float refreshes = TickManager::TickTime > 0.0f ? ShowingTime / TickManager::TickTime : 1.0f;
    // With a ShowingTime of 2 and a TickTime of 0.5 a text lasts 4 refreshes; at a measured 0.25
    // seconds each, the drawing is spread over 1 second. Until an interval has been measured, 0.5
    // seconds is assumed.
    const float lifetime = refreshes * (_refreshSeconds > 0.0f ? _refreshSeconds : 0.5f);
    for (std::size_t i = 0; i < TextPanels.size(); ++i) {
        if (!ActiveTexts[i]) {
            continue;
        }
        _ages[i] += deltaTime;
        const float progress = lifetime > 0.0f ? std::min(_ages[i] / lifetime, 1.0f) : 1.0f;
        SceneLabel& label = *TextPanels[i];
        label.gameObject().transform().Position.Y = _restPositions[i].Y + RiseHeight * progress;
        // Fully opaque for the first 60 percent, then a straight fade to clear: a progress of 0.8
        // gives 0.5, an alpha of 127.
        const float fade = progress < 0.6f ? 1.0f : 1.0f - (progress - 0.6f) / 0.4f;
        label.TextColor.A = static_cast<std::uint8_t>(255.0f * std::clamp(fade, 0.0f, 1.0f));
        label.OutlineColor.A = label.TextColor.A;
    }
}

UITextSpawner& UITextSpawner::CreatePrefab(GameObject& parent, int size, float lift) {
    World& world = parent.world();
    GameObject& root = world.CreateGameObject("Floating Texts", &parent);
    // Awake sizes its lists from TextPanels and records the lifted positions, so the root is
    // activated only after all labels are made.
    root.SetActive(false);
    auto& spawner = root.AddComponent<UITextSpawner>();
    for (int i = 0; i < size; ++i) {
        GameObject& text = world.CreateGameObject("Floating Text " + std::to_string(i), &root);
        text.transform().Position.Y = lift;
        auto& label = text.AddComponent<SceneLabel>("", 50.0f);
        label.TextColor = Color::Hex(0xFFC83D);
        label.OutlineColor = Color::Hex(0x5B3A1A);
        text.SetActive(false);
        spawner.TextPanels.push_back(&label);
    }
    root.SetActive(true);
    return spawner;
}
