/*
 * Turns the recorded frames into a table and a summary. The four public measures each hand
 * SpreadOf a small function that picks one time out of a frame; SpreadOf collects and sorts those
 * values in a copy, so the frames stay in the order they were drawn. Write prints the table and
 * ends with WriteSummary.
 */
#include "engine/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

FrameStats::Spread FrameStats::SpreadOf(double (*measure)(const Frame&)) const {
    if (_frames.empty()) {
        return {};
    }
    std::vector<double> values;
    values.reserve(_frames.size());
    for (const Frame& frame : _frames) {
        values.push_back(measure(frame));
    }
    std::sort(values.begin(), values.end());
    const std::size_t count = values.size();
    Spread spread;
    // An even count has no middle value, so the two around the middle are averaged: 4, 6, 8, 20
    // gives 7.
    spread.Median = count % 2 == 1 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) * 0.5;
    // Nearest rank: the smallest value that at least 99 % of the frames do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(count)));
    // Ranks count from 1, indexes from 0. For 150 frames the rank is 148.5 rounded up to 149, so
    // index 148; for 10 frames it is 10, the longest frame itself.
    spread.P99 = values[std::clamp<std::size_t>(rank, 1, count) - 1];
    spread.Longest = values.back();
    return spread;
}

FrameStats::Spread FrameStats::Work() const {
    return SpreadOf([](const Frame& frame) { return frame.WorkMilliseconds; });
}

FrameStats::Spread FrameStats::Draw() const {
    return SpreadOf([](const Frame& frame) { return frame.DrawMilliseconds; });
}

FrameStats::Spread FrameStats::Present() const {
    return SpreadOf([](const Frame& frame) { return frame.PresentMilliseconds; });
}

FrameStats::Spread FrameStats::Total() const {
    return SpreadOf([](const Frame& frame) { return frame.Total(); });
}

std::size_t FrameStats::OverBudget() const {
    return static_cast<std::size_t>(std::count_if(_frames.begin(), _frames.end(), [](const Frame& frame) {
        // A frame that takes exactly the budget is still within it.
        return frame.Total() > BudgetMilliseconds;
    }));
}

void FrameStats::Write(std::ostream& out) const {
    out << "frame,work_ms,draw_ms,present_ms,total_ms\n";
    char line[160];
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        const Frame& frame = _frames[i];
        std::snprintf(line, sizeof line, "%zu,%.3f,%.3f,%.3f,%.3f\n", i + 1, frame.WorkMilliseconds,
                      frame.DrawMilliseconds, frame.PresentMilliseconds, frame.Total());
        out << line;
    }
    WriteSummary(out);
}

void FrameStats::WriteSummary(std::ostream& out) const {
    char line[160];
    std::snprintf(line, sizeof line, "# frames drawn: %zu, over %.1f ms: %zu\n", _frames.size(),
                  BudgetMilliseconds, OverBudget());
    out << line;
    // The rows share the one line buffer, so each is sent out before the next is formatted.
    const auto row = [&](const char* name, const Spread& spread) {
        std::snprintf(line, sizeof line, "# %-8s median %.3f ms, p99 %.3f ms, longest %.3f ms\n", name,
                      spread.Median, spread.P99, spread.Longest);
        out << line;
    };
    row("work", Work());
    row("draw", Draw());
    row("present", Present());
    row("total", Total());
}
