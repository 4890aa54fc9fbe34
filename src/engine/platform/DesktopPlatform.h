#pragma once

#include "engine/platform/IPlatform.h"

#include <vector>

// Without a window there is no browser to open: the address is written to the debug log (and
// kept, for tests). The window backend installs one that really opens it.
class DesktopPlatform final : public IPlatform {
public:
    void OpenUrl(const std::string& address) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};
