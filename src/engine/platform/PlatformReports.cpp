/*
 * Swaps the queue out before running it, so a report can post new ones without disturbing the
 * loop.
 */
#include "engine/platform/PlatformReports.h"

std::size_t PlatformReports::Deliver() {
    std::vector<std::function<void()>> due;
    due.swap(_pending);
    for (auto& report : due) {
        report();
    }
    return due.size();
}
