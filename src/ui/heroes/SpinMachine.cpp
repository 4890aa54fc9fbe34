/*
 * Builds and drives a reel that is really one long strip sliding once behind a clipping window.
 * CreatePrefab lays out the boxes and gives the strip a resting state and a triggered spin;
 * SetupSpinMachine fills the boxes, Spin starts the slide and StopSpin jumps to its end. The
 * result belongs in the last box, since that is where the slide stops.
 */
#include "ui/heroes/SpinMachine.h"

#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/HeroesLook.h"
#include "ui/heroes/UIHeroBox.h"

namespace {

constexpr const char* SpinState = "SpinMachine_Spin";

// An empty box of the reel: the mystery card, no name and no level.
void ShowMystery(UIHeroBox& box) {
    box.SetBox();
    box.Name->Text = "?";
    box.Level->Text = "";
}

} // namespace

void SpinMachine::SetupSpinMachine(const std::vector<const HeroData*>& heroesData) {
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        // A list shorter than the reel leaves mystery cards in the remaining boxes; heroes past
        // the fifteenth are ignored.
        const HeroData* hero = i < heroesData.size() ? heroesData[i] : nullptr;
        if (hero != nullptr) {
            Boxes[i]->SetBox(*hero);
        } else {
            ShowMystery(*Boxes[i]);
        }
    }
}

void SpinMachine::Spin() {
    SpinningAnimation->SetTrigger(SpinState);
    SpinSound->Play();
}

void SpinMachine::StopSpin() {
    // Only a reel in its spin state is moved to the end; a resting one stays where it is.
    if (SpinningAnimation->CurrentState() == SpinState) {
        SpinningAnimation->SetStateTime(SpinSeconds);
    }
}

SpinMachine& SpinMachine::CreatePrefab(GameObject& parent, Rect rect) {
    // The frame reaches 16 units beyond the given rect on each side, so the window inside it has
    // exactly the size asked for.
    Image& frame = UIPrefabs::Panel(parent, "SpinMachine",
                                    Rect{rect.X - 16, rect.Y - 16, rect.Width + 32, rect.Height + 32},
                                    Color::Hex(0x8A5A3B), 36.0f);
    frame.Outline = Color::Hex(0x5B3A29);
    frame.OutlineWidth = 6.0f;
    auto& machine = frame.gameObject().AddComponent<SpinMachine>();
    machine.SpinSound = &frame.gameObject().AddComponent<AudioSource>("audio/reel");

    // The window clips the strip; it never scrolls by hand (its content has no height).
    Image& window = UIPrefabs::Panel(frame.gameObject(), "SpinMachineWindow",
                                     Rect{16, 16, rect.Width, rect.Height}, Color::Hex(0xFFF3DC), 24.0f);
    window.gameObject().AddComponent<ScrollList>();
    GameObject& strip =
        UIPrefabs::Node(window.gameObject(), "SpinMachineStrip", Rect{0, 0, BoxStep * BoxCount, rect.Height});
    window.gameObject().GetComponent<ScrollList>()->Content = &strip;
    machine.SpinningAnimation = &strip.AddComponent<Animator>();
    machine.SpinningAnimation->AddState({"Rest", AnimatorState::When::Default, "", 0, {}});
    machine.SpinningAnimation->AddState(
        {SpinState,
         AnimatorState::When::Trigger,
         SpinState,
         0,
         {Motion::Slide(StopOffset(), 0.0f, SpinSeconds, Ease::OutCubic).From(0.0f, 0.0f)}});
    // Starts one step left of the middle, so box 1 is centred at rest with boxes 0 and 2 beside
    // it. The slide is 13 steps of 252, or 3276 units, which brings box 14 to the same middle.
    // BoxCount, BoxStep and StopOffset therefore have to change together.
    const float left = (rect.Width - BoxWidth) * 0.5f - BoxStep;
    for (int i = 0; i < BoxCount; ++i) {
        UIHeroBox& box = UIHeroBox::CreatePrefab(
            strip, "ReelBox" + std::to_string(i),
            Rect{left + BoxStep * static_cast<float>(i), 16, BoxWidth, rect.Height - 32}, true);
        box.Selectible = false;
        box.BlankImage = "art/heroes/mystery";
        ShowMystery(box);
        machine.Boxes.push_back(&box);
    }
    // The middle of the window is where the reel stops.
    Image& marker =
        UIPrefabs::Panel(frame.gameObject(), "SpinMachineMarker",
                         Rect{16 + (rect.Width - BoxWidth) * 0.5f - 10, 20, BoxWidth + 20, rect.Height - 8},
                         HeroesLook::OutlineOnly, 28.0f);
    marker.Outline = UIStyle::Gold;
    marker.OutlineWidth = 10.0f;
    return machine;
}
