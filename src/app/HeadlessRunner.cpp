#include "app/HeadlessRunner.h"

#include "app/GameSession.h"
#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/FakeClock.h"
#include "generators/Generator.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"

#include <cmath>

void HeadlessRunner::Run(double seconds) {
    const auto frames = static_cast<long long>(std::llround(seconds / FrameSeconds));
    World& world = _session.world();
    for (long long frame = 0; frame < frames; ++frame) {
        _clock.Advance(FrameSeconds);
        world.Step(FrameSeconds);
    }
    world.SetApplicationFocus(false);
}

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
        if (data.CurrentTier > 0) {
            ++built;
            out << "  " << data.Name << ": level " << data.CurrentLevel << ", tier " << data.CurrentTier
                << "\n";
        }
    }
    out << built << " of " << generators.Generators().size() << " generators built\n";
}
