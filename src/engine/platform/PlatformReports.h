#pragma once

#include <functional>
#include <vector>

// Reports of the platform services (a video finished, a purchase went through, the social SDK
// is ready) are never delivered inside the call that asked for them: the service posts them
// here and the frame loop delivers them before the next frame, on the main thread. Reports
// posted while others are being delivered wait for the next delivery.
class PlatformReports {
public:
    void Post(std::function<void()> report) {
        if (report) {
            _pending.push_back(std::move(report));
        }
    }
    // Runs every report posted so far, in posting order; returns how many ran.
    std::size_t Deliver();
    bool Empty() const { return _pending.empty(); }
    void Clear() { _pending.clear(); }

private:
    std::vector<std::function<void()>> _pending;
};
