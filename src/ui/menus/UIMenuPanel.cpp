/*
 * Builds the settings menu on the bottom bar's sheet and runs its switches and buttons. Each
 * switch is a pair of buttons in one place; a tap on either runs a Turn method, which changes the
 * setting and then has RedrawSwitches pick the face to show. Music and sounds are flags kept in
 * the menu, while consent and the frame rate are read back from their owners. CreatePrefab also
 * makes the music source and the show-interface button outside the menu's own object, so neither
 * goes away when the menu closes.
 */
#include "ui/menus/UIMenuPanel.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIAnalyticsController.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/menus/UIBottomPanel.h"
#include "ui/menus/UIShowHide.h"

#include <functional>

void UIMenuPanel::OpenPanel() {
    SetPanel();
    // Consent and the frame rate are kept outside this menu, so the faces are brought up to date
    // before the panel is shown.
    RedrawSwitches();
    gameObject().SetActive(true);
}

void UIMenuPanel::ClosePanel() {
    // The bar closes the other menus right after opening one: only our own registration goes.
    if (ActivePanel == this) {
        // Example: when another menu has just registered itself, ActivePanel is no longer this
        // one, and clearing it here would drop the new menu's registration.
        ClearPanel();
    }
    gameObject().SetActive(false);
}

// Each pair gets a value and its opposite, so one face of a switch shows while the other is
// hidden. Faces that are not set are skipped.
void UIMenuPanel::RedrawSwitches() {
    const auto show = [](GameObject* object, bool shown) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    };
    show(OnMusicButton, musicOn);
    show(OffMusicButton, !musicOn);
    show(OnSoundButton, soundsOn);
    show(OffSoundButton, !soundsOn);
    // With no analytics controller the switch reads as off.
    const bool consent =
        UIAnalyticsController::Instance != nullptr && UIAnalyticsController::Instance->IsConsentGiven();
    show(OnStatisticsButton, consent);
    show(OffStatisticsButton, !consent);
    // Any rate other than Smooth shows the battery face.
    const bool smooth = Services::FrameRate().FramesPerSecond() == FrameRatePreference::Smooth;
    show(SmoothFramesButton, smooth);
    show(BatteryFramesButton, !smooth);
}

void UIMenuPanel::RestorePurchase() {
    UIIAPStoreController::Instance->RestorePurchase();
}

void UIMenuPanel::TurnMusic() {
    if (MusicSource != nullptr) {
        // Still the old value here: on means the tap asks for silence. The flag flips afterwards,
        // even when there is no source to stop or play.
        if (musicOn) {
            MusicSource->Stop();
        } else {
            MusicSource->Play();
        }
    }
    musicOn = !musicOn;
    RedrawSwitches();
}

void UIMenuPanel::TurnSounds() {
    // Uses the flag before it flips: sounds on (true) sets the master volume to 0, and the flag
    // then becomes false.
    AudioSource::SetMasterVolume(soundsOn ? 0.0f : 1.0f);
    soundsOn = !soundsOn;
    RedrawSwitches();
}

void UIMenuPanel::TurnStatistics() {
    if (UIAnalyticsController* analytics = UIAnalyticsController::Instance) {
        if (analytics->IsConsentGiven()) {
            analytics->WithdrawConsent();
        } else {
            analytics->GiveConsent();
        }
    }
    // Redrawn from the controller's answer, not from the tap, so without a controller the switch
    // stays on its off face.
    RedrawSwitches();
}

void UIMenuPanel::TurnFrameRate() {
    FrameRatePreference& frameRate = Services::FrameRate();
    // Smooth goes to Battery; every other value goes to Smooth, so an unexpected rate still leads
    // back to one of the two.
    const int next = frameRate.FramesPerSecond() == FrameRatePreference::Smooth ? FrameRatePreference::Battery
                                                                                : FrameRatePreference::Smooth;
    // A choice that could not be stored is logged and otherwise ignored. The redraw below asks the
    // service for its rate, so the face follows that and not the attempted choice.
    if (!frameRate.Choose(next, Services::Storage())) {
        Services::Logger().Warning("the frame rate could not be remembered in " +
                                   Services::Storage().Folder());
    }
    RedrawSwitches();
}

