#pragma once

#include "engine/platform/IPlatform.h"

// The window's platform: addresses open in the desktop's browser. A failure is logged; the game
// carries on.
class SdlPlatform final : public IPlatform {
public:
    void OpenUrl(const std::string& address) override;
};
