#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for the life of this object, then puts back the value it had (or
// its absence), so that one test's setting never reaches the next.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* previous = std::getenv(name)) {
            _previous = previous;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (_previous) {
            setenv(_name.c_str(), _previous->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

// No display and no sound card on a build machine: SDL draws offscreen and plays nothing.
struct OffscreenSdl {
    ScopedEnvironment Video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnvironment Audio{"SDL_AUDIODRIVER", "dummy"};
};
