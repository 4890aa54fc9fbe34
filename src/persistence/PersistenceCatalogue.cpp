/*
 * Checks that the catalogue's records still stand at the positions saved games rely on. The save
 * bindings supply the list of saved arrays, the order file is parsed into ids per section, and the
 * two are compared array by array. Problems are added to the build as errors instead of stopping
 * the check, so one run can report several.
 */
#include "persistence/PersistenceCatalogue.h"

#include "core/CatalogueBuild.h"
#include "persistence/SaveBindings.h"

#include <functional>
#include <map>
#include <sstream>

namespace {

const std::string OrderFile = "saved_order.txt";

// A saved array and the catalogue array whose records it follows, in the save file's order.
struct SavedArray {
    const char* Key;
    const char* Section;
    const char* IdField;
    // Reads the ids from the build it is given, so the list of arrays can be made once and used
    // with whichever build is being checked.
    std::function<std::vector<int>(CatalogueBuild&)> Ids;
};

// The saved arrays as the save bindings declare them.
const std::vector<SavedArray>& SavedArrays() {
    // Filled on the first call and not changed afterwards, which keeps the pointers that
    // FindSavedArray returns valid.
    static const std::vector<SavedArray> arrays = [] {
        std::vector<SavedArray> found;
        SaveBinding<MainSaveFile>::Fields([&found](const auto& field) {
            // Tested at compile time: a binding field without a Section member never instantiates
            // the code that uses it. Fields that have the member but leave it null are skipped at
            // run time.
            if constexpr (requires { field.Section; }) {
                if (field.Section == nullptr) {
                    return;
                }
                // The field is captured by value because the function is called long after this
                // visit of the bindings has ended.
                found.push_back(
                    {field.Key, field.Section, field.IdField, [field](CatalogueBuild& build) {
                         // LiveGame needs a date to be built; only ids are collected here, so this
                         // one is thrown away.
                         DateTime unused;
                         const LiveGame game{build.Data(), build.Stories(), build.Heroes(), unused};
                         std::vector<int> ids;
                         for (const auto& record : field.Access(game)) {
                             ids.push_back(record.*field.Id);
                         }
                         return ids;
                     }});
            }
        });
        return found;
    }();
    return arrays;
}

// Returns null for a section that no saved array follows, which is how ReadOrder recognises an
// unknown name.
const SavedArray* FindSavedArray(const std::string& section) {
    for (const SavedArray& array : SavedArrays()) {
        if (section == array.Section) {
            return &array;
        }
    }
    return nullptr;
}

// "GeneratorsData: 1 2 3" per line; blank lines and lines starting with # are left out.
std::map<std::string, std::vector<int>> ReadOrder(CatalogueBuild& build, const std::string& text) {
    std::map<std::string, std::vector<int>> order;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = OrderFile + ": line " + std::to_string(number) + ": ";
        // The carriage return counts as blank, so an empty line in a file with Windows line ends
        // is still skipped.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const auto colon = line.find(':');
        // Without a colon this takes the whole line, which does no harm because the next test
        // refuses such a line.
        std::istringstream name(line.substr(0, colon));
        std::string section;
        name >> section;
        if (colon == std::string::npos || FindSavedArray(section) == nullptr) {
            build.AddError(where + "expected a saved catalogue array, a colon and its ids, got \"" + line +
                           "\"");
            continue;
        }
        if (order.count(section) != 0) {
            build.AddError(where + section + ": listed twice");
            continue;
        }
        std::istringstream idsText(line.substr(colon + 1));
        std::vector<int> ids;
        for (int id = 0; idsText >> id;) {
            ids.push_back(id);
        }
        // Reading stops at the first thing that is not a number. For "1 2 x" the x is left over,
        // the end is not reached and the whole line is refused; a list with no ids is accepted as
        // empty.
        if (!idsText.eof()) {
            build.AddError(where + section + ": the ids must be whole numbers");
            continue;
        }
        order.emplace(section, std::move(ids));
    }
    return order;
}

// Refuses anything but records appended after the ones saved games already keep.
void CheckAppendedOnly(CatalogueBuild& build, const SavedArray& array, const std::vector<int>& kept) {
    const std::vector<int> ids = array.Ids(build);
    const std::string only = "; records may only be appended";
    const std::string where = std::string(" (") + array.Key + " in " + OrderFile + ")";
    // Only the kept positions are compared. Kept ids 1 2 3 accept a catalogue of 1 2 3 4, while 1
    // 3 2 fails at index 1. The check ends at the first difference, since one inserted record
    // shifts all that follow it.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i >= ids.size()) {
            build.File(array.Section)
                .Fail(array.Section, "saved games keep " + std::to_string(kept.size()) + " records" + where +
                                         ", the catalogue has " + std::to_string(ids.size()) + ": " +
                                         array.IdField + " " + std::to_string(kept[i]) + " is missing" +
                                         only);
            return;
        }
        if (ids[i] != kept[i]) {
            build.Record(array.Section, i)
                .Fail(array.IdField, "out of place: saved games keep " + std::string(array.IdField) + " " +
                                         std::to_string(kept[i]) + " at this position" + where + only);
            return;
        }
    }
}

void CheckSavedOrder(CatalogueBuild& build) {
    const auto text = build.CompanionFile(OrderFile);
    if (!text) {
        build.AddError(OrderFile + ": missing: it keeps the order of the records that saved games follow");
        return;
    }
    const auto order = ReadOrder(build, *text);
    // Walks the saved arrays and not the listed sections, so an array absent from the order file
    // is reported too.
    for (const SavedArray& array : SavedArrays()) {
        const auto kept = order.find(array.Section);
        if (kept == order.end()) {
            build.AddError(OrderFile + ": " + array.Section + ": not listed, though " + array.Key +
                           " follows it by position");
        } else {
            CheckAppendedOnly(build, array, kept->second);
        }
    }
}

} // namespace

const CatalogueTable& PersistenceCatalogue() {
    static const CatalogueTable table{.ContentChecks = {CheckSavedOrder}};
    return table;
}
