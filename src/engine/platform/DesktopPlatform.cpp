/*
 * Records each requested address and logs it, without opening anything.
 */
#include "engine/platform/DesktopPlatform.h"

#include "engine/Services.h"

void DesktopPlatform::OpenUrl(const std::string& address) {
    _opened.push_back(address);
    Services::Logger().Info("open address: " + address);
}
