/*
 * Records how a game progresses in two CSV files: one row per event in events.csv, and one row of
 * totals in series.csv for each Sample. Open and StartClock come before Attach, which writes rows
 * at once and then subscribes to the session's managers. Tiers, heroes and non-finite amounts
 * already noted are remembered across sessions, so a later Attach adds only what is new. Rows
 * carry the seconds since StartClock and the session's index.
 */
#include "app/PacingRecorder.h"

#include "app/GameSession.h"
#include "core/AddResourceEvent.h"
#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "engine/IClock.h"
#include "generators/Generator.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "heroes/AdventuresManager.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesManager.h"
#include "meta/TownsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>

namespace {

// Enough digits for a day count in seconds with its fractions, and for any amount.
std::string Number(double value) {
    char text[40];
    // Ten significant digits: 86400.5 stays as it is, 1234567890123 becomes 1.23456789e+12, and a
    // ten-year run of 315360000 seconds still has one decimal left. The longest such text is far
    // shorter than the buffer.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// A field as CSV wants it: quoted, with its quotes doubled, when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view text) {
    // For example, say "hi" is written as "say ""hi""", while plain text passes through unchanged.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

// The name of a resource kind in the rows about amounts.
std::string ResourceName(std::size_t resource) {
    // The texts stand in the order of the resource indices. A kind added without a text here would
    // leave a null pointer, from which no string can be built.
    static const char* const names[ResourceKindCount] = {"gold", "gems", "bolts", "tickets"};
    return resource < std::size(names) ? names[resource] : "resource " + std::to_string(resource);
}

} // namespace

bool PacingRecorder::Open(const std::string& folder, std::string& error) {
    std::error_code failure;
    // A folder that already exists is not a failure.
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create the stats folder " + folder + ": " + failure.message();
        return false;
    }
    const std::filesystem::path path(folder);
    // Truncating drops the rows of an earlier run in the same folder, and binary mode keeps line
    // ends the same on every platform.
    _events.open(path / "events.csv", std::ios::binary | std::ios::trunc);
    _series.open(path / "series.csv", std::ios::binary | std::ios::trunc);
    if (!_events || !_series) {
        error = "cannot write events.csv and series.csv in " + folder;
        return false;
    }
    _events << EventsHeader << "\n";
    _series << SeriesHeader << "\n";
    return true;
}

// Once closed, Event and Sample find their file not open and return without writing.
void PacingRecorder::Close() {
    _events.close();
    _series.close();
}

void PacingRecorder::StartClock(const IClock& clock) {
    _clock = &clock;
    _startSeconds = clock.Now().ToUnixSeconds();
}

double PacingRecorder::Seconds() const {
    // Before StartClock the time is 0, so rows written that early would all carry 0.
    return _clock == nullptr ? 0.0 : _clock->Now().ToUnixSeconds() - _startSeconds;
}

void PacingRecorder::Attach(GameSession& session, int sessionIndex) {
    // Both members are set before anything is noted, since the notes read the session and stamp
    // its index on their rows.
    _session = &session;
    _sessionIndex = sessionIndex;
    auto& generators = session.Manager<GeneratorsManager>();
    auto& player = session.Manager<PlayerManager>();
    // Resizing keeps the tiers noted in earlier sessions and adds zeros only for new entries.
    _tiers.resize(generators.Generators().size(), 0);
    // What start-up granted for the time away shows at the session's start.
    NoteGeneratorChanges();
    NoteHeroes();
    // The handlers hold this and references to the session's managers, so the recorder must
    // outlive any event they can still receive.
    generators.OnLevelUp.Subscribe([this, &generators](int id) {
        // Finishing a construction raises the same event at level 0: that one is "built".
        if (generators.GetTier(id) > 0) {
            // One is added to the level, so a generator at level 4 gives a row with 5.
            Event("level_bought", generators.GetName(id), generators.GetLevel(id) + 1);
        }
    });
    generators.OnUnlocked.Subscribe([this, &generators, &player](int id) {
        Event("unlocked", generators.GetName(id), player.GetLevel());
    });
    player.OnLeveledUp.Subscribe([this](int level) { Event("player_level", "", level); });
    session.Manager<EconomyManager>().OnResourceAdded.Subscribe(
        [this](EconomyManager&, const AddResourceEvent& added) {
            // Only gains count, so zero and negative amounts are skipped. The subject is whatever
            // _gemSource holds when the gems arrive.
            if (added.ResourceIndex == Gems && added.Amount > 0.0) {
                Event("gems_earned", _gemSource, added.Amount);
            }
        });
    session.Manager<HeroesManager>().OnHeroUnlocked.Subscribe([this] { NoteHeroes(); });
    session.Manager<TownsManager>().OnNewTownFounded.Subscribe([this](double bonus) {
        // Written before the tiers are reset, so the rows for buildings in the new town follow it.
        Event("new_town", "", bonus);
        // The buildings start over: each is built again, a milestone again.
        std::fill(_tiers.begin(), _tiers.end(), 0);
        NoteGeneratorChanges();
    });
}

void PacingRecorder::Detach() {
    // With no session, Sample and NoteGeneratorChanges return at once. The noted tiers and heroes
    // stay for the next Attach.
    _session = nullptr;
}

void PacingRecorder::Event(std::string_view kind, std::string_view subject, double value) {
    if (!_events.is_open()) {
        return;
    }
    // The columns follow EventsHeader. Only the subject is quoted when needed, so a kind must not
    // contain commas, quotes or line breaks.
    _events << Number(Seconds()) << ',' << _sessionIndex << ',' << kind << ',' << CsvField(subject) << ','
            << Number(value) << '\n';
}

