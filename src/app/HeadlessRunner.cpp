/*
 * Drives a started session through fixed frames on a fake clock, then reports the state reached as
 * text. Run is StepFor followed by the loss of focus, while callers that need to go on playing use
 * StepFor alone. The summary reads its figures from the managers at the moment it is called, so it
 * belongs after the frames.
 */
#include "app/HeadlessRunner.h"

#include "app/AutoPlayer.h"
#include "app/GameSession.h"
#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/FakeClock.h"
#include "generators/Generator.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "heroes/CharactersManager.h"
#include "heroes/QuestsManager.h"
#include "meta/AchivementsManager.h"
#include "meta/TownsManager.h"
#include "rewards/IAPStore.h"

#include <cmath>

void HeadlessRunner::Run(double seconds) {
    StepFor(seconds);
    _session.world().SetApplicationFocus(false);
}

void HeadlessRunner::StepFor(double seconds) {
    // Rounding matters because FrameSeconds is a float slightly above 1/30: 60 seconds divide to
    // just under 1800, which truncation would turn into 1799 frames. Less than half a frame gives
    // none, and a negative length skips the loop. The count is 64 bits wide since ten years of
    // game time are about 9.46 billion frames.
    const auto frames = static_cast<long long>(std::llround(seconds / FrameSeconds));
    World& world = _session.world();
    for (long long frame = 0; frame < frames; ++frame) {
        // The clock moves first, so whatever reads it during the step sees a time that already
        // includes this frame.
        _clock.Advance(FrameSeconds);
        world.Step(FrameSeconds);
    }
}

// Manager dereferences what it finds, so this may only be called once start-up has created the
// managers.
void HeadlessRunner::PrintSummary(std::ostream& out) {
    auto& player = _session.Manager<PlayerManager>();
    auto& economy = _session.Manager<EconomyManager>();
    auto& generators = _session.Manager<GeneratorsManager>();
    out << "level " << player.GetLevel() << " (experience " << TextFormatter::ToString(player.GetExperience())
        << " of " << TextFormatter::ToString(player.GetExperienceForLevelUp()) << ")\n";
    out << "gold " << TextFormatter::ToCurrency(economy.Resource(Gold)) << ", gems "
        << TextFormatter::ToString(economy.Resource(Gems)) << ", bolts "
        << TextFormatter::ToString(economy.Resource(Bolt)) << ", tickets "
        << TextFormatter::ToString(economy.Resource(Ticket)) << "\n";
    out << "gold per second "
        << TextFormatter::ToCurrency(generators.ResourcePerSecondFromRunningGenerators(Gold)) << "\n";
    int built = 0;
    for (const Generator* generator : generators.Generators()) {
        const GeneratorData& data = generator->Data();
        // Tier 0 means not built yet: such a generator gets no line of its own but still counts in
        // the total below.
        if (data.CurrentTier > 0) {
            ++built;
            out << "  " << data.Name << ": level " << data.CurrentLevel << ", tier " << data.CurrentTier
                << "\n";
        }
    }
    out << built << " of " << generators.Generators().size() << " generators built\n";
    const auto& towns = _session.Manager<TownsManager>();
    // The bonus is a fraction, so 0.25 is shown as 25 %.
    out << towns.TownsFounded() << " new town(s) founded, lasting bonus +"
        << TextFormatter::ToString(towns.TownBonus() * 100.0) << " %\n";
    PrintCollections(out);
}

void HeadlessRunner::PrintCollections(std::ostream& out) {
    auto& quests = _session.Manager<QuestsManager>();
    auto& characters = _session.Manager<CharactersManager>();
    auto& store = _session.Manager<IAPStore>();
    auto& achivements = _session.Manager<AchivementsManager>();
    int units = 0;
    int onQuest = 0;
    for (const QuestUnitData& unit : quests.QuestUnits()) {
        units += unit.Unlocked ? 1 : 0;
        // A unit counts as on a quest only if it is also unlocked, which keeps this number from
        // exceeding the units ready.
        onQuest += unit.Unlocked && unit.IsOnQuest() ? 1 : 0;
    }
    out << units << " of " << quests.QuestUnits().size() << " quest units ready, " << onQuest
        << " on a quest\n";
    // The characters in town from the start (the mayor) are never won.
    int toWin = 0;
    int won = 0;
    for (const CharacterTypeData& character : characters.Characters()) {
        toWin += character.NeedsUnlocking ? 1 : 0;
        won += character.NeedsUnlocking && character.Unlocked ? 1 : 0;
    }
    out << won << " of " << toWin << " characters won\n";
    out << "chests owned " << store.ChestsAmount(0) << ", " << store.ChestsAmount(1) << ", "
        << store.ChestsAmount(2) << "\n";
    int steps = 0;
    for (int id = 0; id < achivements.AchivementsAmount(); ++id) {
        // Adds up levels rather than counting achievements: levels 2, 0 and 3 make 5 steps. The
        // loop relies on ids running from 0 without gaps.
        steps += achivements.GetAchivement(id)->Level;
    }
    out << steps << " achievement steps collected\n";
    // Looked up directly instead of through Manager, because a run without a scripted player is
    // normal: the pointer is then null and the autoplay lines are left out.
    if (const auto* autoPlayer = _session.world().FindObjectOfType<AutoPlayer>()) {
        out << "autoplay: " << autoPlayer->QuestsCompleted() << " quests completed ("
            << autoPlayer->QuestsSpedUp() << " sped up), " << autoPlayer->ChestsOpened() << " chests opened, "
            << autoPlayer->CharactersUnlocked() << " characters unlocked, "
            << autoPlayer->AchivementsCollected() << " achievements collected, "
            << autoPlayer->DailyRewardsCollected() << " daily rewards collected, "
            << autoPlayer->TimeSkipsBought() << " time skips bought\n";
        out << "autoplay: " << autoPlayer->StoriesFinished() << " stories finished\n";
        out << "autoplay: " << autoPlayer->HeroesUnlocked() << " heroes unlocked, "
            << autoPlayer->TeamPositionsFilled() << " team positions filled\n";
        out << "autoplay: " << autoPlayer->AdventuresWon() << " adventures won, "
            << autoPlayer->AdventuresLost() << " adventures lost, " << autoPlayer->RewardCardsTaken()
            << " reward cards taken\n";
        out << "autoplay: " << autoPlayer->PickupsCollected() << " pick-ups collected, "
            << autoPlayer->VideosWatched() << " rewarded videos watched\n";
    }
}
