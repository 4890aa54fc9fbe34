"""The pacing goals of tools/balance/report, measured on the events of the runs (events.csv of
`quillbrook --profile ... --stats-out`, read into dicts with float seconds and values).

goals() gives one row per goal: (goal, measured text, verdict), the verdict True (met), False
(not met) or None (not measured: the runs are too short to tell, and nothing seen so far fails it).
Worst seed unless said otherwise.
"""
import statistics

DAY = 86400.0
# What counts as something new for the player.
MILESTONES = {"player_level", "built", "tier", "hero", "rung", "story", "new_town"}
# The formatter's last suffix stands for 10^27: amounts from a thousand of it on cannot be read.
SHOWN_LIMIT = 1e30
# The long run holds nothing infinite or NaN for this many days.
LONG_DAYS = 365.0

# The windows the goals measure.
NOVELTY_FROM_DAY, NOVELTY_TO_DAY, NOVELTY_SHARE, MOST_EMPTY_IN_A_ROW = 15, 90, 0.8, 3
FIRST_TOWN_FROM_DAY, FIRST_TOWN_TO_DAY = 10, 20
LAST_LEVEL_FROM_DAY, LAST_LEVEL_TO_DAY = 25, 40
SHOWN_DAYS = 90


def times(events, kind):
    return [e["seconds"] for e in events if e["kind"] == kind]


def nth(values, n):
    return values[n - 1] if len(values) >= n else None


def first_town(events):
    """The events before the first new town: the buildings are built again after it."""
    founded = next((e["seconds"] for e in events if e["kind"] == "new_town"), float("inf"))
    return [e for e in events if e["seconds"] < founded]


def beyond_starters(events):
    unlocked = {e["subject"] for e in events if e["kind"] == "unlocked"}
    return [e["seconds"] for e in events if e["kind"] == "built" and e["subject"] in unlocked]


def visits(events):
    """Each visit (session) as (end in seconds, whether it brought something new), in order.
    Every session ends with its longest_wait row."""
    new = {e["session"] for e in events if e["kind"] in MILESTONES}
    return [(e["seconds"], e["session"] in new) for e in sorted(
        (e for e in events if e["kind"] == "longest_wait"), key=lambda e: e["session"])]


def sessions_without_milestone(events, until):
    return [end for end, new in visits(events) if end < until and not new]


