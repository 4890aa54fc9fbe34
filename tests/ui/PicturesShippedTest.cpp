#include "ui/InterfaceFixture.h"

#include "engine/EmbeddedAssets.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SceneSprite.h"
#include "rewards/IAPStore.h"
#include "ui/rewards/UICardsPanel.h"

#include <functional>
#include <set>
#include <string>

namespace {

class PicturesShippedTest : public InterfaceFixture {};

// A picture name with a typo draws nothing and says nothing: every picture the interface and the
// town name, with the menus filled and a chest's cards dealt, is a file the game ships.
TEST_F(PicturesShippedTest, EveryPictureTheInterfaceAndTheTownNameIsShipped) {
    StartInterface();
    SkipLoading();
    ASSERT_TRUE(Input::TapButton(world(), "CharactersButton"));
    Manager<IAPStore>().AddChests(0);
    ASSERT_TRUE(Input::TapButton(world(), "ChestsButton"));
    ASSERT_TRUE(Input::TapButton(world(), "OpenChestButton 0"));
    Widget<UICardsPanel>("CardsPanel").OpenChest();

    std::set<std::string> pictures;
    std::function<void(const GameObject&)> collect = [&](const GameObject& object) {
        if (const auto* image = object.GetComponent<Image>(); image != nullptr && !image->Sprite.empty()) {
            pictures.insert(image->Sprite);
        }
        if (const auto* sprite = object.GetComponent<SceneSprite>();
            sprite != nullptr && !sprite->Sprite.empty()) {
            pictures.insert(sprite->Sprite);
        }
        for (const GameObject* child : object.Children()) {
            collect(*child);
        }
    };
    for (const std::string& name : world().RootObjectNames()) {
        collect(*world().Find(name));
    }
    const auto& cards = Widget<UICardsPanel>("CardsPanel");
    pictures.insert({cards.GemRewardImage, cards.MoneyRewardImage, cards.BoltRewardImage});
    EXPECT_GT(pictures.size(), 50u);
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(FindEmbeddedAsset(picture + ".svg").has_value()) << picture;
    }
}

} // namespace
