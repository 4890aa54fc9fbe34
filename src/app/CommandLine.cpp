/*
 * Turns the program's arguments into one options record and runs the single mode they select,
 * giving back the exit code. Parsing stops at the first bad argument with a message; options that
 * depend on each other are checked once everything has been read, so their order on the command
 * line does not matter. The content check, the headless run and the scheduled run are carried out
 * here, each installing the services it needs, such as clock, storage and random numbers, before a
 * game session uses them. Exit code 2 means a command line that cannot be used, 1 a run or check
 * that failed.
 */
#include "app/CommandLine.h"

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/PacingRecorder.h"
#include "app/PlaySchedule.h"
#include "app/ProfileRunner.h"
#include "app/RunSetup.h"
#include "app/WindowRunner.h"
#ifdef __EMSCRIPTEN__
#include "app/web/WebRunner.h"
#endif
#include "core/CatalogueLoader.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/MemoryStorage.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "persistence/JsonDateTime.h"
#include "persistence/PersistencyManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

namespace {

// True only when the whole text is one finite number: "12.5" passes, while "12.5s", "nan", "inf"
// and empty text are refused. The value may already have been written when the answer is false, so
// callers must not use it then.
bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
#if defined(__cpp_lib_to_chars)
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
#else
    // Standard libraries without floating-point from_chars (the browser build's).
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        // strtod skips leading blanks, and for empty text it stops where it began, which is also
        // the end. Both would pass the test below, so they are refused here, as from_chars refuses
        // them.
        return false;
    }
    char* parsed = nullptr;
    value = std::strtod(text.c_str(), &parsed);
    return parsed == end && std::isfinite(value);
#endif
}

// from_chars takes no sign or blank for an unsigned number and reports one that is too large, so
// "-1", " 7" and "4294967296" (with 32-bit unsigned) all fail instead of wrapping round. Reaching
// the end of the text rules out trailing characters.
bool ParseUnsigned(const std::string& text, unsigned& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// "540x960": both sides between 90 and 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    unsigned w = 0;
    unsigned h = 0;
    // The missing "x" has to be tested first: npos + 1 wraps to 0, and the second substr would
    // then take the whole text as the height. "540x960" splits at 3 into "540" and "960"; in
    // "5x6x7" the rest "6x7" is no number and fails.
    if (cross == std::string::npos || !ParseUnsigned(text.substr(0, cross), w) ||
        !ParseUnsigned(text.substr(cross + 1), h) || w < 90 || h < 90 || w > 8192 || h > 8192) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Century years count only when divisible by 400: 2000 is a leap year, 2100 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table directly; the caller checks that before it
// asks.
int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// "2026-03-02T09:00", a real date between the years 1970 and 9000 (a run of the longest length
// then still ends before the clock's last year).
bool ParseLocalDateTime(const std::string& text, LocalDateTime& moment) {
    // The length and the four separators are checked first, so the fixed offsets below always lie
    // inside the text. Leading zeros are required: "2026-3-2T9:00" is too short.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') {
        return false;
    }
    unsigned fields[5] = {};
    const std::size_t starts[5] = {0, 5, 8, 11, 14};
    const std::size_t lengths[5] = {4, 2, 2, 2, 2};
    for (int i = 0; i < 5; ++i) {
        const std::string part = text.substr(starts[i], lengths[i]);
        if (!std::isdigit(static_cast<unsigned char>(part.front())) || !ParseUnsigned(part, fields[i])) {
            return false;
        }
    }
    const LocalDateTime parsed{static_cast<int>(fields[0]), static_cast<int>(fields[1]),
                               static_cast<int>(fields[2]), static_cast<int>(fields[3]),
                               static_cast<int>(fields[4])};
    // The order matters: the month is checked before DaysInMonth uses it as an index. 2026-02-29
    // is refused because that February has 28 days, while 2028-02-29 passes. Hours and minutes
    // were read as unsigned numbers, so only their upper ends need a test.
    if (parsed.Year < 1970 || parsed.Year > 9000 || parsed.Month < 1 || parsed.Month > 12 || parsed.Day < 1 ||
        parsed.Day > DaysInMonth(parsed.Year, parsed.Month) || parsed.Hour > 23 || parsed.Minute > 59) {
        return false;
    }
    // Written only once every field has passed, so a refused text leaves the caller's start date
    // as it was.
    moment = parsed;
    return true;
}

