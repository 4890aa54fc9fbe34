/*
 * Deals reward cards in pairs onto a row of four card views. ShowRewards fills the first two and,
 * after a win, the last two as well; otherwise the video button fills them later. Both paths go
 * through RollPair, which asks the rewards controller for cards, and SetCard, which finds a
 * picture by the card's id. The picture tables are filled once in CreatePrefab, so the heroes
 * controller must exist before the view is built.
 */
#include "ui/heroes/UIHeroRewards.h"

#include "core/Resources.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIRewardsController.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"
#include "ui/heroes/HeroesLook.h"
#include "ui/heroes/UIHeroesPanel.h"
#include "ui/heroes/UIRewardCard.h"

// Each call deals new cards, so this is not a way to redraw the view. All four cards are hidden
// first, or the last two could still show an earlier adventure's rewards after a loss.
void UIHeroRewards::ShowRewards(bool all) {
    for (UIRewardCard* card : RewardCards) {
        card->HideReward();
    }
    RollPair(0);
    if (all) {
        RollPair(2);
        RewardText->Text = "YOU GET 4 AWARDS:";
        VideoButton->gameObject().SetActive(false);
    } else {
        VideoButton->gameObject().SetActive(true);
        // WatchRewardsVideo leaves the button disabled, so it has to be enabled again for each new
        // showing.
        VideoButton->Interactable = true;
        RewardText->Text = "YOU GET 2 AWARDS:";
    }
}

void UIHeroRewards::WatchRewardsVideo() {
    // The button's state doubles as the mark that the extra pair was taken: a second call deals
    // nothing until ShowRewards enables it again.
    if (!VideoButton->Interactable) {
        return;
    }
    UIVideosController::Instance->WatchRewardedVideo(0, VideoRewardType::ExtraHeroRewards);
    VideoButton->Interactable = false;
    RollPair(2);
}

void UIHeroRewards::ClaimReward() {
    VideoButton->gameObject().SetActive(false);
    HeroesPanel->OpenTeamSetup();
}

// Starting at 2, two cards land on views 2 and 3; a third would need view 4, so the loop stops
// there.
void UIHeroRewards::RollPair(std::size_t first) {
    const auto cards = UIRewardsController::Instance->DealAdventureCards();
    for (std::size_t i = 0; i < cards.size() && first + i < RewardCards.size(); ++i) {
        SetCard(*RewardCards[first + i], cards[i]);
    }
}

// The card's id is a hero id or a resource number depending on its type, and each has its own
// picture table. An empty card, another type or an id outside the table is logged and leaves the
// view as it was.
void UIHeroRewards::SetCard(UIRewardCard& view, const std::optional<RewardCard>& card) {
    const auto within = [](const std::vector<Picture>& pictures, int id) {
        return id >= 0 && static_cast<std::size_t>(id) < pictures.size();
    };
    if (card && card->RewardType == CardRewardType::HeroUpgrade && within(HeroRewardImage, card->ID)) {
        const HeroData* hero = UIHeroesController::Instance->GetHeroData(card->ID);
        view.SetReward(HeroRewardImage[static_cast<std::size_t>(card->ID)], card->RewardAmount,
                       hero != nullptr ? hero->Name : std::string());
    } else if (card && card->RewardType == CardRewardType::Resource &&
               within(ResourceRewardImage, card->ID)) {
        view.SetReward(ResourceRewardImage[static_cast<std::size_t>(card->ID)], card->RewardAmount,
                       HeroesLook::ResourceName(card->ID));
    } else {
        // The reward itself has been given all the same.
        Services::Logger().Error("Got unsupported reward!");
    }
}

UIHeroRewards& UIHeroRewards::CreatePrefab(GameObject& adventureRoot, UIHeroesPanel& heroesPanel, float top) {
    GameObject& root = UIPrefabs::Node(adventureRoot, "HeroRewardsPanel", Rect{0, top, 1080, 1152 - top});
    root.SetActive(false);
    auto& rewards = root.AddComponent<UIHeroRewards>();
    rewards.HeroesPanel = &heroesPanel;
    rewards.RewardText = &UIPrefabs::Text(root, "HeroRewardText", Rect{40, 0, 1000, 80}, "",
                                          UIStyle::TitleSize, UIStyle::Text);
    rewards.RewardText->Bold = true;
    constexpr float gap = 16.0f;
    constexpr float cardStep = UIRewardCard::Width + gap;
    // Four steps count one gap too many, so one is added back before centring. With cards 240
    // wide, the step is 256 and left is (1080 - 1024 + 16) / 2 = 36.
    const float left = (1080.0f - 4 * cardStep + gap) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        rewards.RewardCards.push_back(&UIRewardCard::CreatePrefab(
            root, "HeroRewardCard" + std::to_string(i), left + cardStep * static_cast<float>(i), 104));
    }
    rewards.VideoButton = &UIPrefabs::TextButton(root, "HeroRewardsVideoButton", Rect{0, 460, 600, 144},
                                                 "2 MORE CARDS", UIStyle::Gems, Anchor::Top);
    // The caption makes room for the video icon on its left.
    rewards.VideoButton->gameObject()
        .FindChild("HeroRewardsVideoButtonLabel")
        ->GetComponent<RectTransform>()
        ->Local.X = 132.0f;
    UIPrefabs::Picture(rewards.VideoButton->gameObject(), "HeroRewardsVideoIcon", Rect{28, 24, 96, 96},
                       "art/icons/video");
    rewards.VideoButton->OnClick.Subscribe([&rewards] { rewards.WatchRewardsVideo(); });
    rewards.VideoButton->gameObject().SetActive(false);

    // Pictures are added in order of resource number, so SetCard can use the number as the index.
    for (int resource = 0; resource < ResourceKindCount; ++resource) {
        rewards.ResourceRewardImage.push_back(UIPrefabs::ResourcePicture(resource));
    }
    for (const HeroData& hero : UIHeroesController::Instance->GetHeroesData()) {
        if (hero.ID >= 0) {
            // Ids may come in any order and leave gaps, so the table grows to fit: ids 0 and 3
            // give four entries, with 1 and 2 left at their default.
            if (static_cast<std::size_t>(hero.ID) >= rewards.HeroRewardImage.size()) {
                rewards.HeroRewardImage.resize(static_cast<std::size_t>(hero.ID) + 1);
            }
            rewards.HeroRewardImage[static_cast<std::size_t>(hero.ID)] = hero.HeroImage;
        }
    }
    return rewards;
}
