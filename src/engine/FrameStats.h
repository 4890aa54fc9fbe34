#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

// The times of the frames a window drew, for `--frame-stats`: each frame's work (events, the
// world's step, sound), drawing and presenting in milliseconds, and a summary of them. Kept by
// the frame loop; written when it ends.
class FrameStats {
public:
    // A frame longer than this misses a display refresh at 60 Hz.
    static constexpr double BudgetMilliseconds = 1000.0 / 60.0;

    struct Frame {
        double WorkMilliseconds = 0.0;
        double DrawMilliseconds = 0.0;
        double PresentMilliseconds = 0.0;
        double Total() const { return WorkMilliseconds + DrawMilliseconds + PresentMilliseconds; }
    };
    // Median, 99th percentile (nearest rank) and longest of one measure over the frames.
    struct Spread {
        double Median = 0.0;
        double P99 = 0.0;
        double Longest = 0.0;
    };

    void Record(const Frame& frame) { _frames.push_back(frame); }
    std::size_t Count() const { return _frames.size(); }
    const std::vector<Frame>& Frames() const { return _frames; }
    Spread Work() const;
    Spread Draw() const;
    Spread Present() const;
    Spread Total() const;
    // Frames whose work, drawing and presenting together took longer than the budget.
    std::size_t OverBudget() const;

    // One line a frame (frame,work_ms,draw_ms,present_ms,total_ms), then the summary as lines
    // starting with '#', so a spreadsheet reads the table and a person the end.
    void Write(std::ostream& out) const;
    void WriteSummary(std::ostream& out) const;

private:
    Spread SpreadOf(double (*measure)(const Frame&)) const;
    std::vector<Frame> _frames;
};
