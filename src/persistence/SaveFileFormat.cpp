/*
 * Turns a game record into JSON text and back, driven in both directions by the field lists of
 * SaveBinding, so keys and their order come from one place. Writing appends straight to a string.
 * Reading checks the size and nesting of the raw text, parses it into a tree, then walks the tree
 * into a record, noting absent non-optional keys on the way. A value of the wrong type throws
 * FormatError, which Read turns into an error text and an empty result. Both walks track the path
 * of the current value so that messages can name it.
 */
#include "persistence/SaveFileFormat.h"

#include "engine/Services.h"
#include "persistence/SaveBindings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The dotted path of the value being handled ("savedGenerators[2].CurrentLevel"), for messages.
class FieldPath {
public:
    // Returns the length before the key was added. The caller passes it to Leave, which cuts the
    // text back to that point.
    std::size_t EnterKey(const char* key) {
        const std::size_t mark = _text.size();
        if (!_text.empty()) {
            _text += '.';
        }
        _text += key;
        return mark;
    }
    std::size_t EnterIndex(std::size_t index) {
        const std::size_t mark = _text.size();
        _text += '[' + std::to_string(index) + ']';
        return mark;
    }
    // Marks go back in the reverse order of entering; a mark longer than the text would pad it
    // with null characters.
    void Leave(std::size_t mark) { _text.resize(mark); }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// Writes the text directly, in the fixed key order of the field lists, into one reserved
// buffer: the same bytes the JSON library's dump() gives for the same record (numbers through its
// own shortest round-trip conversion), without building a tree of values first.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : _out(out) {}

    // Recurses by overload: the member's type picks the record, vector or scalar version. A scalar
    // type without an overload of its own, such as float, would land in this template and need a
    // SaveBinding.
    template <class Record> void Value(const Record& record) {
        _out += '{';
        bool first = true;
        SaveBinding<Record>::Fields([&](const auto& field) {
            if (!first) {
                _out += ',';
            }
            first = false;
            // Keys are written unescaped, so a binding's key must hold no quote, backslash or
            // control character.
            _out += '"';
            _out += field.Key;
            _out += "\":";
            _path.push_back({field.Key, 0});
            Value(record.*field.Stored);
            _path.pop_back();
        });
        _out += '}';
    }
    template <class Element> void Value(const std::vector<Element>& values) {
        _out += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                _out += ',';
            }
            _path.push_back({nullptr, i});
            // Reading a vector<bool> element may yield a proxy object, which would match the
            // record template; the cast selects the bool overload.
            if constexpr (std::is_same_v<Element, bool>) {
                Value(static_cast<bool>(values[i]));
            } else {
                Value(values[i]);
            }
            _path.pop_back();
        }
        _out += ']';
    }
    void Value(bool value) { _out += value ? "true" : "false"; }
    void Value(int value) { Integer(value); }
    void Value(std::int64_t value) { Integer(value); }
    void Value(double value) {
        if (!std::isfinite(value)) {
            value = Finite(value);
        }
        char text[64];
        // The conversion needs a finite value and adds no terminator, hence the returned end. A
        // whole value keeps its fraction: 3 is written as 3.0.
        const char* end = nlohmann::detail::to_chars(text, text + sizeof text, value);
        _out.append(text, static_cast<std::size_t>(end - text));
    }

private:
    // One level of the path. A null Key marks an array element, and only then does Index count.
    struct Step {
        const char* Key;
        std::size_t Index;
    };
    template <class Whole> void Integer(Whole value) {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room.
        char text[24];
        const auto result = std::to_chars(text, text + sizeof text, value);
        _out.append(text, static_cast<std::size_t>(result.ptr - text));
    }
    // JSON has no NaN or infinity: the nearest finite value, with a warning naming the field.
    double Finite(double value) const {
        // NaN must be tested first: it compares false with 0 and would otherwise become the lowest
        // double.
        const double written = std::isnan(value) ? 0.0
                               : value > 0       ? std::numeric_limits<double>::max()
                                                 : std::numeric_limits<double>::lowest();
        Services::Logger().Warning("Saving the game: " + PathText() + " is not a finite number (" +
                                   std::to_string(value) + "), written as " + Json(written).dump());
        return written;
    }
    std::string PathText() const {
        std::string text;
        for (const Step& step : _path) {
            if (step.Key == nullptr) {
                text += '[' + std::to_string(step.Index) + ']';
            } else {
                text += text.empty() ? "" : ".";
                text += step.Key;
            }
        }
        return text;
    }

    // Belongs to the caller and must outlive the writer.
    std::string& _out;
    std::vector<Step> _path;
};

