/*
 * Carries one catalogue load from JSON texts to filled holders and a list of errors. The
 * constructor empties every section, AddFile parses a text and notes where each section lies, and
 * Finish reads, checks and links them through the tables' steps. CheckContent comes last and does
 * its work only if no error was found. Errors are collected instead of stopping the load, so one
 * run reports as many as it can.
 */
#include "core/CatalogueBuild.h"

#include <set>

namespace {

// The text of a JSON library error without its "[json.exception...] " tag.
std::string JsonProblem(const std::exception& error) {
    std::string text = error.what();
    // The tag is cut only when the text begins with it: "[json.exception.parse_error.101] parse
    // error" becomes "parse error", and other texts stay whole.
    if (const auto tagEnd = text.find("] ");
        text.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos) {
        text.erase(0, tagEnd + 2);
    }
    return text;
}

} // namespace

CatalogueBuild::CatalogueBuild(DataProvider& data, StoriesDataProvider& stories, HeroesDataProvider& heroes,
                               std::vector<const CatalogueTable*> tables)
    : _data(data), _stories(stories), _heroes(heroes), _tables(std::move(tables)) {
    // Sections without a Read step are reset too, so nothing from an earlier load stays in the
    // holders.
    ForEachSection([this](const CatalogueSection& section) { section.Reset(*this); });
}

void CatalogueBuild::AddFile(const std::string& file, const std::string& text) {
    const auto document = Parse(file, text);
    if (!document) {
        return;
    }
    if (!document->is_object()) {
        AddError(file + CatalogueReader::Expected("an object of sections", *document));
        return;
    }
    // The sections recorded below point into this kept copy; the local document is gone when the
    // function returns.
    const Json& kept = _documents.emplace_back(*document);
    for (const auto& item : kept.items()) {
        const std::string& name = item.key();
        const CatalogueSection* section = FindSection(name);
        if (section == nullptr) {
            AddError(file + ": " + name + ": unknown section");
        } else if (!section->Read) {
            // A section without a Read step is known but refused, which is why this is tested
            // apart from an unknown name. In the last two cases, the first file to give a section
            // keeps it and a later one is reported with the name of the first.
            AddError(file + ": " + name + ": is set by the game while it runs and cannot be authored");
        } else if (const auto given = _sources.find(name); given != _sources.end()) {
            AddError(file + ": " + name + ": section already given in " + given->second.File);
        } else {
            _sources.emplace(name, Source{file, &item.value()});
        }
    }
}

void CatalogueBuild::Finish() {
    // All sections are read before the first check runs, so a check can look at records of another
    // section whatever the order of the tables. A missing section gets one error here and its
    // check is skipped below.
    ForEachSection([this](const CatalogueSection& section) {
        if (!section.Read) {
            return;
        }
        if (!Present(section.Name)) {
            AddError(std::string("catalogue: ") + section.Name + ": section is missing");
        } else {
            section.Read(*this);
        }
    });
    // Rules on each record first, then the references between records.
    ForEachSection([this](const CatalogueSection& section) {
        if (section.Check && Present(section.Name)) {
            section.Check(*this);
        }
    });
    // Links run whatever errors came before, so a link step must itself allow for sections that
    // are absent or only partly read.
    for (const CatalogueTable* table : _tables) {
        for (const CatalogueStep& link : table->Links) {
            link(*this);
        }
    }
}

void CatalogueBuild::CheckContent(const CompanionReader& companions) {
    if (!_errors.empty()) {
        return;
    }
    // Set only while the content checks run; at other times CompanionFile finds nothing.
    _companions = &companions;
    for (const CatalogueTable* table : _tables) {
        for (const CatalogueStep& check : table->ContentChecks) {
            check(*this);
        }
    }
    _companions = nullptr;
}

std::optional<std::string> CatalogueBuild::CompanionFile(const std::string& name) const {
    return _companions != nullptr ? (*_companions)(name) : std::nullopt;
}

std::size_t CatalogueBuild::JsonArraySize(const std::string& section) const {
    // The section must have been given: at() throws for one that is not in the sources.
    const Json& value = *_sources.at(section).Value;
    return value.is_array() ? value.size() : 0;
}

const CatalogueSection* CatalogueBuild::FindSection(const std::string& name) const {
    const CatalogueSection* found = nullptr;
    // The walk cannot stop early, so the null test keeps the first match.
    ForEachSection([&](const CatalogueSection& section) {
        if (found == nullptr && name == section.Name) {
            found = &section;
        }
    });
    return found;
}

const std::string& CatalogueBuild::AddLabel(const std::string& section, const std::string& file,
                                            const Json& item, std::size_t index, const char* idKey) {
    // The id is added only when it is an integer; otherwise the index alone names the record.
    std::string where = file + ": " + section + Index(index);
    if (idKey != nullptr && item.is_object()) {
        if (const auto id = item.find(idKey); id != item.end() && id->is_number_integer()) {
            where += std::string(" (") + idKey + " " + id->dump() + ")";
        }
    }
    // Every item gets a label, even one that is no object, so that Record can find it by index.
    // The reference lasts only until the next label of the same section, which may move the
    // strings.
    return _labels[section].emplace_back(std::move(where));
}

// Duplicate keys are errors, since the JSON library would keep only one of them.
std::optional<CatalogueBuild::Json> CatalogueBuild::Parse(const std::string& file, const std::string& text) {
    // A stack with one key set per open object, so a key counts as repeated only within its own
    // object: {"a":{"b":1},"b":2} passes, while {"a":1,"a":2} reports "a".
    std::vector<std::set<std::string>> openObjects;
    std::set<std::string> duplicates;
    const Json::parser_callback_t watchKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key &&
                   !openObjects.back().insert(parsed.get<std::string>()).second) {
            duplicates.insert(parsed.get<std::string>());
        }
        // True keeps the value; false would make the parser drop it from the document.
        return true;
    };
    try {
        Json document = Json::parse(text, watchKeys);
        for (const auto& key : duplicates) {
            AddError(file + ": " + key + ": appears twice in one object");
        }
        // A document with repeated keys is still returned, so its sections are read and their
        // faults reported in the same load.
        return document;
    } catch (const Json::exception& error) {
        AddError(file + ": invalid JSON: " + JsonProblem(error));
        return std::nullopt;
    }
}
