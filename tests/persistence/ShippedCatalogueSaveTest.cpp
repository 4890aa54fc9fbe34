/*
 * Loads the embedded catalogue into an empty one, changes its live state, saves it, and loads the
 * save into a second catalogue filled from the same embedded data. Both sides must load the
 * catalogue before a manager is made for them, so any difference found at the end comes from the
 * save and not from the setup.
 */
#include "core/CatalogueLoader.h"
#include "core/Resources.h"
#include "persistence/LiveStateMatcher.h"
#include "persistence/SaveTestFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>

namespace {

using ShippedCatalogueSaveTest = SaveTest;

// The catalogue the game ships with, played a little, saved and loaded into a second copy of it.
TEST_F(ShippedCatalogueSaveTest, PlayedGameLoadsBackIntoIdenticalRecords) {
    auto played = std::make_unique<TestCatalogue>(TestCatalogue::Empty{});
    const CatalogueLoadResult result =
        CatalogueLoader::LoadEmbedded(played->Data, played->Stories, played->Heroes);
    ASSERT_TRUE(result.Ok) << "the shipped catalogue does not load: "
                           << (result.Errors.empty() ? "" : result.Errors.front());
    auto manager = MakeManager(*played);
    manager->StartNewGame(false, false);
    played->Scramble(11);
    played->Data.EconomyData.Resources[Gold] = 1.5e300;
    ASSERT_TRUE(SaveNow(*manager, Start));

    auto loaded = std::make_unique<TestCatalogue>(TestCatalogue::Empty{});
    ASSERT_TRUE(CatalogueLoader::LoadEmbedded(loaded->Data, loaded->Stories, loaded->Heroes).Ok);
    auto loader = MakeManager(*loaded);
    ASSERT_TRUE(loader->LoadGame());
    ExpectSameLiveState(*played, *loaded);
    // Comparing bits lets no rounding through, and 1.5e300 lies far beyond the range of a float,
    // so an amount narrowed on its way would fail here.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded->Data.EconomyData.Resources[Gold]),
              std::bit_cast<std::uint64_t>(1.5e300));
}

} // namespace
