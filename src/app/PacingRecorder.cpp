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

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Enough digits for a day count in seconds with its fractions, and for any amount.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// A field as CSV wants it: quoted, with its quotes doubled, when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view text) {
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

} // namespace

bool PacingRecorder::Open(const std::string& folder, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create the stats folder " + folder + ": " + failure.message();
        return false;
    }
    const std::filesystem::path path(folder);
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

void PacingRecorder::Close() {
    _events.close();
    _series.close();
}

void PacingRecorder::StartClock(const IClock& clock) {
    _clock = &clock;
    _startSeconds = clock.Now().ToUnixSeconds();
}

double PacingRecorder::Seconds() const {
    return _clock == nullptr ? 0.0 : _clock->Now().ToUnixSeconds() - _startSeconds;
}

void PacingRecorder::Attach(GameSession& session, int sessionIndex) {
    _session = &session;
    _sessionIndex = sessionIndex;
    auto& generators = session.Manager<GeneratorsManager>();
    auto& player = session.Manager<PlayerManager>();
    _tiers.resize(generators.Generators().size(), 0);
    // What start-up granted for the time away shows at the session's start.
    NoteGeneratorChanges();
    NoteHeroes();
    generators.OnLevelUp.Subscribe([this, &generators](int id) {
        // Finishing a construction raises the same event at level 0: that one is "built".
        if (generators.GetTier(id) > 0) {
            Event("level_bought", generators.GetName(id), generators.GetLevel(id) + 1);
        }
    });
    generators.OnUnlocked.Subscribe([this, &generators, &player](int id) {
        Event("unlocked", generators.GetName(id), player.GetLevel());
    });
    player.OnLeveledUp.Subscribe([this](int level) { Event("player_level", "", level); });
    session.Manager<EconomyManager>().OnResourceAdded.Subscribe(
        [this](EconomyManager&, const AddResourceEvent& added) {
            if (added.ResourceIndex == Gems && added.Amount > 0.0) {
                Event("gems_earned", _gemSource, added.Amount);
            }
        });
    session.Manager<HeroesManager>().OnHeroUnlocked.Subscribe([this] { NoteHeroes(); });
}

void PacingRecorder::Detach() {
    _session = nullptr;
}

void PacingRecorder::Event(std::string_view kind, std::string_view subject, double value) {
    if (!_events.is_open()) {
        return;
    }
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
        for (int tier = _tiers[i] + 1; tier <= data.CurrentTier; ++tier) {
            Event(tier == 1 ? "built" : "tier", data.Name, tier);
        }
        _tiers[i] = std::max(_tiers[i], data.CurrentTier);
    }
}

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

void PacingRecorder::Sample() {
    if (_session == nullptr || !_series.is_open()) {
        return;
    }
    auto& generators = _session->Manager<GeneratorsManager>();
    auto& economy = _session->Manager<EconomyManager>();
    int built = 0;
    int tiers = 0;
    for (const Generator* generator : generators.Generators()) {
        built += generator->Data().CurrentTier > 0 ? 1 : 0;
        tiers += generator->Data().CurrentTier;
    }
    int heroes = 0;
    for (const HeroData& hero : _session->Manager<HeroesManager>().GetHeroesData()) {
        heroes += hero.Unlocked ? 1 : 0;
    }
    _series << Number(Seconds()) << ',' << _session->Manager<PlayerManager>().GetLevel() << ','
            << Number(economy.Resource(Gold)) << ','
            << Number(generators.ResourcePerSecondFromRunningGenerators(Gold)) << ','
            << Number(economy.Resource(Gems)) << ',' << Number(economy.Resource(Bolt)) << ',' << built << ','
            << tiers << ',' << heroes << ','
            << _session->Manager<AdventuresManager>().CurrentAdventureID() - 1 << ',' << _sessionIndex << ','
            << _session->Manager<HeroTeamManager>().TeamLevel(0) << '\n';
}
