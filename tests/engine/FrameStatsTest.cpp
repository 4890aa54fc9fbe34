/*
 * Feeds frames of known length into FrameStats and checks the figures that come out. Both tests
 * build their statistics through Recorded, which splits each total into work, drawing and
 * presenting by fixed shares, so one list of totals settles the expected value of every measure.
 * The first test reads the summary through the accessors, the second reads the text that Write
 * produces.
 */
#include "engine/FrameStats.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

FrameStats Recorded(const std::vector<double>& totals) {
    FrameStats stats;
    for (const double total : totals) {
        // Work, drawing and presenting split the frame unevenly, so the measures tell apart.
        stats.Record(FrameStats::Frame{total * 0.5, total * 0.25, total * 0.25});
    }
    return stats;
}

struct SpreadCase {
    const char* name;
    std::vector<double> totals;
    double median;
    double p99;
    double longest;
    std::size_t overBudget;
};

TEST(FrameStatsTest, TheSummaryHasTheMedianTheP99TheLongestAndTheFramesOverBudget) {
    std::vector<double> hundred;
    // Totals of 1 to 100 put the median between 50 and 51, at 50.5, and the P99 at the 99th value
    // in order. The 84 frames from 17 to 100 are over the budget.
    for (int i = 1; i <= 100; ++i) {
        hundred.push_back(static_cast<double>(i));
    }
    // In 200 frames the P99 is the 198th value in order, still 10.0, so the single 40.0 shows only
    // in the longest and in the count over budget.
    std::vector<double> steadyWithOneHitch(199, 10.0);
    steadyWithOneHitch.push_back(40.0);
    const SpreadCase cases[] = {
        {"none", {}, 0.0, 0.0, 0.0, 0},
        {"one", {12.0}, 12.0, 12.0, 12.0, 0},
        {"an even count", {4.0, 1.0, 3.0, 2.0}, 2.5, 4.0, 4.0, 0},
        // The budget is a 60 Hz refresh: 16.7 ms is within it, 16.7 ms and a bit is not.
        {"around the budget", {16.0, 16.6, 16.8, 30.0}, 16.7, 30.0, 30.0, 2},
        {"a hundred frames", hundred, 50.5, 99.0, 100.0, 84},
        {"one hitch in two hundred", steadyWithOneHitch, 10.0, 10.0, 40.0, 1},
    };
    for (const SpreadCase& test : cases) {
        SCOPED_TRACE(test.name);
        const FrameStats stats = Recorded(test.totals);
        EXPECT_DOUBLE_EQ(stats.Total().Median, test.median);
        EXPECT_DOUBLE_EQ(stats.Total().P99, test.p99);
        EXPECT_DOUBLE_EQ(stats.Total().Longest, test.longest);
        EXPECT_DOUBLE_EQ(stats.Work().Longest, test.longest * 0.5);
        EXPECT_DOUBLE_EQ(stats.Present().Median, test.median * 0.25);
        EXPECT_EQ(stats.OverBudget(), test.overBudget);
    }
}

TEST(FrameStatsTest, TheFileHasALineAFrameThenTheSummary) {
    const FrameStats stats = Recorded({8.0, 20.0});
    std::ostringstream out;
    stats.Write(out);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> read;
    while (std::getline(lines, line)) {
        read.push_back(line);
    }
    // The lines below are read by index, so a shorter file has to stop the test here.
    ASSERT_GE(read.size(), 4u);
    EXPECT_EQ(read[0], "frame,work_ms,draw_ms,present_ms,total_ms");
    EXPECT_EQ(read[1], "1,4.000,2.000,2.000,8.000");
    EXPECT_EQ(read[2], "2,10.000,5.000,5.000,20.000");
    EXPECT_EQ(read[3], "# frames drawn: 2, over 16.7 ms: 1");
    // The median of 8 and 20 is 14, and of two frames the P99 is the longer.
    EXPECT_NE(out.str().find("# total    median 14.000 ms, p99 20.000 ms, longest 20.000 ms"),
              std::string::npos)
        << out.str();
}

} // namespace
