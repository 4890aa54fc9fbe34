#pragma once

#include "engine/DateTime.h"
#include "persistence/JsonDateTime.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class DataProvider;
class HeroesDataProvider;
class StoriesDataProvider;

// The pieces the save bindings (SaveBindings.h) are written with. A binding lists the fields of
// one save record in file order. Each field names its key, the saved field, the live field it is
// copied from and into, the check it passes when a file is loaded, its value in a new game, and
// whether a file may lack it. Saving, loading, the text of the file, the check of a loaded file
// and the new game all walk these lists, so a field is declared in one place.

// The live game the root record is copied from and into: the three catalogue holders and the
// date of the save (given when saving, filled when loading).
struct LiveGame {
    DataProvider& Data;
    StoriesDataProvider& Stories;
    HeroesDataProvider& Heroes;
    DateTime& SavedDate;
};

// What a new game starts from, and the catalogue position of the record being set up.
struct NewGameSetup {
    bool TestMode = false;
    bool UnlockedAllCharacters = false;
    JsonDateTime Now;
    // Where every "not yet" moment starts: 1 January 2019, local time.
    JsonDateTime LongAgo;
    std::size_t Position = 0;
};

// A record the bindings copy to nothing: it only has a JSON form.
struct NoLiveRecord {};

// The fields of a save record; specialised for each record in SaveBindings.h, whose
// `Fields(visit)` calls `visit` once per field, in file order.
template <class Saved> struct SaveBinding;

// The corrections made to a loaded file, one line each, and the helpers that make them.
class SaveCorrections {
public:
    static std::string Text(double value) {
        std::ostringstream text;
        text.precision(17);
        text << value;
        return text.str();
    }
    static std::string Text(std::int64_t value) { return std::to_string(value); }
    static std::string Indexed(const std::string& array, std::size_t index) {
        return array + "[" + std::to_string(index) + "]";
    }
    template <class Record> static bool HasId(const std::vector<Record>& records, int id) {
        return std::any_of(records.begin(), records.end(),
                           [id](const Record& record) { return record.ID == id; });
    }

    void Add(const std::string& line) { _lines.push_back(line); }

    void Clamp(const std::string& field, int& value, std::int64_t least, std::int64_t most) {
        least = std::max<std::int64_t>(least, std::numeric_limits<int>::min());
        most = std::max<std::int64_t>(least, std::min<std::int64_t>(most, std::numeric_limits<int>::max()));
        if (value < least || value > most) {
            const int corrected = static_cast<int>(std::clamp<std::int64_t>(value, least, most));
            Add(field + " " + Text(std::int64_t{value}) + " is outside " + Text(least) + " to " + Text(most) +
                "; set to " + Text(std::int64_t{corrected}));
            value = corrected;
        }
    }
    // Amounts: finite, from `least` to `most`.
    void Clamp(const std::string& field, double& value, double least, double most) {
        if (!std::isfinite(value) || value < least || value > most) {
            const double corrected = std::isnan(value) ? least : std::clamp(value, least, most);
            Add(field + " " + Text(value) + " is outside " + Text(least) + " to " + Text(most) + "; set to " +
                Text(corrected));
            value = corrected;
        }
    }
    void Clamp(const std::string& field, JsonDateTime& date) {
        const std::int64_t least = DateTime::MinValue().FileTime;
        const std::int64_t most = DateTime::MaxValue().FileTime;
        if (date.value < least || date.value > most) {
            const std::int64_t corrected = std::clamp(date.value, least, most);
            Add(field + " " + Text(date.value) + " is outside the years 1 to 9999; set to " +
                Text(corrected));
            date.value = corrected;
        }
    }
    // An id that must name a record (or be `none`) is set to `none` when it names nothing.
    template <class Record>
    bool Resolve(const std::string& field, int& id, const std::vector<Record>& records, int none,
                 const std::string& what) {
        if (id == none || HasId(records, id)) {
            return true;
        }
        Add(field + " " + Text(std::int64_t{id}) + " names no " + what + " of the catalogue; set to " +
            Text(std::int64_t{none}));
        id = none;
        return false;
    }
    // Arrays that are copied into the records whole get exactly the catalogue's length.
    template <class Value>
    void FitLength(const std::string& field, std::vector<Value>& values, std::size_t length, Value fill) {
        if (values.size() != length) {
            Add(field + " has " + std::to_string(values.size()) + " entries instead of " +
                std::to_string(length) + "; " + (values.size() < length ? "padded" : "cut") + " to " +
                std::to_string(length));
            values.resize(length, fill);
        }
    }
    // Arrays of records by position: entries beyond the catalogue have no record to go to.
    template <class Saved>
    void CutToCatalogue(const std::string& field, std::vector<Saved>& saved, std::size_t catalogue) {
        if (saved.size() > catalogue) {
            Add(field + " has " + std::to_string(saved.size()) + " entries, the catalogue " +
                std::to_string(catalogue) + "; the ones beyond are dropped");
            saved.resize(catalogue);
        } else if (saved.size() < catalogue) {
            Add(field + " has " + std::to_string(saved.size()) + " entries, the catalogue " +
                std::to_string(catalogue) + "; the others keep their starting values");
        }
    }

    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::vector<std::string> _lines;
};