// Loads a catalogue only to check it, without starting a session. The providers are local and are
// dropped with the answer. Each problem goes to the error stream, followed by their count; the
// exit code is 0 for valid content and 1 otherwise, so scripts can rely on it.
int CheckContent(const CommandLineOptions& options) {
    Services::Logger().SetEcho(false);
    DataProvider data;
    StoriesDataProvider stories;
    HeroesDataProvider heroes;
    // No folder given means the built-in catalogue is checked. Both branches ask for the same
    // checks, so a folder and the built-in data are held to the same rules.
    const CatalogueLoadResult result =
        options.CheckFolder.empty()
            ? CatalogueLoader::LoadEmbedded(data, stories, heroes, CatalogueLoader::Checks::LoadAndContent)
            : CatalogueLoader::LoadFromFolder(options.CheckFolder, data, stories, heroes,
                                              CatalogueLoader::Checks::LoadAndContent);
    for (const auto& error : result.Errors) {
        std::cerr << error << "\n";
    }
    const std::string where = options.CheckFolder.empty() ? "the built-in catalogue" : options.CheckFolder;
    if (!result.Ok) {
        std::cerr << result.Errors.size() << " content error(s) in " << where << "\n";
        return 1;
    }
    std::cout << "content of " << where << " is valid\n";
    return 0;
}