void UIMenuPanel::ShowHideUI() {
    // Without a manager nothing can be hidden, so the result is false and the caption stays on the
    // hide wording.
    const bool hidden = ShowHideManager != nullptr && ShowHideManager->ShowHideUI();
    if (ShowHideText != nullptr) {
        ShowHideText->Text = hidden ? "SHOW UI" : "HIDE UI";
    }
}

void UIMenuPanel::ExitGame() {
    // Only asks for the quit through this world's input; where there is none, the button does
    // nothing.
    if (Input* input = Input::Find(world())) {
        input->RequestQuit();
    }
}

namespace {

// Four switch rows and the three buttons under them fit the sheet at the narrowest canvas.
constexpr float RowHeight = 160.0f;
constexpr float RowWidth = 984.0f;

// Makes the tinted strip with its caption and returns the strip's object, to which Switch then
// adds the faces. The caption spans 40 to 520 from the left edge, which leaves the right side for
// the switch.
GameObject& Row(GameObject& parent, const std::string& name, float top, const std::string& caption) {
    Image& row = UIPrefabs::Panel(parent, name, Rect{0, top, RowWidth, RowHeight}, UIStyle::RowTint, 32.0f,
                                  Anchor::Top);
    auto& label = UIPrefabs::Text(row.gameObject(), name + "Caption", Rect{40, 0, 480, RowHeight}, caption,
                                  UIStyle::BodySize, UIStyle::Text, Anchor::Left);
    label.Align = TextAlign::Left;
    label.Bold = true;
    return row.gameObject();
}

// The two faces of a switch: one button each, only one shown; a tap on either flips it.
struct SwitchFaces {
    std::string OnName = "OnButton";
    std::string OnText = "ON";
    std::string OffName = "OffButton";
    std::string OffText = "OFF";
    float Width = 260.0f;
};

// The face pointers are passed by reference so that the menu's own fields are filled in place.
// Both must be set before RedrawSwitches can show the right one.
void Switch(GameObject& row, const std::string& name, std::function<void()> flip, GameObject*& onFace,
            GameObject*& offFace, const SwitchFaces& faces = {}) {
    // Both faces share this rectangle. In a row 984 wide, the default face covers 700 to 960; the
    // 400 wide frame rate face covers 560 to 960, still clear of the caption's end at 520.
    const Rect rect{-24, 0, faces.Width, UIStyle::TouchTarget};
    Button& on =
        UIPrefabs::TextButton(row, name + faces.OnName, rect, faces.OnText, UIStyle::Action, Anchor::Right);
    Button& off = UIPrefabs::TextButton(row, name + faces.OffName, rect, faces.OffText, UIStyle::Disabled,
                                        Anchor::Right);
    off.gameObject().GetComponent<Image>()->Outline = UIStyle::DisabledText;
    // The label is found by the button's name plus "Label", for example "MusicOffButtonLabel". Its
    // colour is set to the normal text colour because this grey face can still be tapped.
    off.gameObject().FindChild(name + faces.OffName + "Label")->GetComponent<Label>()->TextColor =
        UIStyle::Text;
    // The same handler serves both faces, so it has to flip the current state rather than set a
    // fixed one.
    on.OnClick.Subscribe(flip);
    off.OnClick.Subscribe(flip);
    onFace = &on.gameObject();
    offFace = &off.gameObject();
}

} // namespace