// Where a field's check runs: the corrections, the field's path in the file
// ("savedGenerators[2].CurrentTier"), the catalogue record at the saved record's position (the
// live game for the root), the saved record as corrected so far, and the live game.
template <class L, class S> struct CheckedField {
    SaveCorrections& Notes;
    std::string Path;
    const L& Record;
    const S& Saved;
    const LiveGame& Game;

    void Clamp(int& value, std::int64_t least, std::int64_t most) const {
        Notes.Clamp(Path, value, least, most);
    }
    void Clamp(double& value, double least, double most) const { Notes.Clamp(Path, value, least, most); }
    void Clamp(JsonDateTime& date) const { Notes.Clamp(Path, date); }
    template <class Table>
    bool Resolve(int& id, const std::vector<Table>& records, int none, const std::string& what) const {
        return Notes.Resolve(Path, id, records, none, what);
    }
    template <class Value> void FitLength(std::vector<Value>& values, std::size_t length, Value fill) const {
        Notes.FitLength(Path, values, length, fill);
    }
    // Per-resource amounts: never more entries than the record has, each finite and not negative.
    void Amounts(std::vector<double>& values, std::size_t length) const {
        if (values.size() > length) {
            FitLength(values, length, 0.0);
        }
        for (std::size_t r = 0; r < values.size(); ++r) {
            Notes.Clamp(Entry(r), values[r], 0.0, std::numeric_limits<double>::max());
        }
    }
    std::string Entry(std::size_t index) const { return SaveCorrections::Indexed(Path, index); }
    void Add(const std::string& what) const { Notes.Add(Path + " " + what); }
};

template <class Live, class Saved> void SaveRecord(Live& live, Saved& saved) {
    SaveBinding<Saved>::Fields([&](const auto& field) { field.Save(live, saved); });
}
template <class Live, class Saved> void LoadRecord(Live& live, const Saved& saved) {
    SaveBinding<Saved>::Fields([&](const auto& field) { field.Load(live, saved); });
}
template <class Saved, class Live> void NewGameRecord(Live& live, const NewGameSetup& setup) {
    SaveBinding<Saved>::Fields([&](const auto& field) { field.NewGame(live, setup); });
}
// The new-game values of only the fields whose keys are named, for a reset of part of the game.
template <class Saved, class Live, class Keys>
void NewGameFields(Live& live, const NewGameSetup& setup, const Keys& keys) {
    SaveBinding<Saved>::Fields([&](const auto& field) {
        if (std::find(std::begin(keys), std::end(keys), std::string_view(field.Key)) != std::end(keys)) {
            field.NewGame(live, setup);
        }
    });
}
template <class Live, class Saved>
void CheckRecord(SaveCorrections& notes, const std::string& prefix, Saved& saved, const Live& record,
                 const LiveGame& game) {
    SaveBinding<Saved>::Fields([&](const auto& field) { field.Check(notes, prefix, saved, record, game); });
}

