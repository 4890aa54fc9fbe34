/*
 * Prepares the installed services and starts the session of a run. Storage goes in first, because
 * the settings and the date of an existing save are both read through it. That date helps to
 * choose the moment at which a simulated clock is installed. The scripted player joins a session
 * that has already started and works on its managers.
 */
#include "app/RunSetup.h"

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "core/EconomyManager.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/GameObject.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "engine/SystemClock.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"
#include "persistence/SaveFileFormat.h"
#include "persistence/SaveFileStore.h"

#include <algorithm>
#include <iostream>
#include <random>

namespace RunSetup {

FakeClock& InstallSimulatedClock(DateTime start) {
    auto clock = std::make_unique<FakeClock>(FakeClock::InDeviceZone(start));
    // Taken before the move, after which `clock` no longer holds the object.
    FakeClock& installed = *clock;
    Services::SetClock(std::move(clock));
    return installed;
}

std::optional<DateTime> SavedDate() {
    for (const char* name : {SaveFileStore::SaveName, SaveFileStore::BackupName}) {
        const auto text = Services::Storage().Read(name, SaveFileFormat::MaxBytes);
        std::string error;
        // A missing file and one that fails to parse are treated alike: the loop goes on to the
        // backup, and the parse error is dropped.
        if (const auto file = text ? SaveFileFormat::Read(*text, name, error) : std::nullopt) {
            return DateTime(file->savedDate);
        }
    }
    return std::nullopt;
}

DateTime HeadlessStart(double seconds, std::optional<DateTime> savedDate) {
    const DateTime now = SystemClock().Now();
    const DateTime start = now.AddSeconds(-seconds);
    // With now at 12:00 and a run of 3600 seconds, `start` is 11:00. A save from 10:00 gives
    // 11:00, one from 11:30 gives 11:30 (the run then ends at 12:30), and one dated 13:00 gives
    // 12:00.
    if (!savedDate || *savedDate <= start) {
        return start;
    }
    return std::min(*savedDate, now);
}

void InstallStorageAndRandom(const CommandLineOptions& options) {
    Services::SetStorage(std::make_unique<FileStorage>(
        options.SaveFolder.empty() ? FileStorage::DefaultFolder() : options.SaveFolder));
    Services::SetRandom(std::make_unique<SeededRandom>(options.Seed.value_or(std::random_device{}())));
    // Has to follow SetStorage, since the settings are read from the folder installed there.
    ReadSettings();
}

void ReadSettings() {
    constexpr std::size_t MaxSettingsBytes = 64 * 1024;
    std::vector<std::string> errors;
    if (const auto content = Services::Storage().Read(GameSettings::FileName, MaxSettingsBytes)) {
        Services::Settings().ReadFile(*content, errors);
    }
    Services::FrameRate().Load(Services::Storage(), errors);
    // Problems from both reads are only logged as warnings, so a bad settings file does not stop
    // the start.
    for (const std::string& error : errors) {
        Services::Logger().Warning("settings: " + error);
    }
}

GameOptions SessionOptions(const CommandLineOptions& options, bool withInterface) {
    GameOptions gameOptions;
    gameOptions.DataFolder = options.DataFolder;
    gameOptions.AlwaysNewGame = options.NewGame;
    gameOptions.TestMode = options.TestMode;
    gameOptions.WithInterface = withInterface;
    return gameOptions;
}

bool StartSession(GameSession& session) {
    if (session.Start()) {
        return true;
    }
    for (const auto& error : session.ContentErrors()) {
        std::cerr << error << "\n";
    }
    std::cerr << "the catalogue has " << session.ContentErrors().size()
              << " error(s); the game cannot start\n";
    return false;
}

AutoPlayer& AttachAutoPlayer(GameSession& session, std::ostream* log) {
    auto& autoPlayer = session.world().CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>();
    autoPlayer.Init(session.Managers(), session.HasInterface(), log);
    return autoPlayer;
}

} // namespace RunSetup