void PacingRecorder::NoteGeneratorChanges() {
    if (_session == nullptr) {
        return;
    }
    const auto& generators = _session->Manager<GeneratorsManager>().Generators();
    for (std::size_t i = 0; i < generators.size() && i < _tiers.size(); ++i) {
        const GeneratorData& data = generators[i]->Data();
        // Writes a row for each tier passed since the last look, even when several came at once:
        // from 0 to 3 gives "built" with 1, then "tier" with 2 and with 3.
        for (int tier = _tiers[i] + 1; tier <= data.CurrentTier; ++tier) {
            Event(tier == 1 ? "built" : "tier", data.Name, tier);
        }
        // The noted tier never falls here, so a milestone is not repeated. Only the founding of a
        // new town clears it.
        _tiers[i] = std::max(_tiers[i], data.CurrentTier);
    }
}

// The unlock event does not say which hero it was, so the whole list is compared with the flags,
// and each hero gets one row. A session must be attached.
void PacingRecorder::NoteHeroes() {
    const auto& heroes = _session->Manager<HeroesManager>().GetHeroesData();
    _heroes.resize(heroes.size(), false);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (heroes[i].Unlocked && !_heroes[i]) {
            _heroes[i] = true;
            Event("hero", heroes[i].Name, heroes[i].CurrentLevel);
        }
    }
}

void PacingRecorder::NoteLargestAmount() {
    // A negative value marks that nothing was noted since the last call, while an amount of 0
    // still gets its row. The reset below starts a new period.
    if (_largestShown >= 0.0) {
        Event("largest_amount", _largestShownName, _largestShown);
    }
    _largestShown = -1.0;
}

void PacingRecorder::NoteShown(double amount, std::string_view what) {
    // NaN is past counting too: it never compares larger, so it is taken as infinite.
    const double shown = std::isnan(amount) ? std::numeric_limits<double>::infinity() : amount;
    // On a tie the earlier name stays, and once an infinite amount is noted nothing replaces it
    // until the reset.
    if (shown > _largestShown) {
        _largestShown = shown;
        _largestShownName = what;
    }
}

void PacingRecorder::CheckFinite(double amount, const std::string& what) {
    // The insert succeeds only the first time, so each name is reported once however many samples
    // find it broken. Finite amounts never enter the set.
    if (!std::isfinite(amount) && _nonFinite.insert(what).second) {
        Event("non_finite", what, amount);
    }
}

// Sample calls this after its check for a session, which the code here relies on. The largest
// amount is sought among four figures only, while the check for non-finite values also covers each
// balance and each generator's prices and rates.
void PacingRecorder::CheckAmounts() {
    auto& generators = _session->Manager<GeneratorsManager>();
    auto& economy = _session->Manager<EconomyManager>();
    const double goldPerSecond = generators.ResourcePerSecondFromRunningGenerators(Gold);
    NoteShown(economy.Resource(Gold), "gold");
    NoteShown(goldPerSecond, "gold_per_second");
    NoteShown(economy.Resource(Gems), "gems");
    NoteShown(economy.Resource(Bolt), "bolts");
    CheckFinite(goldPerSecond, "gold per second");
    for (int resource = 0; resource < ResourceKindCount; ++resource) {
        CheckFinite(economy.Resource(resource),
                    ResourceName(static_cast<std::size_t>(resource)) + " balance");
    }
    for (const Generator* generator : generators.Generators()) {
        const GeneratorData& data = generator->Data();
        for (std::size_t resource = 0; resource < data.BaseUpgradeCosts.size(); ++resource) {
            CheckFinite(data.UpgradeResourceCost(static_cast<int>(resource)),
                        ResourceName(resource) + " price of " + data.Name);
        }
        for (std::size_t resource = 0; resource < data.BaseResourceGeneration.size(); ++resource) {
            CheckFinite(generator->ResourcePerSecond(static_cast<int>(resource)),
                        ResourceName(resource) + " rate of " + data.Name);
        }
    }
}

void PacingRecorder::Sample() {
    if (_session == nullptr || !_series.is_open()) {
        return;
    }
    // Runs before the totals are gathered, so a non-finite amount has its event row as well as its
    // place in the series.
    CheckAmounts();
    auto& generators = _session->Manager<GeneratorsManager>();
    auto& economy = _session->Manager<EconomyManager>();
    int built = 0;
    int tiers = 0;
    for (const Generator* generator : generators.Generators()) {
        built += generator->Data().CurrentTier > 0 ? 1 : 0;
        // Tiers 0, 2 and 3 give 2 built and a tier total of 5.
        tiers += generator->Data().CurrentTier;
    }
    int heroes = 0;
    for (const HeroData& hero : _session->Manager<HeroesManager>().GetHeroesData()) {
        heroes += hero.Unlocked ? 1 : 0;
    }
    // The values must stay in the order of SeriesHeader. The adventure column is the current id
    // less one, so id 4 is written as 3.
    _series << Number(Seconds()) << ',' << _session->Manager<PlayerManager>().GetLevel() << ','
            << Number(economy.Resource(Gold)) << ','
            << Number(generators.ResourcePerSecondFromRunningGenerators(Gold)) << ','
            << Number(economy.Resource(Gems)) << ',' << Number(economy.Resource(Bolt)) << ',' << built << ','
            << tiers << ',' << heroes << ','
            << _session->Manager<AdventuresManager>().CurrentAdventureID() - 1 << ',' << _sessionIndex << ','
            << _session->Manager<HeroTeamManager>().TeamLevel(0) << ','
            << Number(_session->Manager<TownsManager>().TownBonus()) << '\n';
}