// One field of a record. The live side is a field of the live record (`Member`), a reference
// into the live game (`Access`, for the root), or a pair of functions (`SaveWith`, `LoadWith`)
// when the saved value is made from live state rather than copied.
template <class Live, class Saved, class Value, class LiveValue = Value> struct SavedField {
    using CheckFn = void (*)(const CheckedField<Live, Saved>&, Value&);
    using ResetFn = void (*)(Live&, const NewGameSetup&);
    using ComputeFn = LiveValue (*)(const Live&, const NewGameSetup&);

    const char* Key = nullptr;
    Value Saved::*Stored = nullptr;
    LiveValue Live::*Member = nullptr;
    LiveValue& (*Access)(const Live&) = nullptr;
    void (*SaveWith)(Live&, Value&) = nullptr;
    void (*LoadWith)(Live&, const Value&) = nullptr;
    CheckFn CheckWith = nullptr;
    // The live field's value in a new game: a constant, or made from the record and the setup;
    // or a function that sets up the record where the field is made rather than copied. None
    // leaves the field as it is.
    std::optional<LiveValue> NewGameValue;
    ComputeFn NewGameFromRecord = nullptr;
    ResetFn NewGameWith = nullptr;
    // Copied entry by entry on loading: the live array keeps its own length.
    bool ByEntry = false;
    // A key added after the first files were written: older files lack it.
    bool Optional = false;
    // A file without it is no game at all, and is never loaded.
    bool IsEssential = false;

    SavedField Essential() const {
        SavedField field = *this;
        field.IsEssential = true;
        return field;
    }
    SavedField Checked(CheckFn check) const {
        SavedField field = *this;
        field.CheckWith = check;
        return field;
    }
    SavedField NewGame(LiveValue value) const {
        SavedField field = *this;
        field.NewGameValue = std::move(value);
        return field;
    }
    SavedField NewGameFrom(ComputeFn compute) const {
        SavedField field = *this;
        field.NewGameFromRecord = compute;
        return field;
    }
    SavedField NewGameBy(ResetFn reset) const {
        SavedField field = *this;
        field.NewGameWith = reset;
        return field;
    }
    SavedField LoadedWith(void (*load)(Live&, const Value&)) const {
        SavedField field = *this;
        field.LoadWith = load;
        return field;
    }
    SavedField Entries() const {
        SavedField field = *this;
        field.ByEntry = true;
        return field;
    }
    SavedField MayBeAbsent() const {
        SavedField field = *this;
        field.Optional = true;
        return field;
    }

    LiveValue* Target(Live& live) const {
        if (Member != nullptr) {
            return &(live.*Member);
        }
        return Access != nullptr ? &Access(live) : nullptr;
    }
    void Save(Live& live, Saved& saved) const {
        if (SaveWith != nullptr) {
            SaveWith(live, saved.*Stored);
        } else if (const LiveValue* value = Target(live)) {
            saved.*Stored = *value;
        }
    }
    void Load(Live& live, const Saved& saved) const {
        if (LoadWith != nullptr) {
            LoadWith(live, saved.*Stored);
        } else if (LiveValue* value = Target(live)) {
            if constexpr (requires { value->size(); }) {
                if (ByEntry) {
                    const auto& entries = saved.*Stored;
                    std::copy_n(entries.begin(), std::min(value->size(), entries.size()), value->begin());
                    return;
                }
            }
            *value = saved.*Stored;
        }
    }
    void NewGame(Live& live, const NewGameSetup& setup) const {
        LiveValue* value = Target(live);
        if (NewGameWith != nullptr) {
            NewGameWith(live, setup);
        } else if (value != nullptr && NewGameFromRecord != nullptr) {
            *value = NewGameFromRecord(live, setup);
        } else if (value != nullptr && NewGameValue) {
            *value = *NewGameValue;
        }
    }
    void Check(SaveCorrections& notes, const std::string& prefix, Saved& saved, const Live& record,
               const LiveGame& game) const {
        if (CheckWith != nullptr) {
            CheckWith(CheckedField<Live, Saved>{notes, prefix + Key, record, saved, game}, saved.*Stored);
        }
    }
};

// A field of the root record holding one nested record (`savedPlayerData`).
template <class Root, class Record, class LiveRecord> struct SavedRecordField {
    const char* Key;
    Record Root::*Stored;
    LiveRecord& (*Access)(const LiveGame&);
    bool Optional = false;
    bool IsEssential = false;

    SavedRecordField Essential() const {
        SavedRecordField field = *this;
        field.IsEssential = true;
        return field;
    }
    void Save(const LiveGame& game, Root& saved) const { SaveRecord(Access(game), saved.*Stored); }
    void Load(const LiveGame& game, const Root& saved) const { LoadRecord(Access(game), saved.*Stored); }
    void NewGame(const LiveGame& game, const NewGameSetup& setup) const {
        NewGameRecord<Record>(Access(game), setup);
    }
    void Check(SaveCorrections& notes, const std::string& prefix, Root& saved, const LiveGame&,
               const LiveGame& game) const {
        CheckRecord(notes, prefix + Key + ".", saved.*Stored, Access(game), game);
    }
};

