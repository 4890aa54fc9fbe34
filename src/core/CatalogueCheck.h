/*
 * Tests single rules on a loaded record and appends a message for each one that fails. The methods
 * return nothing and do not throw on a failed rule, so a caller can run many in a row and the
 * shared error list tells the outcome. The messages are put together in Fail, with values turned
 * into text by Text.
 */
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

// The rules checked on one loaded record. Each failed rule adds "where: field: problem" to the
// error list, so the content author sees every fault of a load at once.
class CatalogueCheck {
public:
    CatalogueCheck(std::string where, std::vector<std::string>& errors)
        : _where(std::move(where)), _errors(errors) {}

    void Fail(const std::string& field, const std::string& problem) {
        _errors.push_back(_where + ": " + field + ": " + problem);
    }
    // The problem text is built by the caller even when the rule holds.
    void Require(bool holds, const std::string& field, const std::string& problem) {
        if (!holds) {
            Fail(field, problem);
        }
    }

    // Value and bound share one type T, so a call that mixes int and double does not compile
    // unless one side is converted.
    template <class T> void AtLeast(const std::string& field, T value, T least) {
        if (value < least) {
            Fail(field, "must be at least " + Text(least) + ", is " + Text(value));
        }
    }
    template <class T> void Above(const std::string& field, T value, T bound) {
        // Written as a negation so that NaN, which compares false with everything, is reported
        // too.
        if (!(value > bound)) {
            Fail(field, "must be greater than " + Text(bound) + ", is " + Text(value));
        }
    }
    // Both ends are allowed: from 0 to 3 accepts 0 and 3 and reports 4.
    template <class T> void Within(const std::string& field, T value, T least, T most) {
        if (value < least || value > most) {
            Fail(field, "must be from " + Text(least) + " to " + Text(most) + ", is " + Text(value));
        }
    }

    template <class V> void NotEmpty(const std::string& field, const V& items) {
        if (items.empty()) {
            Fail(field, "must not be empty");
        }
    }
    template <class V> void MinSize(const std::string& field, const V& items, std::size_t least) {
        if (items.size() < least) {
            Fail(field, "must have at least " + Text(least) + " entries, has " + Text(items.size()));
        }
    }
    template <class V> void MaxSize(const std::string& field, const V& items, std::size_t most) {
        if (items.size() > most) {
            Fail(field, "must have at most " + Text(most) + " entries, has " + Text(items.size()));
        }
    }
    template <class V> void ExactSize(const std::string& field, const V& items, std::size_t count) {
        if (items.size() != count) {
            Fail(field, "must have exactly " + Text(count) + " entries, has " + Text(items.size()));
        }
    }
    // Each entry at least `least`; reports the first one below.
    template <class V, class T> void AllAtLeast(const std::string& field, const V& items, T least) {
        // With {5, 2, 1} and a least of 3, only entry [1] is reported, as "must be at least 3, is
        // 2". AtLeast repeats the comparison in order to write the message.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] < least) {
                AtLeast(field + "[" + Text(i) + "]", items[i], least);
                return;
            }
        }
    }
    // Each entry greater than (or, when not strict, not below) the one before it.
    template <class V> void Increasing(const std::string& field, const V& items, bool strict = true) {
        // Starts at the second entry, so an empty list or a single entry passes. {1, 3, 3} fails
        // at [2] when strict and passes when not. Only the first break in the order is reported.
        for (std::size_t i = 1; i < items.size(); ++i) {
            if (strict ? !(items[i] > items[i - 1]) : items[i] < items[i - 1]) {
                Fail(field + "[" + Text(i) + "]",
                     std::string("must be ") + (strict ? "greater than" : "at least") +
                         " the entry before it (" + Text(items[i - 1]) + "), is " + Text(items[i]));
                return;
            }
        }
    }

    // Uses the stream's default format, so a double shows six significant digits: 1234567.0 reads
    // "1.23457e+06" in a message, although the comparison used the full value.
    template <class T> static std::string Text(const T& value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

private:
    std::string _where;
    // A reference to the caller's list, which must outlive this check.
    std::vector<std::string>& _errors;
};
