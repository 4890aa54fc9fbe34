#pragma once

// Only catalogue readers include this header (the loader and each subsystem's ...Catalogue.cpp):
// it brings in the JSON library.

// The dates of records (GameData, VideoData, IAPStoreData) are this value type of the save file.
#include "persistence/JsonDateTime.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The names an enumeration is authored with, in value order; each subsystem gives those of its
// own enumerations beside its catalogue table.
template <class E> struct EnumNames;

// Reads the fields of one authored record from its JSON object. An absent key keeps the field's
// default; a wrong JSON type, a number out of range or not finite, and a key the record does not
// have are errors, collected with "where: field: problem" so one pass reports them all.
class CatalogueReader {
public:
    using Json = nlohmann::json;

    // `where` names the record in messages, e.g. "generators.json: GeneratorsData[3] (ID 4)".
    CatalogueReader(const Json& object, std::string where, std::vector<std::string>& errors)
        : _object(object), _where(std::move(where)), _errors(errors) {}

    // Reads the field if its key is present.
    template <class T> void Field(const char* name, T& value) {
        _known.emplace_back(name);
        const auto found = _object.find(name);
        if (found == _object.end()) {
            return;
        }
        if (auto problem = Read(*found, value)) {
            _errors.push_back(_where + ": " + name + *problem);
        }
    }
    // A field that only the running game sets (a link between records, the dealt cards): the
    // content may not give it.
    void LiveOnly(const char* name);
    bool Has(const char* name) const { return _object.contains(name); }
    // Reports every key that no Field or LiveOnly call named.
    void Finish();

    // Each Read returns nothing on success, else the problem, starting with ": " or with the
    // index of the offending element ("[2]: expected an integer, got string").
    static std::optional<std::string> Read(const Json& json, int& value);
    static std::optional<std::string> Read(const Json& json, std::int64_t& value);
    static std::optional<std::string> Read(const Json& json, float& value);
    static std::optional<std::string> Read(const Json& json, double& value);
    static std::optional<std::string> Read(const Json& json, bool& value);
    static std::optional<std::string> Read(const Json& json, std::string& value);
    static std::optional<std::string> Read(const Json& json, JsonDateTime& value);
    static std::optional<std::string> Read(const Json& json, std::vector<bool>& value);

    template <class E>
    requires std::is_enum_v<E>
    static std::optional<std::string> Read(const Json& json, E& value) {
        constexpr auto& names = EnumNames<E>::Names;
        const int count = static_cast<int>(names.size());
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (int i = 0; i < count; ++i) {
                if (names[i] == text) {
                    value = static_cast<E>(i);
                    return std::nullopt;
                }
            }
            return ": unknown value \"" + text + "\" (expected " + Choices(names) + ")";
        }
        int number = 0;
        if (json.is_number_integer() && !Read(json, number)) {
            if (number < 0 || number >= count) {
                return ": " + std::to_string(number) + " is not a value (expected " + Choices(names) + ")";
            }
            value = static_cast<E>(number);
            return std::nullopt;
        }
        return Expected("a name", json);
    }

    template <class T> static std::optional<std::string> Read(const Json& json, std::vector<T>& value) {
        if (!json.is_array()) {
            return Expected("an array", json);
        }
        std::vector<T> items(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (auto problem = Read(json[i], items[i])) {
                // One message per array: the first bad element is enough to find the rest.
                return "[" + std::to_string(i) + "]" + *problem;
            }
        }
        value = std::move(items);
        return std::nullopt;
    }

    template <class T> static std::optional<std::string> Read(const Json& json, std::optional<T>& value) {
        T item{};
        if (auto problem = Read(json, item)) {
            return problem;
        }
        value = std::move(item);
        return std::nullopt;
    }

    // ": expected <what>, got <type>".
    static std::string Expected(std::string_view what, const Json& json);

private:
    template <std::size_t N> static std::string Choices(const std::array<std::string_view, N>& names) {
        std::string text;
        for (const auto name : names) {
            text += (text.empty() ? "" : ", ");
            text += name;
        }
        return text;
    }

    const Json& _object;
    std::string _where;
    std::vector<std::string>& _errors;
    std::vector<std::string> _known;
};
