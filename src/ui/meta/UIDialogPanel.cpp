/*
 * Tells a story line by line on a pop-up card and ends with an answer. OpenPanel takes the waiting
 * story from UIStoryController, keeps it in _data and draws its first line. Each answer button
 * calls NextDialog, which moves currentDialog on until the lines run out, then records the answer
 * in rightPicked and closes the panel. ClosePanel reports that answer to the controller and clears
 * _data. SetStory, SetDialogImage and SetDialog read _data without a test, so it must be set
 * before they run.
 */
#include "ui/meta/UIDialogPanel.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/StoryData.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStoryController.h"
#include "ui/framework/UIStyle.h"
#include "ui/meta/MetaPrefabs.h"

#include <string>

namespace {

constexpr float CardWidth = UIStyle::PanelWidth;
// The card's width less a margin of 48 on each side.
constexpr float Inner = CardWidth - 96.0f;
constexpr float SceneTop = 184.0f;
constexpr float SceneHeight = 440.0f;
constexpr float TextTop = SceneTop + SceneHeight + 24.0f;
constexpr float TextHeight = 300.0f;
constexpr float AnswersTop = TextTop + TextHeight + 32.0f;
constexpr float AnswerHeight = 168.0f;
// The parts stack downwards: the scene from 184 to 624, the text from 648 to 948, the answers from
// 980 to 1148, then 48 of margin, 1196 in all.
constexpr float CardHeight = AnswersTop + AnswerHeight + 48.0f;

// The three backdrops a story can be told against: the lane by day, the mill at dusk, a night of
// lanterns. Sky above, ground below.
struct Backdrop {
    Color Sky;
    Color Ground;
};
// The order matters: a story's DialogPanelImageID picks from DialogImages, which CreatePrefab
// fills in this order.
constexpr Backdrop Backdrops[UIDialogPanel::Backgrounds] = {
    {Color::Hex(0x8FD3FF), Color::Hex(0x8BD47A)},
    {Color::Hex(0xFFC58A), Color::Hex(0xC9A66B)},
    {Color::Hex(0x6C6FD8), Color::Hex(0x4F8A5B)},
};

// Used twice: CreatePrefab names the buttons by position in this list, and ArrangeAnswers finds
// them again by name. The order here is also their order from left to right.
const char* AnswerNames[] = {"DialogNoButton",    "DialogYesButton",  "DialogChestButton",
                             "DialogCoinsButton", "DialogGemsButton", "DialogBoostButton"};

} // namespace

void UIDialogPanel::OpenPanel() {
    StoryData* story = UIStoryController::Instance->GetStory();
    // A story without lines is not opened, because SetDialog reads the first line straight away.
    if (story == nullptr || story->Dialogs.empty()) {
        return;
    }
    SetPanel();
    gameObject().SetActive(true);
    _data = story;
    currentDialog = 0;
    // Cleared for each story, so leaving by the close button before the last answer counts as a no
    // and not as the previous story's answer.
    rightPicked = false;
    SetStory();
    SetDialog();
}

void UIDialogPanel::ClosePanel() {
    // Only the story shown is finished: one ended elsewhere meanwhile leaves its follow-up alone.
    if (_data != nullptr && UIStoryController::Instance->GetStory() == _data) {
        UIStoryController::Instance->StoryFinished(rightPicked);
    }
    // Once this is null, a further click does nothing in NextDialog, and a second ClosePanel
    // cannot finish the story again.
    _data = nullptr;
    MetaPrefabs::CloseModal(*this);
}

void UIDialogPanel::NextDialog(bool right) {
    if (_data == nullptr) {
        return;
    }
    ++currentDialog;
    if (currentDialog < static_cast<int>(_data->Dialogs.size())) {
        SetDialog();
        return;
    }
    rightPicked = right;
    ClosePanel();
}

void UIDialogPanel::SetStory() {
    TitleText->Text = _data->Title;
    SetDialogImage();
}

