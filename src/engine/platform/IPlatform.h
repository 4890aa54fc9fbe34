#pragma once

#include <string>

// What the operating system does for the game beyond files and time.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Opens an address in the browser or the store app.
    virtual void OpenUrl(const std::string& address) = 0;
};
