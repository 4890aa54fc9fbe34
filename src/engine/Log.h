#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>

// The debug log. Lines go to standard error (unless muted) and the latest ones are kept so that
// tests and the headless summary can read them. Lines may come from the save writer's thread too.
class Log {
public:
    enum class Level { Info, Warning, Error };

    void Info(std::string_view message) { Write(Level::Info, message); }
    void Warning(std::string_view message) { Write(Level::Warning, message); }
    void Error(std::string_view message) { Write(Level::Error, message); }
    void Write(Level level, std::string_view message);

    void SetEcho(bool echo) { _echo = echo; }
    // Read while no other thread writes (tests, once saving has finished).
    const std::deque<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() {
        const std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    static constexpr std::size_t MaxLines = 500;
    mutable std::mutex _mutex;
    std::deque<std::string> _lines;
    bool _echo = true;
};
