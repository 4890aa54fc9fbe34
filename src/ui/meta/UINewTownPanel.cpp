/*
 * Compares the lasting bonus now, after founding now and after founding a level later, and takes
 * the player through a question to the founding itself. DrawFigures rewrites every changing text
 * from UITownsController and UIPlayerController, so both must exist before the panel opens or
 * refreshes. The found button leads to AskToFound, which shows the question; its answers lead to
 * CancelFounding, which returns to the figures, or to Found, which closes the panel and founds the
 * town. The static text helpers also serve the celebration, so both screens word a bonus alike.
 */
#include "ui/meta/UINewTownPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UITownsController.h"
#include "ui/main/UIPlainNumber.h"
#include "ui/meta/MetaPrefabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr float Inner = UIStyle::PanelWidth - 96.0f;
constexpr float ResetTop = 192.0f;
constexpr float ResetHeight = 150.0f;
constexpr float KeptTop = ResetTop + ResetHeight + UIStyle::Gap;
constexpr float KeptHeight = 190.0f;
constexpr float BonusRowHeight = 112.0f;
constexpr float BonusStep = BonusRowHeight + UIStyle::Gap;
constexpr float BonusTop = KeptTop + KeptHeight + UIStyle::Gap;
// Each of the three steps ends in a gap, so the button stands that gap plus 24 below the last row.
// The 168 in CardHeight is the button's height in CreatePrefab and has to change with it.
constexpr float ButtonTop = BonusTop + 3 * BonusStep + 24.0f;
constexpr float CardHeight = ButtonTop + 168.0f + 48.0f;
constexpr float QuestionHeight = 760.0f;
// Enough for the smallest step of the bonus, a level of waiting.
constexpr int MostDecimals = 2;

// A tinted row with a caption at its left and a figure at its right; returns the figure.
Label& BonusRow(GameObject& card, const std::string& name, float top, const std::string& caption,
                Label** captionLabel = nullptr) {
    Image& row =
        UIPrefabs::Panel(card, name + "Row", Rect{48, top, Inner, BonusRowHeight}, UIStyle::RowTint, 24.0f);
    Label& left = UIPrefabs::Text(row.gameObject(), name + "Caption", Rect{32, 0, 560, BonusRowHeight},
                                  caption, UIStyle::BodySize, UIStyle::Text);
    left.Align = TextAlign::Left;
    // Asked for only by the row whose caption changes with the player's level.
    if (captionLabel != nullptr) {
        *captionLabel = &left;
    }
    // Starts at 600, clear of the caption that ends at 32 + 560 = 592, and ends 32 short of the
    // row's right edge: 600 + (Inner - 632) = Inner - 32.
    Label& figure = UIPrefabs::Text(row.gameObject(), name, Rect{600, 0, Inner - 632, BonusRowHeight}, "",
                                    UIStyle::NumberSize, UIStyle::Text);
    figure.Align = TextAlign::Right;
    figure.Bold = true;
    return figure;
}

// Short figures for the top bar and the sentences: fewer decimals past x10 and x100.
int ShortDecimals(double bonus) {
    // The limits apply to the multiplier, not the bonus: a bonus of 8.5 is x9.5 and takes 2
    // decimals, 9 is x10 and takes 1, 99 is x100 and takes none.
    const double multiplier = 1.0 + bonus;
    return multiplier < 10.0 ? 2 : (multiplier < 100.0 ? 1 : 0);
}

// What a town with the bonus that `figure` reads has.
std::string EffectOf(const std::string& figure) {
    // Takes the finished text rather than the number, so the question can repeat a row's figure
    // digit for digit.
    return figure + " gold and " + figure + " building speed, for good.";
}

} // namespace

std::string UINewTownPanel::BonusEffect(double bonus) {
    return EffectOf(BonusText(bonus));
}

std::string UINewTownPanel::BonusText(double bonus) {
    // Rounds by scaling: a bonus of 11.34 takes 1 decimal, so 12.34 * 10 = 123.4 rounds to 123 and
    // comes back as 12.3.
    const double steps = std::pow(10.0, ShortDecimals(bonus));
    return "\u00D7" + UIPlainNumber::Format(std::round((1.0 + bonus) * steps) / steps);
}

std::string UINewTownPanel::BonusText(double bonus, int decimals) {
    std::array<char, 64> text{};
    // Keeps trailing zeros, unlike a rounded number, so two figures drawn with the same decimals
    // can be compared as text. A longer result is cut to fit the buffer.
    std::snprintf(text.data(), text.size(), "%.*f", decimals, 1.0 + bonus);
    return "\u00D7" + std::string(text.data());
}

void UINewTownPanel::OpenPanel() {
    if (!CanOpen()) {
        return;
    }
    // A question left showing would cover the figures, so the panel starts without it.
    Confirmation->SetActive(false);
    DrawFigures();
    MetaPrefabs::OpenModal(*this);
}

void UINewTownPanel::ClosePanel() {
    Confirmation->SetActive(false);
    MetaPrefabs::CloseModal(*this);
}

void UINewTownPanel::RefreshObject() {
    DrawFigures();
}

