/*
 * Turns JSON values into typed C++ values and words the problem when one does not fit. Each Read
 * overload here assigns its output only once the whole value has passed, so a failed read leaves
 * the field's previous value in place. The int and float overloads go through the wider type first
 * and then check the range. Field and LiveOnly share the _known list with Finish, so Finish has to
 * come after every one of those calls for the record.
 */
#include "core/CatalogueReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Numbers are shown with their text because the type alone explains nothing: 1.5 read as an
// integer ends in "got number 1.5", while an array gives just "array".
std::string Describe(const nlohmann::json& json) {
    if (json.is_number()) {
        std::ostringstream text;
        text << "number " << json.dump();
        return text.str();
    }
    return json.type_name();
}

} // namespace

std::string CatalogueReader::Expected(std::string_view what, const Json& json) {
    return ": expected " + std::string(what) + ", got " + Describe(json);
}

void CatalogueReader::LiveOnly(const char* name) {
    // Listed as known even though it is refused, or Finish would report the same key again as
    // unknown.
    _known.emplace_back(name);
    if (_object.contains(name)) {
        _errors.push_back(_where + ": " + name + ": is set by the game while it runs and cannot be authored");
    }
}

void CatalogueReader::Finish() {
    for (const auto& item : _object.items()) {
        if (std::find(_known.begin(), _known.end(), item.key()) == _known.end()) {
            _errors.push_back(_where + ": " + item.key() + ": unknown field");
        }
    }
}

std::optional<std::string> CatalogueReader::Read(const Json& json, std::int64_t& value) {
    // The parser stores non-negative integers as unsigned, so they are tested first. Anything
    // above 9223372036854775807 would turn negative in the cast below.
    if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return ": " + json.dump() + " is out of range";
        }
        value = static_cast<std::int64_t>(json.get<std::uint64_t>());
        return std::nullopt;
    }
    // Negative integers pass here. A number written with a fraction, even 2.0, is stored as
    // floating point and refused.
    if (!json.is_number_integer()) {
        return Expected("an integer", json);
    }
    value = json.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::string> CatalogueReader::Read(const Json& json, int& value) {
    std::int64_t wide = 0;
    if (auto problem = Read(json, wide)) {
        return problem;
    }
    // For example 3000000000 fits 64 bits but exceeds 2147483647, and the cast would change its
    // value.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return ": " + json.dump() + " does not fit a 32-bit integer";
    }
    value = static_cast<int>(wide);
    return std::nullopt;
}

std::optional<std::string> CatalogueReader::Read(const Json& json, double& value) {
    if (!json.is_number()) {
        return Expected("a number", json);
    }
    const double number = json.get<double>();
    if (!std::isfinite(number)) {
        return ": must be a finite number";
    }
    value = number;
    return std::nullopt;
}

std::optional<std::string> CatalogueReader::Read(const Json& json, float& value) {
    double number = 0.0;
    if (auto problem = Read(json, number)) {
        return problem;
    }
    // A double that single precision cannot hold would turn into infinity.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return ": " + json.dump() + " is too large for a single-precision number";
    }
    value = static_cast<float>(number);
    return std::nullopt;
}

std::optional<std::string> CatalogueReader::Read(const Json& json, bool& value) {
    if (!json.is_boolean()) {
        return Expected("true or false", json);
    }
    value = json.get<bool>();
    return std::nullopt;
}

std::optional<std::string> CatalogueReader::Read(const Json& json, std::string& value) {
    if (!json.is_string()) {
        return Expected("a string", json);
    }
    value = json.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> CatalogueReader::Read(const Json& json, JsonDateTime& value) {
    // The same form as in the save file: {"value": <Windows file time>}.
    if (!json.is_object()) {
        return Expected("an object {\"value\": <file time>}", json);
    }
    for (const auto& item : json.items()) {
        if (item.key() != "value") {
            return "." + item.key() + ": unknown field";
        }
    }
    // An object without the key, {}, is accepted and gives a default date, which replaces the one
    // in the field.
    JsonDateTime moment;
    if (const auto found = json.find("value"); found != json.end()) {
        if (auto problem = Read(*found, moment.value)) {
            return ".value" + *problem;
        }
    }
    value = moment;
    return std::nullopt;
}

// Elements of std::vector<bool> are proxies that cannot bind to bool&, so the header's vector
// template cannot read into them; each goes through a local bool instead.
std::optional<std::string> CatalogueReader::Read(const Json& json, std::vector<bool>& value) {
    if (!json.is_array()) {
        return Expected("an array", json);
    }
    std::vector<bool> items(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        bool item = false;
        if (auto problem = Read(json[i], item)) {
            return "[" + std::to_string(i) + "]" + *problem;
        }
        items[i] = item;
    }
    value = std::move(items);
    return std::nullopt;
}
