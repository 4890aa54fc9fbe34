#pragma once

#include <string>

// How many levels the level panel's buy button buys at once: one, ten, up to the next tier, or
// as many as the balances pay for. The choice lasts for the session (it is not saved). The
// levels are bought one at a time through the ordinary level purchase, so each raises its events.
class UIBulkBuy {
public:
    enum class Mode { One = 0, Ten = 1, NextTier = 2, Max = 3 };
    static constexpr int ModeCount = 4;

    // The levels one press would buy now and what they cost together.
    struct Plan {
        int Levels = 0;
        double Gold = 0.0;
        double Bolts = 0.0;
        // The balances pay for all of it.
        bool Affordable = false;
    };

    static Mode Current() { return _mode; }
    static void Choose(Mode mode) { _mode = mode; }
    // The caption of a mode's toggle button.
    static std::string Caption(Mode mode);

    // The plan for the generator in the current mode: never past the next tier's threshold, at
    // least one level shown (with its price) while another level may be bought at all.
    static Plan PlanFor(int id);
    static Plan PlanFor(int id, Mode mode);
    // Buys the plan's levels one by one, stopping early if a level can no longer be paid for.
    // Returns the levels bought.
    static int Buy(int id);

private:
    static Plan Priced(int id, int levels);
    static Mode _mode;
};
