/*
 * Opens a card with sparkles when the towns controller reports a founding, and shows the bonus
 * carried by that event. CreatePrefab builds the card, then wakes and hides it, so Awake can
 * subscribe to OnNewTownFounded with nothing on screen. The event leads through ShowNewTown, which
 * writes the sentence, to OpenPanel, and the button leads to ClosePanel. UITownsController must
 * exist before CreatePrefab runs, or Awake has nothing to subscribe to.
 */
#include "ui/meta/UINewTownCelebration.h"

#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleEffect.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UITownsController.h"
#include "ui/menus/UIAudioManager.h"
#include "ui/meta/MetaPrefabs.h"
#include "ui/meta/UINewTownPanel.h"

void UINewTownCelebration::Awake() {
    if (UITownsController::Instance != nullptr) {
        _foundedToken = UITownsController::Instance->OnNewTownFounded.Subscribe(
            [this](double bonus) { ShowNewTown(bonus); });
        _subscribed = true;
    }
}

void UINewTownCelebration::OnDestroy() {
    // The callback captures this panel, so it has to leave the event before the panel goes. The
    // token counts only after a subscription, and the controller may be gone first, hence both
    // checks.
    if (_subscribed && UITownsController::Instance != nullptr) {
        UITownsController::Instance->OnNewTownFounded.Unsubscribe(_foundedToken);
    }
    _subscribed = false;
    UIObject::OnDestroy();
}

void UINewTownCelebration::ShowNewTown(double bonus) {
    // Written before the card opens, so an earlier bonus never shows. A bonus of 0.5 gives "It has
    // ×1.5 gold and ×1.5 building speed, for good."
    CelebrationText->Text = "Welcome to your new town! It has " + UINewTownPanel::BonusEffect(bonus);
    OpenPanel();
}

void UINewTownCelebration::OpenPanel() {
    // Does not give way to an open panel as UINewTownPanel does with CanOpen: the other panel is
    // hidden first, then this one registers.
    HideOtherPanel();
    gameObject().SetActive(true);
    SetPanel();
    CardAnimator->SetTrigger(Celebrate);
    Sparkles->Play();
    // A second burst as the first falls away.
    Invoke(0.7f, [this] { Sparkles->Play(); });
    if (UIAudioManager::Instance != nullptr) {
        UIAudioManager::Instance->PlayOnce(AudioSources::LevelUp);
    }
}

void UINewTownCelebration::ClosePanel() {
    MetaPrefabs::CloseModal(*this);
}

UINewTownCelebration& UINewTownCelebration::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PopupLayer, "NewTownCelebration", Rect{0, 0, UIStyle::PanelWidth, 1000}, "A NEW TOWN!");
    GameObject& card = modal.Card;
    auto& panel = modal.Root.AddComponent<UINewTownCelebration>();
    panel.CardAnimator = &card.AddComponent<Animator>();
    panel.CardAnimator->AddState({"Rest", AnimatorState::When::Default, "", 0, {}});
    // Celebrate names both the state and its trigger, so SetTrigger in OpenPanel must pass the
    // same constant.
    panel.CardAnimator->AddState(
        {Celebrate,
         AnimatorState::When::Trigger,
         Celebrate,
         0,
         {Motion::Slide(0, 0, 0.3f).From(0, 160), Motion::Fade(1.0f, 0.25f).From(0.0f)}});

    // A pale sky behind the town, so its white sparkles show on the cream card.
    UIPrefabs::Panel(card, "NewTownCelebrationSky", Rect{0, 186, 320, 320}, Color::Hex(0xDFF3FF), 160.0f,
                     Anchor::Top);
    Image& picture = UIPrefabs::Picture(card, "NewTownCelebrationImage", Rect{0, 196, 300, 300},
                                        "art/icons/new_town", Anchor::Top);
    picture.gameObject().AddComponent<Animator>().AddState(
        {"Glow", AnimatorState::When::Default, "", 0, {Motion::Pulse(1.06f, 0.5f)}});
    // Level with the middle of the picture, 196 + 300 / 2 = 346, and of the sky, 186 + 320 / 2 =
    // 346. Move the three together.
    GameObject& burst =
        UIPrefabs::Node(card, "NewTownCelebrationSparkles", Rect{0, 346, 10, 10}, Anchor::Top);
    panel.Sparkles = &burst.AddComponent<ParticleEffect>();
    panel.Sparkles->BurstCount = 60;
    panel.Sparkles->Lifetime = 1.6f;
    panel.Sparkles->Gravity = 500.0f;
    panel.Sparkles->Sprite = Picture("art/scene/sparkle");
    panel.Sparkles->StartSize = 56.0f;

    panel.CelebrationText =
        &UIPrefabs::Text(card, "NewTownCelebrationText", Rect{48, 520, UIStyle::PanelWidth - 96, 200}, "",
                         UIStyle::BodySize, UIStyle::Text);
    panel.CelebrationText->Wrap = true;
    Button& start = UIPrefabs::TextButton(card, "NewTownCelebrationButton", Rect{0, 772, 520, 168},
                                          "LET'S BUILD", UIStyle::Action, Anchor::Top, UIStyle::NumberSize);
    start.ClosesPanel = true;
    start.OnClick.Subscribe([&panel] { panel.ClosePanel(); });

    // Woken now, so it hears of a town founded while it is hidden.
    modal.Root.SetActive(true);
    // Hiding keeps the subscription, which only OnDestroy removes. The label, animator and
    // sparkles are set by now, so the callback finds them ready.
    modal.Root.SetActive(false);
    return panel;
}