// "save written 134...": the save's date as its file time, which tells saves apart. Printed
// from the writer's thread in one piece, and flushed, so a kill loses no line already printed;
// it starts on a line of its own even when the frame was halfway through printing one.
void ReportSave(const char* what, DateTime date) {
    const std::string line =
        std::string("\nsave ") + what + " " + std::to_string(JsonDateTime(date).value) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void ReportSaves(PersistencyManager& persistency) {
    // The save lines are written through C's stdout and not through std::cout, so whatever
    // std::cout still holds goes out first to keep the output in order.
    std::cout << std::flush;
    if (const auto loaded = persistency.LoadedSaveDate()) {
        ReportSave("loaded", *loaded);
    } else {
        std::fputs("\nsave loaded none\n", stdout);
        std::fflush(stdout);
    }
    // Set after the "loaded" line, so that line comes before those this hook prints.
    persistency.Writer().SetReportHook([](const SaveReport& report) {
        // Indexed by the numeric value of the save stage, so the names must stay in the order of
        // that enumeration; a stage added there needs a name here.
        static constexpr const char* Names[] = {"writing", "written", "failed"};
        ReportSave(Names[static_cast<int>(report.Stage)], report.Date);
    });
}

// Plays one stretch of game time on a simulated clock and then makes sure of the save. A session
// that does not start, a save that does not finish in time and a last save that failed each give
// exit code 1, even though the run itself was completed.
int RunHeadless(const CommandLineOptions& options) {
    RunSetup::InstallStorageAndRandom(options);
    // A new game passes on no save date, so only the length of the run decides where the clock
    // starts. For a continued game the date counts too, which keeps the game's time from beginning
    // before its own save.
    const auto continued = options.NewGame ? std::nullopt : RunSetup::SavedDate();
    FakeClock& simulatedClock =
        RunSetup::InstallSimulatedClock(RunSetup::HeadlessStart(options.Seconds, continued));
    std::cout << "data folder: " << Services::Storage().Folder() << "\n";

    GameSession session(RunSetup::SessionOptions(options, false));
    if (!RunSetup::StartSession(session)) {
        return 1;
    }
    auto& persistency = session.Manager<PersistencyManager>();
    // The hook goes in before the run begins, so that saves made during the run are reported.
    if (options.ReportSaves) {
        ReportSaves(persistency);
    }
    if (options.Autoplay) {
        RunSetup::AttachAutoPlayer(session, &std::cout);
    }
    std::cout << "running " << options.Seconds << " s of game time headless\n";
    HeadlessRunner runner(session, simulatedClock);
    runner.Run(options.Seconds);
    runner.PrintSummary(std::cout);
    // The final save was waited for when the run lost focus; a slow disk gets a second wait.
    if (!persistency.WaitForSaving()) {
        std::cerr << "quillbrook: the final save did not finish in time\n";
        return 1;
    }
    const auto& last = persistency.LastFinishedSave();
    // Only the last finished save decides: an earlier failure followed by a good save still ends
    // with 0. When no save has finished, there is no report to look at and the run counts as
    // successful.
    if (last && last->Stage == SaveStage::Failed) {
        std::cerr << "quillbrook: the game could not be saved in " << Services::Storage().Folder() << ": "
                  << last->Problem << "\n";
        return 1;
    }
    return 0;
}

PlaySchedule ScheduleOf(const CommandLineOptions& options) {
    // The profile is dereferenced without a test because CheckScheduleOptions has already refused
    // unknown names. Calling this with unchecked options would break that.
    PlaySchedule schedule =
        options.Profile.empty() ? PlaySchedule{} : *PlaySchedule::ForProfile(options.Profile);
    if (options.Profile.empty()) {
        schedule.Name = "custom";
    }
    // Given lengths replace those of a named profile one by one: "--profile casual
    // --session-minutes 10" sets sessions of 600 seconds and keeps the profile's own gap. A custom
    // schedule has both lengths by now.
    if (options.SessionMinutes) {
        schedule.SessionSeconds = *options.SessionMinutes * 60.0;
    }
    if (options.GapMinutes) {
        schedule.GapSeconds = *options.GapMinutes * 60.0;
    }
    // The number of days comes from the options for named profiles too, whatever the profile
    // itself holds.
    schedule.Days = options.Days;
    return schedule;
}

// Days of a schedule, played in a data folder held in memory (a month of autosaves would mostly
// wait for the disk); the last save is written to the save folder when one was given.
int RunProfile(const CommandLineOptions& options) {
    Services::Logger().SetEcho(false);
    FakeClock& simulatedClock = RunSetup::InstallSimulatedClock(DateTime{});
    const LocalDateTime& start = options.Start;
    // The clock is installed with an empty date first, because turning the local start time into a
    // moment is done by the clock itself.
    simulatedClock.Set(
        simulatedClock.FromLocalCalendar(start.Year, start.Month, start.Day, start.Hour, start.Minute, 0));
    auto storage = std::make_unique<MemoryStorage>();
    // The reference is taken before ownership moves to the services. Moving the pointer leaves the
    // object where it is, so the last save can still be read through it after the run.
    MemoryStorage& folder = *storage;
    Services::SetStorage(std::move(storage));
    // With a seed the same sequence of random numbers can be had again; without one it differs
    // from run to run.
    Services::SetRandom(std::make_unique<SeededRandom>(options.Seed.value_or(std::random_device{}())));

    PacingRecorder recorder;
    if (!options.StatsFolder.empty()) {
        std::string error;
        // Opened before anything is played, so a folder that cannot be used ends the run at once
        // and not after days of simulated play.
        if (!recorder.Open(options.StatsFolder, error)) {
            std::cerr << "quillbrook: " << error << "\n";
            return 1;
        }
    }
    const PlaySchedule schedule = ScheduleOf(options);
    char startText[32];
    std::snprintf(startText, sizeof startText, "%04d-%02d-%02d %02d:%02d", start.Year, start.Month, start.Day,
                  start.Hour, start.Minute);
    std::cout << "playing " << schedule.Days << " day(s) as the " << schedule.Name << " player from "
              << startText << " local time: " << schedule.SessionCount() << " session(s) of "
              << schedule.SessionSeconds / 60.0 << " min, " << schedule.GapSeconds / 60.0 << " min apart\n";
    ProfileRunner runner(schedule, RunSetup::SessionOptions(options, false), simulatedClock);
    // Without a stats folder the recorder was never opened, so the runner gets none. The recorder
    // is declared before the runner and therefore outlives it.
    runner.SetRecorder(options.StatsFolder.empty() ? nullptr : &recorder);
    if (!runner.Run(&std::cout)) {
        return 1;
    }
    if (!options.SaveFolder.empty()) {
        const auto save = folder.Read("save.json", static_cast<std::size_t>(-1));
        // A save missing from memory and a failed write to disk end the same way, with exit code
        // 1. The missing save is tested first, since it is dereferenced for the write.
        if (!save || !FileStorage(options.SaveFolder).Write("save.json", *save)) {
            std::cerr << "quillbrook: cannot write the last save into " << options.SaveFolder << "\n";
            return 1;
        }
    }
    return 0;
}

// Zero is allowed for a gap, where sessions follow each other directly, but not for a session. The
// limit is compared in seconds: ten years of 315360000 seconds are 5256000 minutes. The target is
// set only on success, so it stays empty unless a valid length was given.
bool ParseMinutes(const std::string& value, std::optional<double>& target, bool allowZero) {
    double minutes = 0.0;
    if (!ParseNumber(value, minutes) || minutes < 0.0 || (!allowZero && minutes == 0.0) ||
        minutes * 60.0 > CommandLineOptions::MaxSeconds) {
        return false;
    }
    target = minutes;
    return true;
}

// Profile options only make sense together; false with the reason in `error`.
bool CheckScheduleOptions(const CommandLineOptions& options, std::string& error) {
    if (!options.Profile.empty() && !PlaySchedule::ForProfile(options.Profile)) {
        error = "--profile takes active, engaged or casual, not \"" + options.Profile + "\"";
        return false;
    }
    // Days and start date have defaults, so their values cannot show whether the user gave them;
    // the separate flags do. Without a schedule these options would have no effect, hence an error
    // and not silence.
    if (!options.PlaysSchedule() &&
        (options.DaysGiven || options.StartGiven || !options.StatsFolder.empty())) {
        error = "--days, --start and --stats-out need --profile or --session-minutes";
        return false;
    }
    // A named profile brings its own session and gap lengths, so nothing more is required of it.
    // Past this point only a custom schedule is left, which has no lengths to fall back on.
    if (!options.Profile.empty() || !options.PlaysSchedule()) {
        return true;
    }
    if (!options.SessionMinutes || !options.GapMinutes) {
        error = "a custom schedule needs both --session-minutes and --gap-minutes";
        return false;
    }
    return true;
}

} // namespace

