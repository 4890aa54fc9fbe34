/*
 * Draws the heroes button of the main screen, with a countdown pill below it and an exclamation
 * mark on its corner. CreatePrefab builds the pieces and keeps pointers to the two that change,
 * and RefreshObject switches those on or off from the controller's state. A tap goes to the
 * manager, which opens the panel.
 */
#include "ui/heroes/UIHeroesButton.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/AdventureData.h"
#include "ui/framework/TownScale.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

void UIHeroesButton::RefreshObject() {
    const UIHeroesController& heroes = *UIHeroesController::Instance;
    const AdventureData* adventure = heroes.CurrentAdventure();
    // Includes the null test, so the times below are read from an adventure that exists.
    const bool running = heroes.AdventureRunning() && adventure != nullptr;
    TimerText->gameObject().SetActive(running);
    // The mark does not depend on the timer: a hero that can be unlocked shows it even with no
    // adventure running.
    WaitingMarker->SetActive((running && heroes.CurrentAdventureFinished()) || heroes.CanUnlockHero());
    if (running) {
        // The time left is the total minus the time gone: 600 ticks with 150 gone leaves 450 to
        // format.
        TimerText->Text = TextFormatter::TicksToMinutes(
            adventure->AdventureCompletionTime - adventure->CurrentAdventureTime, true);
    }
}

UIHeroesButton& UIHeroesButton::CreatePrefab(GameObject& hudLayer, UIManager& manager) {
    // Under the top bar and the next-goal line, down the right bank of the river between it and
    // the plots, so it covers no building.
    constexpr float Width = 176.0f;
    // Half the canvas plus the scaled PlotsInnerEdge is the edge of the plots; the button ends 8
    // short of it, so Left is that edge minus 184.
    constexpr float Left =
        Canvas::Width * 0.5f + TownScale::PlotsInnerEdge * TownScale::UnitSize - 8.0f - Width;
    GameObject& root = UIPrefabs::Node(hudLayer, "HeroesSideButton", Rect{Left, 440, Width, 232});
    auto& heroesButton = root.AddComponent<UIHeroesButton>();
    // A radius of 72 is half of 144, which makes the face a circle; the marker does the same with
    // 28 of 56.
    Image& face =
        UIPrefabs::Panel(root, "HeroesSideButtonFace", Rect{16, 0, 144, 144}, UIStyle::TitleBand, 72.0f);
    face.Outline = Color::Hex(0xFFFFFF);
    face.OutlineWidth = 6.0f;
    face.gameObject().AddComponent<Button>().OnClick.Subscribe([&manager] { manager.OpenHeroesPanel(); });
    UIPrefabs::Picture(face.gameObject(), "HeroesSideButtonIcon", Rect{16, 16, 112, 112}, "art/icons/heroes");
    // Spans 116 to 172 across, while the face ends at 160, so the mark hangs 12 over its right
    // side.
    Image& marker =
        UIPrefabs::Panel(root, "HeroesSideButtonMarker", Rect{116, -4, 56, 56}, UIStyle::Marker, 28.0f);
    marker.Outline = Color::Hex(0xFFFFFF);
    marker.OutlineWidth = 4.0f;
    UIPrefabs::Text(marker.gameObject(), "HeroesSideButtonMarkerText", Rect{0, 0, 0, 0}, "!",
                    UIStyle::CaptionSize, UIStyle::WhiteText, Anchor::Stretch)
        .Bold = true;
    heroesButton.WaitingMarker = &marker.gameObject();
    Image& pill =
        UIPrefabs::Panel(root, "HeroesTimer", Rect{0, 156, 176, 64}, Color::Hex(0x3B2F2A, 200), 32.0f);
    // The label is added to the pill's own object, so switching TimerText's object off hides the
    // background along with the text.
    auto& timer = pill.gameObject().AddComponent<Label>("", UIStyle::CaptionSize + 4.0f, UIStyle::WhiteText);
    timer.Bold = true;
    timer.ShrinkToFit = true;
    heroesButton.TimerText = &timer;
    pill.gameObject().SetActive(false);
    return heroesButton;
}
