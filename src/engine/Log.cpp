/*
 * Prefixes each message by its level, echoes it to standard error and keeps it in a bounded queue,
 * with one mutex covering both writing and searching.
 */
#include "engine/Log.h"

#include <cstdio>

void Log::Write(Level level, std::string_view message) {
    const char* prefix = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
    std::string line = prefix;
    line += message;
    const std::lock_guard lock(_mutex);
    if (_echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    _lines.push_back(std::move(line));
    // One line was just added, so dropping one restores the limit.
    if (_lines.size() > MaxLines) {
        _lines.pop_front();
    }
}

bool Log::Contains(std::string_view fragment) const {
    const std::lock_guard lock(_mutex);
    for (const auto& line : _lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}
