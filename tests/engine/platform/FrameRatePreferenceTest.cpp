/*
 * Checks how the frame rate choice is read from its file and written back. Each test puts a file
 * into a temporary folder and lets FrameRatePreference work on it through a FileStorage. Load
 * reports faults by adding to a list of errors and falls back to the platform's default, while
 * Choose returns whether the rate was accepted.
 */
#include "engine/platform/FrameRatePreference.h"
#include "engine/FileStorage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct StoredCase {
    const char* name;
    // Nothing written when null.
    const char* file;
    int expected;
    bool reported;
};

TEST(FrameRatePreferenceTest, TheStoredChoiceIsReadAndAnythingElseKeepsThePlatformsDefault) {
    // Asked of the code instead of written as a number, so the table holds whichever rate the
    // platform defaults to.
    const int fallback = FrameRatePreference::PlatformDefault();
    // A missing file or a missing key is no error, but a value that cannot be used is: 45 is not
    // an offered rate, and the text "30" is not converted to a number.
    const StoredCase cases[] = {
        {"no file", nullptr, fallback, false},
        {"battery", R"({"frameRate": 30})", 30, false},
        {"smooth", R"({"frameRate": 60})", 60, false},
        {"another key only", R"({"other": true})", fallback, false},
        {"a rate not offered", R"({"frameRate": 45})", fallback, true},
        {"a text", R"({"frameRate": "30"})", fallback, true},
        {"damaged", R"({"frameRate": 3)", fallback, true},
        {"not an object", "[30]", fallback, true},
    };
    for (const StoredCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new folder for each case keeps one case's file from being read by the next.
        TempFolder folder;
        if (test.file != nullptr) {
            folder.Write(FrameRatePreference::FileName, test.file);
        }
        FileStorage storage(folder.String());
        FrameRatePreference preference;
        std::vector<std::string> errors;
        preference.Load(storage, errors);
        EXPECT_EQ(preference.FramesPerSecond(), test.expected);
        EXPECT_EQ(!errors.empty(), test.reported);
    }
}

TEST(FrameRatePreferenceTest, AChoiceIsRememberedForTheNextStartKeepingTheFilesOtherKeys) {
    TempFolder folder;
    folder.Write(FrameRatePreference::FileName, R"({"frameRate": 60, "later": "kept"})");
    FileStorage storage(folder.String());
    FrameRatePreference preference;
    std::vector<std::string> errors;
    preference.Load(storage, errors);
    ASSERT_TRUE(preference.Choose(FrameRatePreference::Battery, storage));
    EXPECT_FALSE(preference.Choose(24, storage)) << "only the two rates the menu offers";
    EXPECT_EQ(preference.FramesPerSecond(), FrameRatePreference::Battery);

    // A second object has only the file to learn the choice from, so this shows that Choose wrote
    // it.
    FrameRatePreference nextStart;
    nextStart.Load(storage, errors);
    EXPECT_EQ(nextStart.FramesPerSecond(), FrameRatePreference::Battery);
    EXPECT_NE(folder.Read(FrameRatePreference::FileName).find("\"later\": \"kept\""), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

} // namespace
