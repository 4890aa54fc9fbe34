#include "ui/meta/UIMetaButtons.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/VideoRewardType.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/TownScale.h"
#include "ui/framework/UIDailyRewardsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UITownsController.h"
#include "ui/framework/UIVideosController.h"
#include "ui/main/UIShowByLevel.h"
#include "ui/menus/UIWarningMarker.h"
#include "ui/meta/UIAchivementsPanel.h"

#include <string>

namespace {

constexpr float ButtonSize = UIStyle::TouchTarget;
constexpr float CaptionHeight = 52.0f;
constexpr float Step = ButtonSize + CaptionHeight + UIStyle::Gap;
constexpr float ColumnTop = 440.0f;
// Down the left bank of the river, between it and the plots, so the column covers no building.
constexpr float ColumnLeft = Canvas::Width * 0.5f - TownScale::PlotsInnerEdge * TownScale::UnitSize + 8.0f;

// The last entry stands clear of the harbour's sign, which the first view shows beside the column.
constexpr float NewTownTop = 3 * Step + 64.0f;
// Two words, on a pill wider than the button.
constexpr float NewTownCaptionWidth = 216.0f;

// A round button with its picture and a caption on a dark pill below it (centred under the button,
// as wide as the button unless given), for reading over the town, together in an entry named
// `name` + "Entry".
Button& RoundButton(GameObject& column, const std::string& name, float y, const std::string& picture,
                    const std::string& caption, Color color, float captionWidth = ButtonSize) {
    GameObject& entry =
        UIPrefabs::Node(column, name + "Entry", Rect{0, y, ButtonSize, ButtonSize + CaptionHeight});
    Image& face = UIPrefabs::Panel(entry, name, Rect{0, 0, ButtonSize, ButtonSize}, color, ButtonSize * 0.5f);
    face.Outline = Color::Hex(0xFFFFFF);
    face.OutlineWidth = 6.0f;
    auto& button = face.gameObject().AddComponent<Button>();
    UIPrefabs::Picture(face.gameObject(), name + "Icon", Rect{0, 0, 96, 96}, picture, Anchor::Center);
    Image& pill = UIPrefabs::Panel(
        entry, name + "Caption",
        Rect{(ButtonSize - captionWidth) * 0.5f, ButtonSize + 4, captionWidth, CaptionHeight - 8},
        Color::Hex(0x3B3B3B, 200), 22.0f);
    UIPrefabs::Text(pill.gameObject(), name + "Label", Rect{4, 0, 4, 0}, caption, UIStyle::CaptionSize,
                    UIStyle::WhiteText, Anchor::Stretch)
        .Bold = true;
    return button;
}

} // namespace

void UIMetaButtons::RefreshObject() {
    DailyWarning->UpdateMarker(UIDailyRewardsController::Instance->CanCollectDailyReward() ? 1 : 0);
    // The root shows or hides the achievement marker; the column writes how many steps wait.
    const int steps = UIAchivementsPanel::CollectableSteps();
    AchivementWarning->Counter->Text = steps > 9 ? "9+" : (steps > 0 ? std::to_string(steps) : "!");
    TimeSkipWarning->UpdateMarker(
        UIVideosController::Instance->CanWatchRewardedVideo(VideoRewardType::ExtraTime));
    const UITownsController& towns = *UITownsController::Instance;
    NewTownEntry->SetActive(towns.IsNewTownOffered());
    NewTownWarning->UpdateMarker(towns.CanFoundNewTown());
}

UIMetaButtons& UIMetaButtons::CreatePrefab(InterfaceBuild& build) {
    GameObject& column = UIPrefabs::Node(build.HudLayer, "MetaButtons",
                                         Rect{ColumnLeft, ColumnTop, ButtonSize, NewTownTop + Step});
    column.SetActive(false);
    auto& buttons = column.AddComponent<UIMetaButtons>();
    UIManager& root = build.Manager;

    Button& achivements =
        RoundButton(column, "AchivementsButton", 0, "art/icons/trophy", "Goals", UIStyle::TitleBand);
    achivements.OnClick.Subscribe([&buttons] {
        if (buttons.AchivementsPanel != nullptr) {
            buttons.AchivementsPanel->OpenPanel();
        }
    });
    buttons.AchivementWarning = &UIWarningMarker::CreatePrefab(achivements.gameObject(), "AchivementsMarker");
    root.AchivementWarning = buttons.AchivementWarning;

    Button& skip =
        RoundButton(column, "TimeSkipButton", Step, "art/icons/skip", "Skip", Color::Hex(0x3D8BFF));
    skip.OnClick.Subscribe([&root] {
        // Like the bottom bar, the shortcuts wait while another panel is open.
        if (UIObject::ActivePanel == nullptr) {
            root.OpenTimeSkipPanel();
        }
    });
    buttons.TimeSkipWarning = &UIWarningMarker::CreatePrefab(skip.gameObject(), "TimeSkipMarker");
    buttons.TimeSkipWarning->Counter->Text = "!";
    Button& daily =
        RoundButton(column, "DailyRewardsButton", 2 * Step, "art/icons/calendar", "Daily", UIStyle::Tickets);
    daily.OnClick.Subscribe([&buttons] {
        if (buttons.DailyRewardsPanel != nullptr) {
            buttons.DailyRewardsPanel->OpenPanel();
        }
    });
    buttons.DailyWarning = &UIWarningMarker::CreatePrefab(daily.gameObject(), "DailyRewardsMarker");

    Button& town = RoundButton(column, "NewTownButton", NewTownTop, "art/icons/new_town", "New town",
                               UIStyle::Action, NewTownCaptionWidth);
    town.OnClick.Subscribe([&buttons] {
        if (buttons.NewTownPanel != nullptr) {
            buttons.NewTownPanel->OpenPanel();
        }
    });
    buttons.NewTownWarning = &UIWarningMarker::CreatePrefab(town.gameObject(), "NewTownMarker");
    buttons.NewTownWarning->Counter->Text = "!";
    // Shown from the level a new town is offered, on the next refresh.
    buttons.NewTownEntry = column.FindChild("NewTownButtonEntry");
    buttons.NewTownEntry->SetActive(false);

    // The calendar arrives with its own story, at the level the gifts start popping up.
    auto& byLevel = column.AddComponent<UIShowByLevel>();
    byLevel.ObjectsToShow = {column.FindChild("DailyRewardsButtonEntry")};
    byLevel.LevelToShowOn = {DailyRewardsLevel};
    column.SetActive(true);
    return buttons;
}