void UIDialogPanel::SetDialogImage() {
    for (GameObject* image : DialogImages) {
        image->SetActive(false);
    }
    const int id = _data->DialogPanelImageID;
    // An id outside the list leaves all the backdrops hidden.
    if (id >= 0 && id < static_cast<int>(DialogImages.size())) {
        DialogImages[static_cast<std::size_t>(id)]->SetActive(true);
    }
}

void UIDialogPanel::SetDialog() {
    const StoryData& story = *_data;
    const auto line = static_cast<std::size_t>(currentDialog);
    DialogText->Text = story.Dialogs[line];
    CharacterImage->Sprite = UIStoryController::Instance->GetCharacterImage(story, currentDialog);
    // A lone character speaks the whole story. Otherwise Characters is read by line number and
    // must have an entry for each line; an entry may be null, which leaves the name blank.
    const StoryCharacterData* speaker =
        story.Characters.size() == 1 ? story.Characters[0] : story.Characters[line];
    SpeakerName->Text = speaker != nullptr ? speaker->Name : "";

    const bool last = line + 1 == story.Dialogs.size();
    const bool rewarded =
        story.HasChestReward || story.HasCoinsReward || story.HasGemsReward || story.StartsTickBoost;
    // On a last line with rewards, the reward buttons take the place of yes. A choice with coins
    // shows No and the coins button; a last line with neither choice nor reward shows just OK.
    // Whichever case holds, at least one answer stays visible, and ArrangeAnswers needs that
    // because it divides by their number.
    YesDecisionButton->gameObject().SetActive(!last || !rewarded);
    NoDecisionButton->gameObject().SetActive(last && story.HasChoice);
    ChestButton->gameObject().SetActive(last && story.HasChestReward);
    CoinsButton->gameObject().SetActive(last && story.HasCoinsReward);
    GemsButton->gameObject().SetActive(last && story.HasGemsReward);
    BoostButton->gameObject().SetActive(last && story.StartsTickBoost);
    _yesText->Text = !last ? "Next" : (story.HasChoice ? "Yes" : "OK");
    CoinsAmount->Text = "+" + TextFormatter::ToString(story.CoinsAmount);
    GemsAmount->Text = "+" + TextFormatter::ToString(story.GemsAmount);
    // Has to come after the SetActive calls above, since it lays out the buttons that are switched
    // on.
    ArrangeAnswers();
}

void UIDialogPanel::ArrangeAnswers() {
    // The answers shown share the row, side by side.
    std::vector<RectTransform*> shown;
    for (const char* name : AnswerNames) {
        GameObject* answer = _answers->FindChild(name);
        if (answer->ActiveSelf()) {
            shown.push_back(answer->GetComponent<RectTransform>());
        }
    }
    const float gap = UIStyle::Gap;
    // The gaps come off first and the rest is shared equally. If Inner were 900 and the gap 20,
    // two answers would each be 440 wide, at X 0 and 460, and a single one would take all 900.
    const float width =
        (Inner - gap * static_cast<float>(shown.size() - 1)) / static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->Local.X = static_cast<float>(i) * (width + gap);
        shown[i]->Local.Width = width;
    }
}

void UIDialogPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal =
        UIPrefabs::ModalPanel(build.PopupLayer, "DialogPanel", Rect{0, 0, CardWidth, CardHeight}, "");
    GameObject& card = modal.Card;
    auto& panel = modal.Root.AddComponent<UIDialogPanel>();
    // The title is created blank and filled by SetStory. It is found by the name its label has
    // under the card, so the two names must stay in step.
    panel.TitleText = card.FindChild("DialogPanelCardTitle")->GetComponent<Label>();
    // No close handler is put on the dim here, unlike in the achievements and daily gifts panels.
    UIPrefabs::CardCloseButton(card, "DialogCloseButton").OnClick.Subscribe([&panel] { panel.ClosePanel(); });

    GameObject& scene = UIPrefabs::Node(card, "DialogScene", Rect{48, SceneTop, Inner, SceneHeight});
    for (int i = 0; i < Backgrounds; ++i) {
        const std::string name = "DialogImage " + std::to_string(i);
        Image& sky =
            UIPrefabs::Panel(scene, name, Rect{0, 0, 0, 0}, Backdrops[i].Sky, 32.0f, Anchor::Stretch);
        // The ground is a child of the sky, so switching the sky on or off in SetDialogImage takes
        // both along.
        UIPrefabs::Panel(sky.gameObject(), name + " Ground", Rect{0, 0, Inner, SceneHeight * 0.3f},
                         Backdrops[i].Ground, 32.0f, Anchor::Bottom);
        panel.DialogImages.push_back(&sky.gameObject());
    }
    // The speaker stands to the right, their name on a plate at the left.
    panel.CharacterImage =
        &UIPrefabs::Picture(scene, "DialogCharacterImage", Rect{-48, -8, 400, 400}, "", Anchor::BottomRight);
    Image& nameplate = UIPrefabs::Panel(scene, "DialogSpeakerPlate", Rect{24, -24, 540, 84},
                                        UIStyle::TitleBand, 42.0f, Anchor::BottomLeft);
    nameplate.Outline = Color::Hex(0xFFFFFF);
    nameplate.OutlineWidth = 4.0f;
    panel.SpeakerName = &UIPrefabs::Text(nameplate.gameObject(), "DialogSpeakerName", Rect{44, 0, 44, 0}, "",
                                         UIStyle::BodySize, UIStyle::WhiteText, Anchor::Stretch);
    panel.SpeakerName->Bold = true;

    panel.DialogText = &UIPrefabs::TextRow(card, "DialogText", Rect{48, TextTop, Inner, TextHeight}, "");
    panel.DialogText->ShrinkToFit = true;

    GameObject& answers = UIPrefabs::Node(card, "DialogAnswers", Rect{48, AnswersTop, Inner, AnswerHeight});
    panel._answers = &answers;
    // All six buttons start at full width on top of one another; ArrangeAnswers gives the visible
    // ones their place and width.
    const Rect slot{0, 0, Inner, AnswerHeight};
    panel.NoDecisionButton = &UIPrefabs::TextButton(
        answers, AnswerNames[0], slot, "No", UIStyle::SecondaryText, Anchor::TopLeft, UIStyle::NumberSize);
    panel.YesDecisionButton = &UIPrefabs::TextButton(answers, AnswerNames[1], slot, "Next", UIStyle::Action,
                                                     Anchor::TopLeft, UIStyle::NumberSize);
    panel._yesText = &MetaPrefabs::ButtonLabel(*panel.YesDecisionButton);
    panel.ChestButton =
        &MetaPrefabs::IconButton(answers, AnswerNames[2], slot, "art/icons/chests", "Chest", UIStyle::Action);
    panel.CoinsButton =
        &MetaPrefabs::IconButton(answers, AnswerNames[3], slot, "art/icons/gold", "", UIStyle::Action);
    panel.CoinsAmount = &MetaPrefabs::ButtonLabel(*panel.CoinsButton);
    panel.GemsButton =
        &MetaPrefabs::IconButton(answers, AnswerNames[4], slot, "art/icons/gems", "", UIStyle::Action);
    panel.GemsAmount = &MetaPrefabs::ButtonLabel(*panel.GemsButton);
    panel.BoostButton =
        &MetaPrefabs::IconButton(answers, AnswerNames[5], slot, "art/icons/skip", "Boost", UIStyle::Action);
    panel.NoDecisionButton->OnClick.Subscribe([&panel] { panel.NextDialog(false); });
    // Taking a reward counts as a yes. A new reward button needs a place in this list, in
    // AnswerNames and in SetDialog, where it must also count towards rewarded.
    for (Button* yes : {panel.YesDecisionButton, panel.ChestButton, panel.CoinsButton, panel.GemsButton,
                        panel.BoostButton}) {
        yes->OnClick.Subscribe([&panel] { panel.NextDialog(true); });
    }
    build.Manager.DialogPanel = &panel;
}
