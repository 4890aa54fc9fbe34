#include "ui/InterfaceFixture.h"

#include "engine/widgets/Label.h"

namespace {

class SaveNoticeTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    // Losing focus saves and waits for the write; back in the game the interface refreshes.
    void SaveByLosingFocus() {
        world().SetApplicationFocus(false);
        world().SetApplicationFocus(true);
        RunFrames(2, 0.2f);
    }
};

TEST_F(SaveNoticeTest, AFailedSaveIsShownWithTheFolderAndTheReasonUntilDismissed) {
    SaveByLosingFocus();
    EXPECT_FALSE(Shown("SaveNotice"));

    storage->FailWrites = true;
    SaveByLosingFocus();
    ASSERT_TRUE(Shown("SaveNotice"));
    const std::string& text = Widget<Label>("SaveNoticeText").Text;
    EXPECT_NE(text.find(saveFolder.String()), std::string::npos) << text;
    EXPECT_NE(text.find("no space left on the test's device"), std::string::npos) << text;
    // A tap on the card's button, as the player would.
    EXPECT_TRUE(Input::TapButton(world(), "SaveNoticeButton"));
    RunFrames(1, 0.2f);
    EXPECT_FALSE(Shown("SaveNotice"));

    // The same broken folder does not bring it back at every save...
    SaveByLosingFocus();
    EXPECT_FALSE(Shown("SaveNotice"));
    // ...but a new failure after saving worked again does.
    storage->FailWrites = false;
    SaveByLosingFocus();
    EXPECT_FALSE(Shown("SaveNotice"));
    storage->FailWrites = true;
    SaveByLosingFocus();
    EXPECT_TRUE(Shown("SaveNotice"));
}

} // namespace
