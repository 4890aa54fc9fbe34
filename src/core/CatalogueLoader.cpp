/*
 * Gathers catalogue texts from a folder, from the embedded assets or from the caller, and sends
 * them all through Load. Load makes one CatalogueBuild, adds every text, finishes the build and,
 * when given a companion reader, runs the content checks. The sources differ only in how they
 * collect texts and find companion files. Files are held in a map by name, so they are added in
 * name order, whatever order the source lists them in.
 */
#include "core/CatalogueLoader.h"

#include "core/CatalogueBuild.h"
#include "core/StartupManager.h"
#include "engine/EmbeddedAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Catalogue files are small; anything bigger is not content.
constexpr std::uintmax_t MaximumFileBytes = 16u * 1024u * 1024u;
const std::string EmbeddedFolder = "catalogue/";

// The name must be longer than the ending, so ".json" alone is refused. The slash test matters for
// embedded names, where "sub/game.json" would lie in a subfolder; the folder listing yields bare
// file names.
bool IsCatalogueFileName(const std::string& name) {
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 &&
           name.find('/') == std::string::npos;
}

// The text of a catalogue file, or the reason it cannot be taken.
struct FileText {
    std::string Text;
    // Empty when Text was read; callers test this, since an empty Text can also come from an empty
    // file.
    std::string Problem;
};

FileText ReadFile(const fs::path& path) {
    std::error_code error;
    // A file of exactly the limit is accepted. When the size cannot be found, file_size returns
    // the largest possible value, so the file is refused here as well.
    if (fs::file_size(path, error) > MaximumFileBytes) {
        return {{}, "file is too large for a catalogue file"};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that did not open. An empty file gets through with an empty text, which the
    // parser later reports as invalid JSON.
    if (!in.good() && !in.eof()) {
        return {{}, "cannot be read"};
    }
    return {text.str(), {}};
}

CatalogueLoadResult Load(const std::map<std::string, std::string>& files, DataProvider& data,
                         StoriesDataProvider& stories, HeroesDataProvider& heroes,
                         const CatalogueBuild::CompanionReader* companions) {
    CatalogueBuild build(data, stories, heroes, StartupManager::CatalogueTables());
    for (const auto& [name, text] : files) {
        build.AddFile(name, text);
    }
    // Must follow the last AddFile, because a section not given by then is reported as missing.
    build.Finish();
    if (companions != nullptr) {
        build.CheckContent(*companions);
    }
    return build.Result();
}

} // namespace

CatalogueLoadResult CatalogueLoader::LoadFromTexts(const std::map<std::string, std::string>& files,
                                                   DataProvider& data, StoriesDataProvider& stories,
                                                   HeroesDataProvider& heroes) {
    // Plain texts have no folder beside them to take companion files from, so the content checks
    // are left out.
    return Load(files, data, stories, heroes, nullptr);
}

CatalogueLoadResult CatalogueLoader::LoadFromFolder(const std::string& dataFolder, DataProvider& data,
                                                    StoriesDataProvider& stories, HeroesDataProvider& heroes,
                                                    Checks checks) {
    const fs::path folder = fs::path(dataFolder) / "catalogue";
    std::map<std::string, std::string> files;
    std::vector<std::string> errors;
    std::error_code error;
    // Returns before a build is made, so the holders keep what they had.
    if (!fs::is_directory(folder, error)) {
        return {false, {folder.string() + ": no catalogue folder"}};
    }
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsCatalogueFileName(name) || !entry.is_regular_file(error)) {
            continue;
        }
        FileText file = ReadFile(entry.path());
        // One bad file does not end the load: the rest are still read, and the sections it would
        // have given are reported as missing too.
        if (!file.Problem.empty()) {
            errors.push_back(name + ": " + file.Problem);
            continue;
        }
        files.emplace(name, std::move(file.Text));
    }
    if (error) {
        errors.push_back(folder.string() + ": cannot be listed: " + error.message());
    }
    // Holds the folder by reference, which is enough because it is called only during the Load
    // below.
    const CatalogueBuild::CompanionReader companions = [&folder](const std::string& name) {
        std::error_code missing;
        const fs::path path = folder / name;
        return fs::is_regular_file(path, missing) ? std::optional(ReadFile(path).Text) : std::nullopt;
    };
    CatalogueLoadResult result =
        Load(files, data, stories, heroes, checks == Checks::LoadAndContent ? &companions : nullptr);
    // Load knows nothing of the files refused above, so their errors are put in front of its own
    // and Ok is worked out again from the joined list.
    result.Errors.insert(result.Errors.begin(), errors.begin(), errors.end());
    result.Ok = result.Errors.empty();
    return result;
}

CatalogueLoadResult CatalogueLoader::LoadEmbedded(DataProvider& data, StoriesDataProvider& stories,
                                                  HeroesDataProvider& heroes, Checks checks) {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> others;
    for (const auto& asset : EmbeddedAssets()) {
        if (asset.Name.substr(0, EmbeddedFolder.size()) != EmbeddedFolder) {
            continue;
        }
        // Both maps are keyed by the name without the folder: "catalogue/game.json" goes to files
        // as "game.json", and "catalogue/saved_order.txt" goes to others, where only the companion
        // reader looks.
        std::string name(asset.Name.substr(EmbeddedFolder.size()));
        (IsCatalogueFileName(name) ? files : others).emplace(std::move(name), std::string(asset.Content));
    }
    const CatalogueBuild::CompanionReader companions = [&others](const std::string& name) {
        const auto found = others.find(name);
        return found != others.end() ? std::optional(found->second) : std::nullopt;
    };
    return Load(files, data, stories, heroes, checks == Checks::LoadAndContent ? &companions : nullptr);
}
