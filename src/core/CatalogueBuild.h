#pragma once

// Only catalogue readers include this header (the loader and each subsystem's ...Catalogue.cpp):
// it brings in the JSON library.

#include "core/CatalogueCheck.h"
#include "core/CatalogueLoader.h"
#include "core/CatalogueReader.h"
#include "core/CatalogueSection.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

// One load of the catalogue: the parsed files, where each section came from, the label of every
// record read and the errors found so far. The loader drives it; the subsystems' tables read,
// check and link their sections through it, so every message names file, record and field alike.
class CatalogueBuild {
public:
    using Json = nlohmann::json;
    // The text of a file beside the sections ("saved_order.txt"), or nothing when there is none.
    using CompanionReader = std::function<std::optional<std::string>(const std::string& name)>;

    CatalogueBuild(DataProvider& data, StoriesDataProvider& stories, HeroesDataProvider& heroes,
                   std::vector<const CatalogueTable*> tables);

    // ---- Driving a load ----

    // Parses one catalogue file and notes which sections it gives.
    void AddFile(const std::string& file, const std::string& text);
    // Reads every section, checks each one's records, then the rules across sections.
    void Finish();
    // The tables' content checks, when the load found no error.
    void CheckContent(const CompanionReader& companions);
    CatalogueLoadResult Result() const { return {_errors.empty(), _errors}; }

    // ---- For the subsystems' tables ----

    DataProvider& Data() { return _data; }
    StoriesDataProvider& Stories() { return _stories; }
    HeroesDataProvider& Heroes() { return _heroes; }
    template <class Holder> Holder& HolderOf() {
        if constexpr (std::is_same_v<Holder, DataProvider>) {
            return _data;
        } else if constexpr (std::is_same_v<Holder, StoriesDataProvider>) {
            return _stories;
        } else {
            static_assert(std::is_same_v<Holder, HeroesDataProvider>, "not a catalogue holder");
            return _heroes;
        }
    }

    void AddError(std::string error) { _errors.push_back(std::move(error)); }
    // The section was given by some file (so its records were read).
    bool Present(const std::string& section) const { return _sources.count(section) != 0; }
    const std::string& FileOf(const std::string& section) const { return _sources.at(section).File; }
    // Reads a file beside the sections; only content checks may ask.
    std::optional<std::string> CompanionFile(const std::string& name) const;
    // Per-load state a table keeps between its steps (ids read for a later link), made on first use.
    template <class T> T& Scratch() {
        auto& slot = _scratch[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    // Reads a section holding one record.
    template <class T, class ReadFields>
    void ReadSingle(const std::string& section, T& record, ReadFields readFields) {
        const Source& source = _sources.at(section);
        const std::string where = source.File + ": " + section;
        if (!source.Value->is_object()) {
            AddError(where + CatalogueReader::Expected("an object", *source.Value));
            return;
        }
        CatalogueReader reader(*source.Value, where, _errors);
        readFields(reader, record);
        reader.Finish();
    }
    // Reads an array of records; `readOne(reader, record, index)` reads the fields of one. Each
    // record is labelled with `idKey` when it gives one, for the messages of the later rules.
    template <class T, class ReadOne>
    void ReadArray(const std::string& section, std::vector<T>& records, ReadOne readOne,
                   const char* idKey = "ID") {
        const Source& source = _sources.at(section);
        if (!source.Value->is_array()) {
            AddError(source.File + ": " + section +
                     CatalogueReader::Expected("an array of records", *source.Value));
            return;
        }
        const Json& items = *source.Value;
        records.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string& where = AddLabel(section, source.File, items[i], i, idKey);
            if (!items[i].is_object()) {
                AddError(where + CatalogueReader::Expected("an object", items[i]));
                continue;
            }
            CatalogueReader reader(items[i], where, _errors);
            readOne(reader, records[i], i);
            reader.Finish();
        }
    }
    // The number of records the section's array gives (0 when it is no array).
    std::size_t JsonArraySize(const std::string& section) const;

    // "generators.json: GeneratorsData[3] (ID 4)" for a record of an array, as read.
    CatalogueCheck Record(const std::string& section, std::size_t index) {
        return CatalogueCheck(_labels.at(section).at(index), _errors);
    }
    // "game.json: GameData" for a single record.
    CatalogueCheck Single(const std::string& section) {
        return CatalogueCheck(FileOf(section) + ": " + section, _errors);
    }
    // For rules on a whole array: "generators.json: GeneratorsData: ...".
    CatalogueCheck File(const std::string& section) { return CatalogueCheck(FileOf(section), _errors); }

    // Ids must be unique within an array: lookups take the first match.
    template <class T, class GetId>
    void UniqueIds(const std::string& section, const std::vector<T>& records, GetId id,
                   const char* field = "ID") {
        std::map<int, std::size_t> first;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto [found, inserted] = first.emplace(id(records[i]), i);
            if (!inserted) {
                Record(section, i)
                    .Fail(field, std::to_string(id(records[i])) + " is already the id of " + section +
                                     Index(found->second));
            }
        }
    }
    template <class T> void UniqueIds(const std::string& section, const std::vector<T>& records) {
        UniqueIds(section, records, [](const T& record) { return record.ID; });
    }
    // Ids that the interface walks as 0 to count - 1.
    template <class T> void IdsFromZero(const std::string& section, const std::vector<T>& records) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            Record(section, i).Within("ID", records[i].ID, 0, static_cast<int>(records.size()) - 1);
        }
        UniqueIds(section, records);
    }

    // The position of the first record with that id, as the game's lookups find it.
    template <class T, class GetId>
    static std::optional<std::size_t> FindId(const std::vector<T>& records, int id, GetId getId) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (getId(records[i]) == id) {
                return i;
            }
        }
        return std::nullopt;
    }
    template <class T> static bool HasId(const std::vector<T>& records, int id) {
        return FindId(records, id, [](const T& record) { return record.ID; }).has_value();
    }
    static void RequireId(CatalogueCheck& check, const std::string& field, int id, const std::string& section,
                          bool exists) {
        check.Require(exists, field, "no record of " + section + " has the id " + std::to_string(id));
    }
    // "[3]".
    static std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }

private:
    struct Source {
        std::string File;
        const Json* Value = nullptr;
    };

    std::optional<Json> Parse(const std::string& file, const std::string& text);
    const CatalogueSection* FindSection(const std::string& name) const;
    template <class Each> void ForEachSection(Each each) const {
        for (const CatalogueTable* table : _tables) {
            for (const CatalogueSection& section : table->Sections) {
                each(section);
            }
        }
    }
    const std::string& AddLabel(const std::string& section, const std::string& file, const Json& item,
                                std::size_t index, const char* idKey);

    DataProvider& _data;
    StoriesDataProvider& _stories;
    HeroesDataProvider& _heroes;
    std::vector<const CatalogueTable*> _tables;
    std::vector<std::string> _errors;
    // Parsed files; a list so that the section pointers into them stay valid.
    std::list<Json> _documents;
    std::map<std::string, Source> _sources;
    std::map<std::string, std::vector<std::string>> _labels;
    std::map<std::type_index, std::shared_ptr<void>> _scratch;
    const CompanionReader* _companions = nullptr;
};

// ---- The usual sections ----

// Empties `field` of its holder.
template <class Holder, class T> CatalogueStep ResetField(T Holder::*field) {
    return [field](CatalogueBuild& build) { build.HolderOf<Holder>().*field = T{}; };
}

// A section holding one record, read by `readFields`.
template <class Holder, class T>
CatalogueSection SingleSection(const char* name, T Holder::*field, void (*readFields)(CatalogueReader&, T&),
                               CatalogueStep check = {}) {
    return {name, ResetField(field),
            [name, field, readFields](CatalogueBuild& build) {
                build.ReadSingle(name, build.HolderOf<Holder>().*field, readFields);
            },
            std::move(check)};
}

// A section holding an array of records, each read by `readFields`.
template <class Holder, class T>
CatalogueSection ArraySection(const char* name, std::vector<T> Holder::*field,
                              void (*readFields)(CatalogueReader&, T&), CatalogueStep check = {}) {
    return {name, ResetField(field),
            [name, field, readFields](CatalogueBuild& build) {
                build.ReadArray(name, build.HolderOf<Holder>().*field,
                                [readFields](CatalogueReader& reader, T& record, std::size_t) {
                                    readFields(reader, record);
                                });
            },
            std::move(check)};
}
