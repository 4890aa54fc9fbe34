#include "app/WatchedStorage.h"
#include "engine/FileStorage.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the browser build relies on: every change that landed is told, nothing else is.
TEST(WatchedStorage, TellsEachChangeThatSucceededAndNothingElse) {
    TempFolder folder;
    int changes = 0;
    std::string problem;
    WatchedStorage storage(std::make_unique<FileStorage>(folder.String()), [&changes] { ++changes; });
    struct Case {
        std::string What;
        std::function<bool()> Act;
        bool Succeeds;
    };
    const std::vector<Case> cases = {
        {"write", [&] { return storage.Write("save.json", "{}"); }, true},
        {"read", [&] { return storage.Read("save.json", 100).has_value(); }, true},
        {"exists", [&] { return storage.Exists("save.json"); }, true},
        {"replace", [&] { return storage.Replace("save.json", "{ }", "backup.json", problem); }, true},
        {"append", [&] { return storage.Append("analytics.log", "{}\n"); }, true},
        {"rename", [&] { return storage.Rename("backup.json", "old.json"); }, true},
        {"rename of a missing file", [&] { return storage.Rename("missing.json", "other.json"); }, false},
        {"delete", [&] { return storage.Delete("old.json"); }, true},
    };
    for (const Case& c : cases) {
        const int before = changes;
        EXPECT_EQ(c.Act(), c.Succeeds) << c.What;
        const bool changing = c.What != "read" && c.What != "exists";
        EXPECT_EQ(changes - before, c.Succeeds && changing ? 1 : 0) << c.What;
    }
    EXPECT_EQ(storage.Folder(), folder.String());
    EXPECT_EQ(storage.Read("save.json", 100), "{ }");
}

class WatchedStorageGameTest : public GameFixture {};

// The game's own save, made when the focus goes (a hidden page), is told, and when it is told
// the save is complete on disk: that is when the browser build copies the folder away.
TEST_F(WatchedStorageGameTest, TheGamesSaveIsToldOnceItIsComplete) {
    std::vector<bool> saveReadable;
    Services::SetStorage(
        std::make_unique<WatchedStorage>(std::make_unique<FileStorage>(saveFolder.String()), [&] {
            saveReadable.push_back(Services::Storage().Read("save.json", 1 << 20).has_value());
        }));
    StartGame();
    RunFrames(10, 0.2f);
    saveReadable.clear();
    session->world().SetApplicationFocus(false);
    ASSERT_FALSE(saveReadable.empty());
    EXPECT_TRUE(saveReadable.back());
}

} // namespace