// Valid JSON of the wrong shape. A separate type lets Read catch it without swallowing other
// runtime errors.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonReader {
public:
    explicit JsonReader(std::string_view source) : _source(source) {}

    // The keys the game always writes that were absent, in file order.
    std::vector<std::string> TakeMissing() { return std::move(_missing); }

    // An absent key leaves the member at the value it already had, and keys that no binding names
    // are ignored. An absent nested record is noted once, not once for each of its fields.
    template <class Record> void Value(const Json& json, Record& record) {
        Expect(json.is_object(), json, "an object");
        SaveBinding<Record>::Fields([&](const auto& field) {
            const std::size_t mark = _path.EnterKey(field.Key);
            const auto found = json.find(field.Key);
            if (found != json.end()) {
                Value(*found, record.*field.Stored);
            } else if (!field.Optional) {
                _missing.push_back(_path.Text());
            }
            // Skipped when a value throws, which leaves the path stale; the reader is of no
            // further use then.
            _path.Leave(mark);
        });
    }
    template <class Element> void Value(const Json& json, std::vector<Element>& values) {
        Expect(json.is_array(), json, "an array");
        values.clear();
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::size_t mark = _path.EnterIndex(i);
            // A fresh element for each entry keeps values of the previous one from showing through
            // where keys are absent. It also serves vector<bool>, whose elements cannot bind to
            // bool&.
            Element element{};
            Value(json[i], element);
            values.push_back(std::move(element));
            _path.Leave(mark);
        }
    }
    void Value(const Json& json, bool& value) {
        Expect(json.is_boolean(), json, "true or false");
        value = json.get<bool>();
    }
    void Value(const Json& json, int& value) {
        // The range is checked at 64 bits before narrowing, so 3000000000 is refused instead of
        // wrapping to a negative int.
        const std::int64_t whole =
            Integer(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        value = static_cast<int>(whole);
    }
    void Value(const Json& json, std::int64_t& value) {
        value =
            Integer(json, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    }
    void Value(const Json& json, double& value) {
        // The JSON library's dump() writes NaN and infinity as null, so a null costs a warning
        // here and not the whole load.
        if (json.is_null()) {
            Services::Logger().Warning(std::string(_source) + ": " + _path.Text() +
                                       " holds no number (null), read as 0");
            value = 0.0;
            return;
        }
        Expect(json.is_number(), json, "a number");
        value = json.get<double>();
    }

private:
    std::int64_t Integer(const Json& json, std::int64_t lowest, std::int64_t highest) {
        // The parser stores non-negative integers as unsigned, so only the upper bound matters
        // here. Comparing before the cast keeps 18446744073709551615 from turning into -1.
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            Expect(number <= static_cast<std::uint64_t>(highest), json, "a smaller whole number");
            return static_cast<std::int64_t>(number);
        }
        // Refuses 3.0 and 1e3 too, since they parse as floating point, as do integers too large
        // for 64 bits.
        Expect(json.is_number_integer(), json, "a whole number");
        const auto number = json.get<std::int64_t>();
        Expect(number >= lowest && number <= highest, json, "a whole number in range");
        return number;
    }
    void Expect(bool condition, const Json& json, const char* expected) const {
        if (!condition) {
            const std::string where = _path.Text().empty() ? "the top level" : _path.Text();
            // Arrays and objects are named by type only, which keeps a large one out of the
            // message; a scalar is shown as its value.
            const std::string found = json.is_structured() ? json.type_name() : json.dump();
            throw FormatError(where + " should be " + expected + " but is " + found);
        }
    }

    std::string_view _source;
    FieldPath _path;
    std::vector<std::string> _missing;
};

// The deepest nesting of arrays and objects, counted before parsing so that a hostile file cannot
// make the parser build an arbitrarily deep tree.
int NestingDepth(std::string_view text) {
    // Brackets inside strings don't count: [{"a":"[["}] has depth 2.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char character : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (character == '\\') {
                escaped = true;
            } else if (character == '"') {
                inString = false;
            }
            continue;
        }
        if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return deepest;
}

// What a file must hold to be a game at all (the fields the bindings call essential). Without
// them the file is damaged and cannot be loaded, whatever else it holds.
std::optional<std::string> MissingRecord(const Json& json, const MainSaveFile& file) {
    // Kept apart so that an absent key is reported ahead of an empty list, whichever comes first
    // in the bindings. The first of each kind wins.
    std::optional<std::string> absent;
    std::optional<std::string> empty;
    SaveBinding<MainSaveFile>::Fields([&](const auto& field) {
        if (!field.IsEssential) {
            return;
        }
        if (!json.contains(field.Key)) {
            absent = absent ? absent : std::string("holds no ") + field.Key;
        } else if constexpr (requires { field.EssentialEntries; }) {
            // Compiled only for bindings that have EssentialEntries, so other members need no
            // empty().
            if ((file.*field.Stored).empty() && !empty) {
                empty = std::string("holds no ") + field.EssentialEntries + " in " + field.Key;
            }
        }
    });
    return absent ? absent : empty;
}

} // namespace

std::string SaveFileFormat::Write(const MainSaveFile& file) {
    std::string text;
    // Room for a large game, so the buffer grows rarely or never.
    text.reserve(64 * 1024);
    TextWriter writer(text);
    writer.Value(file);
    return text;
}

std::optional<MainSaveFile> SaveFileFormat::Read(std::string_view text, std::string_view source,
                                                 std::string& error) {
    // For callers that don't need the absent keys; the list is dropped.
    std::vector<std::string> missing;
    return Read(text, source, error, missing);
}

std::optional<MainSaveFile> SaveFileFormat::Read(std::string_view text, std::string_view source,
                                                 std::string& error, std::vector<std::string>& missing) {
    // Cleared up front and filled only on success, so a failed read leaves it empty. The error
    // text is not cleared on success: judge by the result.
    missing.clear();
    if (text.size() > MaxBytes) {
        error = "larger than " + std::to_string(MaxBytes) + " bytes";
        return std::nullopt;
    }
    // Runs after the size check because it scans the whole text. A depth of exactly MaxDepth
    // passes.
    if (NestingDepth(text) > MaxDepth) {
        error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& failure) {
        // Syntax errors and numbers beyond a double's range (1e400) both end here.
        error = std::string("not valid JSON: ") + failure.what();
        return std::nullopt;
    }
    try {
        MainSaveFile file;
        JsonReader reader(source);
        reader.Value(json, file);
        // Has to follow the reading, as it looks at the filled lists; a wrong type has already
        // thrown by now.
        if (const auto noGame = MissingRecord(json, file)) {
            error = *noGame;
            return std::nullopt;
        }
        missing = reader.TakeMissing();
        return file;
    } catch (const FormatError& failure) {
        error = failure.what();
    } catch (const Json::exception& failure) {
        error = failure.what();
    }
    return std::nullopt;
}