// Needs build.BottomPanel and its MenuSheet to exist already, since the menu is placed on that
// sheet and registered with the bar at the end.
UIMenuPanel& UIMenuPanel::CreatePrefab(InterfaceBuild& build) {
    GameObject& root =
        UIPrefabs::Node(*build.BottomPanel->MenuSheet, "MenuPanel", Rect{0, 0, 0, 0}, Anchor::Stretch);
    root.SetActive(false);
    auto& menu = root.AddComponent<UIMenuPanel>();
    auto& title = UIPrefabs::Text(root, "MenuPanelTitle", Rect{0, 40, 900, 96}, "Settings",
                                  UIStyle::TitleSize, UIStyle::Text, Anchor::Top);
    title.Bold = true;

    float top = 160.0f;
    GameObject& music = Row(root, "MusicRow", top, "Music");
    // The handler refers to the menu component itself, not to a local copy, so it stays valid
    // after this function returns for as long as the component lives.
    Switch(
        music, "Music", [&menu] { menu.TurnMusic(); }, menu.OnMusicButton, menu.OffMusicButton);
    // Each block moves the next one down by its own height plus a gap: the second row starts at
    // 160 + 160 + Gap.
    top += RowHeight + UIStyle::Gap;
    GameObject& sounds = Row(root, "SoundsRow", top, "Sounds");
    Switch(
        sounds, "Sound", [&menu] { menu.TurnSounds(); }, menu.OnSoundButton, menu.OffSoundButton);
    top += RowHeight + UIStyle::Gap;
    GameObject& statistics = Row(root, "StatisticsRow", top, "Play statistics");
    Switch(
        statistics, "Statistics", [&menu] { menu.TurnStatistics(); }, menu.OnStatisticsButton,
        menu.OffStatisticsButton);
    top += RowHeight + UIStyle::Gap;
    GameObject& frames = Row(root, "FrameRateRow", top, "Frame rate");
    // This switch replaces the default names, captions and width, as its captions are longer than
    // ON and OFF.
    Switch(
        frames, "Frames", [&menu] { menu.TurnFrameRate(); }, menu.SmoothFramesButton,
        menu.BatteryFramesButton,
        SwitchFaces{"SmoothButton", "SMOOTH 60", "BatteryButton", "BATTERY 30", 400.0f});
    top += RowHeight + UIStyle::Gap;

    Button& hide = UIPrefabs::TextButton(root, "ShowHideButton", Rect{0, top, 640, UIStyle::TouchTarget},
                                         "HIDE UI", UIStyle::TitleBand, Anchor::Top);
    hide.OnClick.Subscribe([&menu] { menu.ShowHideUI(); });
    // ShowHideUI rewrites this caption later, so the label is kept.
    menu.ShowHideText = hide.gameObject().FindChild("ShowHideButtonLabel")->GetComponent<Label>();
    top += UIStyle::TouchTarget + UIStyle::Gap;

    Button& restore =
        UIPrefabs::TextButton(root, "RestorePurchaseButton", Rect{0, top, 640, UIStyle::TouchTarget},
                              "RESTORE PURCHASES", UIStyle::Bolts, Anchor::Top);
    restore.OnClick.Subscribe([&menu] { menu.RestorePurchase(); });
    menu.RestorePurchaseButton = &restore.gameObject();
    top += UIStyle::TouchTarget + UIStyle::Gap;

    Button& quit = UIPrefabs::TextButton(root, "QuitButton", Rect{0, top, 640, UIStyle::TouchTarget}, "QUIT",
                                         UIStyle::Marker, Anchor::Top);
    quit.gameObject().GetComponent<Image>()->Outline = Color::Hex(0xB0363A);
    quit.OnClick.Subscribe([&menu] { menu.ExitGame(); });

    // The music plays from the start, on an object that stays shown.
    GameObject& musicObject = build.world.CreateGameObject("Music");
    auto& source = musicObject.AddComponent<AudioSource>("audio/music", true);
    source.Volume = 0.5f;
    // Matches musicOn starting as true; the first tap therefore stops the music.
    source.Play();
    menu.MusicSource = &source;

    // Brings the interface back while it is hidden.
    auto& show =
        UIPrefabs::TextButton(build.PopupLayer, "ShowUIButton",
                              Rect{-UIStyle::Margin, -(UIStyle::BottomInset + 24), 320, UIStyle::TouchTarget},
                              "SHOW UI", UIStyle::TitleBand, Anchor::BottomRight);
    show.OnClick.Subscribe([&menu] { menu.ShowHideUI(); });
    // Starts inactive to agree with the manager's hidden flag, which starts false; the first hide
    // activates it.
    show.gameObject().SetActive(false);
    auto& showHide = build.world.CreateGameObject("UIShowHide").AddComponent<UIShowHide>();
    showHide.ShowUIObject = &show.gameObject();
    menu.ShowHideManager = &showHide;

    // Done last, when the menu is fully wired, because this enables the button that opens it.
    build.BottomPanel->SetMenu(UIBottomPanel::SettingsMenu, menu);
    return menu;
}