def days_without_milestone(events, days):
    with_milestone = {int(e["seconds"] // DAY) for e in events if e["kind"] in MILESTONES}
    return [day for day in range(int(days)) if day not in with_milestone]


def share_of_new_visits(events, from_day, to_day):
    """The share of the visits that end within the days that bring something new; None for none."""
    window = [new for end, new in visits(events) if from_day * DAY <= end <= to_day * DAY]
    return sum(window) / len(window) if window else None


def longest_empty_run(events):
    """The most visits in a row that brought nothing new."""
    longest = run = 0
    for _, new in visits(events):
        run = 0 if new else run + 1
        longest = max(longest, run)
    return longest


def first_reach(events, kind, at_least):
    return next((e["seconds"] for e in events if e["kind"] == kind and e["value"] >= at_least), None)


def twelfth_returns(events, buildings):
    """For each new town, the seconds from its founding to its last building built again; None
    where the next town was founded first. The last town, still rebuilding at the end of the run,
    gives its time so far as a negative number (a lower bound)."""
    founded = times(events, "new_town")
    end = max((e["seconds"] for e in events), default=0.0)
    returns = []
    for index, start in enumerate(founded):
        until = founded[index + 1] if index + 1 < len(founded) else float("inf")
        built = [t for t in times(events, "built") if start <= t < until]
        if len(built) >= buildings:
            returns.append(built[buildings - 1] - start)
        else:
            returns.append(-(end - start) if until == float("inf") else None)
    return returns


def returns_sooner(returns):
    """(verdict, the largest ratio of a return to the one before, how many towns were no sooner
    than the one before), for towns after the first. A town rebuilding at the end fails only once
    it has taken longer than the one before; a town left before it was rebuilt fails."""
    ratios, late = [], 0
    for before, after in zip(returns, returns[1:]):
        if before is None or before < 0 or after is None:
            late += 1
        elif after < 0:
            late += -after >= before
        else:
            ratios.append(after / before)
            late += after >= before
    return late == 0, max(ratios, default=None), late


def within(seconds, from_day, to_day, days):
    """Verdict of a moment that must fall within the days, each run lasting `days`: None while it
    has not come and the runs end before the window does."""
    if seconds is None:
        return None if days < to_day else False
    return from_day * DAY <= seconds <= to_day * DAY


def all_of(verdicts):
    """False if any fails, else None if any is unmeasured, else True (and None for no runs)."""
    verdicts = list(verdicts)
    if False in verdicts:
        return False
    return None if not verdicts or None in verdicts else True


def largest_amount(events, until):
    """(value, what) of the largest shown amount recorded up to `until` seconds."""
    rows = [e for e in events if e["kind"] == "largest_amount" and e["seconds"] <= until]
    top = max(rows, key=lambda e: e["value"], default=None)
    return (top["value"], top["subject"]) if top else (None, None)


def minutes(seconds):
    return "never" if seconds is None else f"{seconds / 60:.1f} min"


def seconds_text(seconds):
    return "never" if seconds is None else f"{seconds:.1f} s"


def days_text(seconds):
    return "never" if seconds is None else f"day {seconds / DAY:.1f}"


def worst(values, pick=max):
    present = [v for v in values if v is not None]
    return pick(present) if len(present) == len(values) and present else None


def spread_text(values, text=days_text):
    present = [v for v in values if v is not None]
    if not present:
        return "never"
    missing = len(values) - len(present)
    return f"{text(min(present))} to {text(max(present))}" + (f" ({missing} run(s) never)" if missing else "")


def goals(runs, facts, days, long_run=None, long_days=0.0, player="Engaged"):
    """Every goal as a row. `runs` maps a profile to its runs' events (the daily player, engaged
    or a custom schedule, under "engaged"); `long_run` is the events of the long engaged run of
    `long_days` days, or None."""
    return (first_minutes(runs.get("active", [])) + daily_player(runs.get("engaged", []), facts, days, player) +
            casual_player(runs.get("casual", []), days) + economy(runs, facts, days, player) +
            amounts(runs, days, long_run, long_days, player))


def first_minutes(active):
    rows = []
    first_level = worst([nth(times(e, "level_bought"), 1) for e in active])
    rows.append(("First level bought under 15 s (active)", seconds_text(first_level),
                 first_level is not None and first_level < 15))
    first_player = worst([nth(times(e, "player_level"), 1) for e in active])
    rows.append(("First player level under 1 minute (active)", seconds_text(first_player),
                 first_player is not None and first_player < 60))
    two_beyond = worst([nth(beyond_starters(e), 2) for e in active])
    rows.append(("First two buildings beyond the starters within 10 minutes (active)", minutes(two_beyond),
                 two_beyond is not None and two_beyond <= 600))

    waits = [max([w["value"] for w in e if w["kind"] == "wait" and w["seconds"] - w["value"] < 7200] + [0.0])
             for e in active]
    longest = max(waits) if waits else None
    # Waits under a minute are not written down: none written means none reached a minute.
    rows.append(("Active: no wait over 5 minutes with nothing to buy, collect or start in the first two hours",
                 minutes(longest) if longest else "none of a minute or more",
                 longest is not None and longest <= 300))
    sixth = [nth(times(first_town(e), "built"), 6) for e in active]
    early, late = worst(sixth, min), worst(sixth, max)
    rows.append(("Active: sixth building at 45 to 90 minutes",
                 f"{minutes(early)} to {minutes(late)}" if early is not None else "never",
                 early is not None and late is not None and 45 * 60 <= early and late <= 90 * 60))
    return rows


def daily_player(engaged, facts, days, player):
    rows = []
    horizon = min(14.0, days) * DAY
    empty = [len(sessions_without_milestone(e, horizon)) for e in engaged]
    rows.append((f"{player}: every session of the first {min(14, int(days))} days brings a milestone",
                 f"{max(empty) if empty else 'no run'} session(s) without one (worst seed)",
                 bool(empty) and max(empty) == 0))
    twelfth = [nth(times(first_town(e), "built"), facts["buildings"]) for e in engaged]
    early, late = worst(twelfth, min), worst(twelfth, max)
    rows.append((f"{player}: all {facts['buildings']} buildings between day 3 and day 7",
                 f"{days_text(early)} to {days_text(late)}" if early is not None else "not all built",
                 all_of(within(t, 3, 7, days) for t in twelfth)))

    shares = [share_of_new_visits(e, NOVELTY_FROM_DAY, NOVELTY_TO_DAY) for e in engaged]
    measured = [s for s in shares if s is not None]
    # A share already below the goal fails; one short of the window's end is not judged yet.
    verdict = all_of([s >= NOVELTY_SHARE and (None if days < NOVELTY_TO_DAY else True) if s is not None else None
                      for s in shares])
    rows.append((f"{player}: something new in at least {NOVELTY_SHARE:.0%} of the visits of days "
                 f"{NOVELTY_FROM_DAY} to {NOVELTY_TO_DAY}",
                 f"{min(measured):.0%} of the visits (worst seed)" if measured else
                 f"no visit after day {NOVELTY_FROM_DAY} in {days:g} days", verdict))
    runs = [longest_empty_run(e) for e in engaged]
    rows.append((f"{player}: never more than {MOST_EMPTY_IN_A_ROW} visits in a row with nothing new",
                 f"at most {max(runs)} in a row (worst seed)" if runs else "no run",
                 bool(runs) and max(runs) <= MOST_EMPTY_IN_A_ROW))

    first_towns = [nth(times(e, "new_town"), 1) for e in engaged]
    rows.append((f"{player}: a first new town between day {FIRST_TOWN_FROM_DAY} and day {FIRST_TOWN_TO_DAY}",
                 spread_text(first_towns) if any(first_towns) else f"none in {days:g} days",
                 all_of(within(t, FIRST_TOWN_FROM_DAY, FIRST_TOWN_TO_DAY, days) for t in first_towns)))
    rows.append(new_towns_row(engaged, facts, days, player))

    last = [first_reach(e, "player_level", facts["last_level"]) for e in engaged]
    top = [max([x["value"] for x in e if x["kind"] == "player_level"] + [0]) for e in engaged]
    rows.append((f"{player}: the last player level ({facts['last_level']}) between day {LAST_LEVEL_FROM_DAY} "
                 f"and day {LAST_LEVEL_TO_DAY}",
                 spread_text(last) if any(last) else
                 f"not reached in {days:g} days (best seed at level {max(top) if top else 0:g})",
                 all_of(within(t, LAST_LEVEL_FROM_DAY, LAST_LEVEL_TO_DAY, days) for t in last)))
    return rows


def new_towns_row(engaged, facts, days, player):
    buildings = facts["buildings"]
    judged = [returns_sooner(twelfth_returns(e, buildings)) for e in engaged]
    towns = [len(times(e, "new_town")) for e in engaged]
    ratios = [ratio for _, ratio, _ in judged if ratio is not None]
    late = [count for _, _, count in judged]
    goal = f"{player}: each new town after the first brings all {buildings} buildings back sooner than the one before"
    if max(towns, default=0) < 2:
        return goal, f"at most {max(towns, default=0)} new town(s) in {days:g} days", (None if days < 90 else True)
    measured = (f"{min(towns)} to {max(towns)} new towns; " +
                (f"{min(late)} to {max(late)} of them no sooner than the one before; each return at most "
                 f"{max(ratios):.2f} of the time of the one before" if ratios else "no town rebuilt twice"))
    return goal, measured, all(met for met, _, _ in judged)


def casual_player(casual, days):
    walls = [len(days_without_milestone(e, days)) for e in casual]
    return [(f"Casual: progresses every day for {int(days)} days",
             f"{max(walls) if walls else 'no run'} day(s) without a milestone (worst seed)",
             bool(walls) and max(walls) == 0)]


def economy(runs, facts, days, player):
    engaged = runs.get("engaged", [])
    rows = []
    # How long the town takes to earn a gold reward, against how long its quest took.
    durations = facts["quest_seconds"]
    shares = [x["value"] / durations[x["subject"]] for e in runs.get("active", []) + engaged + runs.get("casual", [])
              for x in e if x["kind"] == "quest_income_seconds" and durations.get(x["subject"])]
    rows.append(("A quest pays at most what the town earns over the quest's own duration",
                 f"at most {max(shares):.2f} of its duration's income (of {len(shares)} gold rewards)"
                 if shares else "no gold reward", not shares or max(shares) <= 1.0 + 1e-6))
    per_day = [sum(x["value"] for x in e if x["kind"] == "gems_earned") / days for e in engaged]
    skips = max(per_day) / facts["cheapest_skip"] if per_day else None
    rows.append((f"{player}: gems earned buy at most one time skip a day on average",
                 f"{max(per_day):.1f} gems a day = {skips:.2f} of the cheapest skip ({facts['cheapest_skip']} gems)"
                 if per_day else "no run", skips is not None and skips <= 1.0))

    first_chance = [next((x["value"] for x in e if x["kind"] == "adventure"), None) for e in engaged]
    final = [[x["value"] for x in e if x["kind"] == "adventure"][-5:] for e in engaged]
    final_mean = [statistics.mean(f) for f in final if f]
    losses = sum(1 for e in engaged for x in e if x["kind"] == "adventure" and x["subject"] == "lost")
    rungs = [max([x["value"] for x in e if x["kind"] == "rung"] + [0]) for e in engaged]
    ok = (bool(final_mean) and None not in first_chance and min(first_chance) >= 0.95 and
          0.35 <= statistics.mean(final_mean) <= 0.65 and losses > 0)
    rows.append((f"{player}: the win chance per rung falls from sure to about half over the ladder",
                 (f"first {min(c for c in first_chance if c is not None):.0%}, last five rungs "
                  f"{statistics.mean(final_mean):.0%} (rungs {min(rungs):g} to {max(rungs):g} won, {losses} lost)")
                 if final_mean and None not in first_chance else "no adventure", ok))
    return rows


def amounts(runs, days, long_run, long_days, player):
    found = [largest_amount(e, SHOWN_DAYS * DAY) for found in runs.values() for e in found]
    top = max(((value, what) for value, what in found if value is not None), default=None)
    reached = top is not None and not top[0] < SHOWN_LIMIT
    rows = [(f"No shown amount (gold, gold per second, gems, bolts) at or above 10^30 within {SHOWN_DAYS} days "
             "(every profile)",
             f"largest {top[0]:.3g} ({top[1]}) in {min(days, SHOWN_DAYS):g} days" if top else "no amount recorded",
             False if reached else None if top is None or days < SHOWN_DAYS else True)]
    goal = f"{player}: nothing infinite or NaN in {LONG_DAYS:g} days (one long run)"
    if long_run is None:
        return rows + [(goal, "no long run", None)]
    broken = sorted({e["subject"] for e in long_run if e["kind"] == "non_finite"})
    value, what = largest_amount(long_run, float("inf"))
    largest = f"largest shown {value:.3g} ({what})" if value is not None else "no amount recorded"
    if broken:
        return rows + [(goal, f"{len(broken)} amount(s) not finite in {long_days:g} days, first "
                              f"{broken[0]}; {largest}", False)]
    return rows + [(goal, f"all finite in {long_days:g} days; {largest}", None if long_days < LONG_DAYS else True)]