void UINewTownPanel::DrawFigures() {
    const UITownsController& towns = *UITownsController::Instance;
    BonusNowText->Text = BonusText(towns.TownBonus());
    // A level of waiting adds a few hundredths: the two rows take the decimals that show them.
    const double now = towns.BonusIfFoundedNow();
    const double later = towns.BonusIfFoundedAtNextLevel();
    int decimals = ShortDecimals(now);
    // Adds decimals until the two texts differ. Bonuses of 14.0 and 14.03 start at 1 decimal,
    // where both read ×15.0, and stop at 2 with ×15.00 and ×15.03. Equal bonuses never differ, so
    // MostDecimals ends the loop. Below x10 the figures already have 2 decimals and it does not
    // run.
    while (decimals < MostDecimals && BonusText(now, decimals) == BonusText(later, decimals)) {
        ++decimals;
    }
    BonusFoundedNowText->Text = BonusText(now, decimals);
    BonusAtNextLevelText->Text = BonusText(later, decimals);
    const int level = UIPlayerController::Instance->GetLevel();
    // At the highest level there is no next one, so the caption stays at that level.
    NextLevelCaption->Text =
        "Found at level " + std::to_string(std::min(level + 1, UIPlayerController::Instance->GetMaxLevel()));
    FoundButton->Interactable = towns.CanFoundNewTown();
    // The level comes first: until a town is offered, the player reads when it unlocks rather than
    // that there is no bonus.
    if (!towns.IsNewTownOffered()) {
        FoundButtonLabel->Text = "Unlocks at level " + std::to_string(towns.NewTownLevel());
    } else if (!towns.CanFoundNewTown()) {
        FoundButtonLabel->Text = "No bonus to gain yet";
    } else {
        FoundButtonLabel->Text = "FOUND A NEW TOWN";
    }
    // Reads the "Found now" row back, so it must come after that row is written; the question and
    // the row then always agree.
    ConfirmationText->Text =
        "Your buildings, gold, level and upgrades start over now. The new town then has " +
        EffectOf(BonusFoundedNowText->Text);
}

void UINewTownPanel::AskToFound() {
    // Checked again at the tap, as the button shows the state of the last drawing. The redraw puts
    // the current bonus into the question.
    if (UITownsController::Instance->CanFoundNewTown()) {
        DrawFigures();
        Confirmation->SetActive(true);
    }
}

void UINewTownPanel::CancelFounding() {
    Confirmation->SetActive(false);
}

void UINewTownPanel::Found() {
    // Closed first: the celebration the founding raises takes the register.
    ClosePanel();
    // Nothing is passed on to the celebration: it gets the new bonus from the controller's
    // OnNewTownFounded event.
    UITownsController::Instance->FoundNewTown();
}

UINewTownPanel& UINewTownPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "NewTownPanel", Rect{0, 0, UIStyle::PanelWidth, CardHeight}, "A new town");
    GameObject& card = modal.Card;
    auto& panel = modal.Root.AddComponent<UINewTownPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    UIPrefabs::CardCloseButton(card, "NewTownPanelClose").OnClick.Subscribe([&panel] { panel.ClosePanel(); });

    UIPrefabs::TextRow(card, "NewTownResetText", Rect{48, ResetTop, Inner, ResetHeight},
                       "Starts over: your buildings, gold, level and upgrades.");
    UIPrefabs::TextRow(
        card, "NewTownKeptText", Rect{48, KeptTop, Inner, KeptHeight},
        "You keep: gems, bolts, tickets, heroes, friends, boats, chests, cards, goals and daily "
        "gifts.");
    panel.BonusNowText = &BonusRow(card, "NewTownBonusNow", BonusTop, "Gold and build speed now");
    panel.BonusFoundedNowText = &BonusRow(card, "NewTownBonusFoundedNow", BonusTop + BonusStep, "Found now");
    // The caption starts empty because DrawFigures writes it with the level, before the panel is
    // shown.
    panel.BonusAtNextLevelText =
        &BonusRow(card, "NewTownBonusAtNextLevel", BonusTop + 2 * BonusStep, "", &panel.NextLevelCaption);

    panel.FoundButton = &UIPrefabs::TextButton(card, "NewTownFoundButton", Rect{48, ButtonTop, Inner, 168},
                                               "", UIStyle::Action, Anchor::TopLeft, UIStyle::NumberSize);
    panel.FoundButton->OnClick.Subscribe([&panel] { panel.AskToFound(); });
    panel.FoundButtonLabel = &MetaPrefabs::ButtonLabel(*panel.FoundButton);

    // The question covers the panel, its own dimming taking the taps that miss it.
    const UIPrefabs::Modal question = UIPrefabs::ModalPanel(
        modal.Root, "NewTownConfirm", Rect{0, 0, UIStyle::PanelWidth, QuestionHeight}, "Found a new town?");
    // A child of the panel's root, so it is hidden along with the panel; its own active flag
    // decides whether the question shows over the figures.
    panel.Confirmation = &question.Root;
    panel.ConfirmationText =
        &UIPrefabs::TextRow(question.Card, "NewTownConfirmText", Rect{48, 200, Inner, 300}, "");
    const UIPrefabs::Answers answers = UIPrefabs::AnswerButtons(question.Card, 548, "NewTownConfirmCancel",
                                                                "Not yet", "NewTownConfirmButton", "Found");
    // The back key answers "not yet".
    answers.No.ClosesPanel = true;
    answers.No.OnClick.Subscribe([&panel] { panel.CancelFounding(); });
    answers.Yes.OnClick.Subscribe([&panel] { panel.Found(); });
    return panel;
}
