#pragma once

// What the generators earned from the last grant of time away (a start from the save file or a
// return to the window): the time they were given and the gold that reached the balance meanwhile.
// The welcome-back screen shows it; its video pays the same gold once more.
struct TimeAwayEarnings {
    // Counts the grants since start; 0 while there has been none.
    int Serial = 0;
    // The ticks the generators were given (after their cap), in seconds.
    float SecondsAway = 0.0f;
    // Gold added to the balance by those ticks, measured, not estimated.
    double GoldEarned = 0.0;
    // The video's bonus for this grant has been paid.
    bool BonusPaid = false;
    // The player has seen this grant and closed its screen (or it was too short to show). Until
    // then the next grant joins it under the same serial, so a quick second absence, before the
    // screen or while it is up, adds to the greeting instead of replacing it.
    bool Greeted = false;
};
