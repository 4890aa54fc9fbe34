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
    // The player has been shown this grant (or it was too short to show). A grant that has not
    // been shown yet joins the next one, so a quick second absence does not hide the first.
    bool Greeted = false;
};