// Gives the options, or nothing with the reason in `error`. An option given twice keeps its last
// value. Combining several modes is not an error here; RunCommandLine decides which of them wins.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& arguments,
                                                   std::string& error) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only a following "--" at the very start counts as the next option, so "--seed
        // --headless" reports a missing value and does not swallow "--headless". A value such as
        // "-5" is still taken, and left to the option's own range check.
        const bool hasValue = i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0;
        auto takeValue = [&](std::string& target) {
            if (!hasValue) {
                error = argument + " needs a value";
                return false;
            }
            // Moves the loop's own index forward, so the value is not read again as an argument in
            // the next round.
            target = arguments[++i];
            return true;
        };
        std::string value;
        if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else if (argument == "--check-content") {
            options.CheckContent = true;
            // The folder is optional, so its absence is no error and takeValue is not used: the
            // empty folder then stands for the built-in catalogue.
            if (hasValue) {
                options.CheckFolder = arguments[++i];
            }
        } else if (argument == "--headless") {
            options.Headless = true;
        } else if (argument == "--seconds") {
            if (!takeValue(value)) {
                return std::nullopt;
            }
            // The simulated clock counts frames and moments of time: a longer run would overflow it.
            if (!ParseNumber(value, options.Seconds) || options.Seconds < 0 ||
                options.Seconds > CommandLineOptions::MaxSeconds) {
                error = "--seconds takes a number of seconds from 0 to 315360000 (ten years), not \"" +
                        value + "\"";
                return std::nullopt;
            }
            // Lets other code tell a given length from the default, which according to the usage
            // text differs between modes: 60 seconds headless, 8 for a screenshot.
            options.SecondsGiven = true;
        } else if (argument == "--screenshot") {
            if (!takeValue(options.ScreenshotFile)) {
                return std::nullopt;
            }
        } else if (argument == "--size") {
            if (!takeValue(value)) {
                return std::nullopt;
            }
            if (!ParseSize(value, options.WindowWidth, options.WindowHeight)) {
                error = "--size takes WIDTHxHEIGHT in pixels (90 to 8192 each), not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (argument == "--save-dir") {
            if (!takeValue(options.SaveFolder)) {
                return std::nullopt;
            }
        } else if (argument == "--frame-stats") {
            if (!takeValue(options.FrameStatsFile)) {
                return std::nullopt;
            }
        } else if (argument == "--data") {
            if (!takeValue(options.DataFolder)) {
                return std::nullopt;
            }
        } else if (argument == "--seed") {
            unsigned seed = 0;
            if (!takeValue(value)) {
                return std::nullopt;
            }
            if (!ParseUnsigned(value, seed)) {
                error = "--seed takes a whole number, not \"" + value + "\"";
                return std::nullopt;
            }
            // Kept as an optional value, so that 0 is a seed like any other and not a sign that
            // none was given.
            options.Seed = seed;
        } else if (argument == "--new-game") {
            options.NewGame = true;
        } else if (argument == "--test-mode") {
            options.TestMode = true;
        } else if (argument == "--autoplay") {
            options.Autoplay = true;
        } else if (argument == "--report-saves") {
            options.ReportSaves = true;
        } else if (argument == "--profile") {
            if (!takeValue(options.Profile)) {
                return std::nullopt;
            }
        } else if (argument == "--session-minutes" || argument == "--gap-minutes") {
            const bool session = argument == "--session-minutes";
            if (!takeValue(value)) {
                return std::nullopt;
            }
            if (!ParseMinutes(value, session ? options.SessionMinutes : options.GapMinutes, !session)) {
                error = argument + " takes a number of minutes" + (session ? " above 0" : " of 0 or more") +
                        " (at most ten years), not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (argument == "--days") {
            if (!takeValue(value)) {
                return std::nullopt;
            }
            // Parts of a day are accepted, such as 0.5, but zero is not: a schedule has to play
            // for some time.
            if (!ParseNumber(value, options.Days) || options.Days <= 0.0 ||
                options.Days > CommandLineOptions::MaxDays) {
                error = "--days takes a number of days above 0 (at most 3650), not \"" + value + "\"";
                return std::nullopt;
            }
            options.DaysGiven = true;
        } else if (argument == "--start") {
            if (!takeValue(value)) {
                return std::nullopt;
            }
            if (!ParseLocalDateTime(value, options.Start)) {
                error = "--start takes a local date and time YYYY-MM-DDThh:mm (years 1970 to 9000), not \"" +
                        value + "\"";
                return std::nullopt;
            }
            options.StartGiven = true;
        } else if (argument == "--stats-out") {
            if (!takeValue(options.StatsFolder)) {
                return std::nullopt;
            }
        } else {
            // Stray values end up here too: in "--seed 5 7" the 7 belongs to no option and is
            // reported.
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    if (!CheckScheduleOptions(options, error)) {
        return std::nullopt;
    }
    return options;
}

// Goes to the standard output when help was asked for and to the error stream after a mistake,
// hence the stream parameter. The defaults, limits and profile lengths are plain text here, so a
// change to them elsewhere must be repeated in this text.
void PrintUsage(std::ostream& out) {
    out << "usage: quillbrook [--headless | --screenshot FILE] [options]\n"
           "       quillbrook --profile active|engaged|casual [--days N] [--start DATE] [--stats-out DIR] "
           "[options]\n"
           "       quillbrook --check-content [DATA_DIR]\n"
           "\n"
           "  (no mode)          open the game's window\n"
           "  --headless         run the game loop without a window on a simulated clock, ending at the\n"
           "                     real now (or starting at the date of the save it continues, if later)\n"
           "  --screenshot FILE  draw the game into a PNG after --seconds (default 8), needs no display\n"
           "  --seconds N        game time to run headless, in seconds (default 60, at most ten years)\n"
           "  --size WxH         window or screenshot size in pixels (default 540x960)\n"
           "  --save-dir DIR     folder of the save file (default ~/.local/share/quillbrook)\n"
           "  --frame-stats FILE the window writes each frame's work, draw and present times and\n"
           "                     their summary into FILE when it closes\n"
           "  --data DIR         read the catalogue, pictures and sounds from DIR, not the built-in ones\n"
           "  --new-game         start a new game even when a save exists (the save is kept until the next "
           "save);\n"
           "                     with a profile only its first session, which is a new game anyway\n"
           "  --test-mode        start the new game with test balances and levels\n"
           "  --autoplay         let a scripted player play and report its milestones\n"
           "  --seed N           seed of the random numbers\n"
           "  --report-saves     headless: print when each save starts and ends and which was loaded\n"
           "  --profile NAME     play days headless as a scripted player who comes and goes: active (all\n"
           "                     day), engaged (5 sessions of 10 min a day) or casual (2 of 3 min a day)\n"
           "  --session-minutes M, --gap-minutes M\n"
           "                     a custom schedule, or the profile's lengths changed\n"
           "  --days N           days of the schedule to play (default 1)\n"
           "  --start DATE       local date and time of the first session, YYYY-MM-DDThh:mm\n"
           "                     (default 2026-03-02T09:00)\n"
           "  --stats-out DIR    write events.csv and series.csv of the profile run into DIR\n"
           "  --check-content    check a catalogue (DATA_DIR/catalogue, or the built-in one) and exit\n"
           "  --help             show this text\n";
}

int RunCommandLine(int argc, char** argv) {
    // The program's own name is skipped, which relies on argc being at least 1.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseCommandLine(arguments, error);
    if (!options) {
        std::cerr << "quillbrook: " << error << "\n";
        PrintUsage(std::cerr);
        return 2;
    }
    // Help wins over the other options, but only when all of them could be parsed; a mistake
    // elsewhere on the line is reported first.
    if (options->Help) {
        PrintUsage(std::cout);
        return 0;
    }
    // A folder that does not exist yet passes; only an existing path that is not a folder is
    // refused. The overloads with an error code do not throw when the path cannot be examined: the
    // existence test then answers false and the run goes on.
    if (std::error_code ignored; !options->SaveFolder.empty() &&
                                 std::filesystem::exists(options->SaveFolder, ignored) &&
                                 !std::filesystem::is_directory(options->SaveFolder, ignored)) {
        std::cerr << "quillbrook: --save-dir \"" << options->SaveFolder << "\" is a file, not a folder\n";
        PrintUsage(std::cerr);
        return 2;
    }
    // The order from here on decides between modes given together: the content check comes first,
    // then a schedule, a headless run, a screenshot and last the window. "--headless --profile
    // casual" therefore plays the schedule.
    if (options->CheckContent) {
        return CheckContent(*options);
    }
    if (options->PlaysSchedule()) {
        return RunProfile(*options);
    }
    if (options->Headless) {
        return RunHeadless(*options);
    }
    if (!options->ScreenshotFile.empty()) {
        return RunScreenshot(*options);
    }
#ifdef __EMSCRIPTEN__
    // In a browser page the browser drives the frames.
    return RunInBrowser(*options);
#else
    return RunWindow(*options);
#endif
}