// A field of the root record holding an array that mirrors a catalogue array by position
// (`savedGenerators`): it is written as long as the catalogue's, and a file's element i belongs
// to the catalogue's record i.
template <class Root, class Record, class LiveRecord> struct SavedArrayField {
    using LoadBeyondFn = void (*)(LiveRecord&);

    const char* Key;
    std::vector<Record> Root::*Stored;
    std::vector<LiveRecord>& (*Access)(const LiveGame&);
    // What a record the file holds no element for (one added since) gets on loading.
    LoadBeyondFn LoadBeyond = nullptr;
    bool Optional = false;
    // A file without the array, or with an empty one, is no game at all; names the entries.
    bool IsEssential = false;
    const char* EssentialEntries = nullptr;
    // The catalogue array it follows, by its section name, and the id that tells its records
    // apart, for the check that saved arrays are only ever appended to.
    const char* Section = nullptr;
    const char* IdField = nullptr;
    int LiveRecord::*Id = nullptr;

    SavedArrayField Mirrors(const char* section, const char* idField, int LiveRecord::*id) const {
        SavedArrayField field = *this;
        field.Section = section;
        field.IdField = idField;
        field.Id = id;
        return field;
    }
    SavedArrayField Essential(const char* entries) const {
        SavedArrayField field = *this;
        field.IsEssential = true;
        field.EssentialEntries = entries;
        return field;
    }
    SavedArrayField Beyond(LoadBeyondFn beyond) const {
        SavedArrayField field = *this;
        field.LoadBeyond = beyond;
        return field;
    }

    void Save(const LiveGame& game, Root& saved) const {
        std::vector<LiveRecord>& records = Access(game);
        std::vector<Record>& elements = saved.*Stored;
        elements.resize(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            SaveRecord(records[i], elements[i]);
        }
    }
    // A file from a larger catalogue holds elements with no record to go to; those are skipped.
    void Load(const LiveGame& game, const Root& saved) const {
        std::vector<LiveRecord>& records = Access(game);
        const std::vector<Record>& elements = saved.*Stored;
        const std::size_t count = std::min(records.size(), elements.size());
        for (std::size_t i = 0; i < count; ++i) {
            LoadRecord(records[i], elements[i]);
        }
        for (std::size_t i = count; LoadBeyond != nullptr && i < records.size(); ++i) {
            LoadBeyond(records[i]);
        }
    }
    void NewGame(const LiveGame& game, const NewGameSetup& setup) const {
        std::vector<LiveRecord>& records = Access(game);
        for (std::size_t i = 0; i < records.size(); ++i) {
            NewGameSetup atPosition = setup;
            atPosition.Position = i;
            NewGameRecord<Record>(records[i], atPosition);
        }
    }
    void Check(SaveCorrections& notes, const std::string& prefix, Root& saved, const LiveGame&,
               const LiveGame& game) const {
        const std::vector<LiveRecord>& records = Access(game);
        std::vector<Record>& elements = saved.*Stored;
        notes.CutToCatalogue(prefix + Key, elements, records.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            CheckRecord(notes, SaveCorrections::Indexed(prefix + Key, i) + ".", elements[i], records[i],
                        game);
        }
    }
};

// A field copied to and from the live record's field `live`. `Live` is named when the field is
// declared by a base of the live record.
template <class Live = void, class Saved, class Value, class Owner, class LiveValue>
auto Field(const char* key, Value Saved::*stored, LiveValue Owner::*live) {
    using Record = std::conditional_t<std::is_void_v<Live>, Owner, Live>;
    SavedField<Record, Saved, Value, LiveValue> field;
    field.Key = key;
    field.Stored = stored;
    field.Member = live;
    return field;
}

// A field of the root record, copied to and from a field of the live game.
template <class Root, class Value, std::invocable<const LiveGame&> Access>
auto Field(const char* key, Value Root::*stored, Access access) {
    using LiveValue = std::remove_reference_t<std::invoke_result_t<Access, const LiveGame&>>;
    SavedField<LiveGame, Root, Value, LiveValue> field;
    field.Key = key;
    field.Stored = stored;
    field.Access = +access;
    return field;
}

// A field whose saved value is made from the live record (and read back into it) by functions.
template <class Live, class Saved, class Value>
SavedField<Live, Saved, Value> Made(const char* key, Value Saved::*stored,
                                    std::type_identity_t<void (*)(Live&, Value&)> save,
                                    std::type_identity_t<void (*)(Live&, const Value&)> load) {
    SavedField<Live, Saved, Value> field;
    field.Key = key;
    field.Stored = stored;
    field.SaveWith = save;
    field.LoadWith = load;
    return field;
}

// A field with no live side: it only has a JSON form.
template <class Live = NoLiveRecord, class Saved, class Value>
SavedField<Live, Saved, Value> JsonField(const char* key, Value Saved::*stored) {
    SavedField<Live, Saved, Value> field;
    field.Key = key;
    field.Stored = stored;
    return field;
}

// Sets an entry of a per-resource or per-level array, when the array has it.
template <class Value> void SetEntry(std::vector<Value>& values, std::size_t index, Value value) {
    if (index < values.size()) {
        values[index] = value;
    }
}

// A field of the root record holding one nested record, copied to and from a record of the live game.
template <class Root, class Record, class Access>
auto RecordField(const char* key, Record Root::*stored, Access access) {
    using LiveRecord = std::remove_reference_t<std::invoke_result_t<Access, const LiveGame&>>;
    return SavedRecordField<Root, Record, LiveRecord>{key, stored, +access};
}

// A field of the root record holding an array that mirrors a catalogue array of the live game.
template <class Root, class Record, class Access>
auto ArrayField(const char* key, std::vector<Record> Root::*stored, Access access) {
    using Records = std::remove_reference_t<std::invoke_result_t<Access, const LiveGame&>>;
    return SavedArrayField<Root, Record, typename Records::value_type>{key, stored, +access};
}
