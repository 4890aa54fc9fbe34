"""The goals of the pacing report (tools/balance/goals.py) on small made-up runs: each case is a
few events written as the recorder writes them, and the verdict its goal must reach."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "balance"))
import goals  # noqa: E402

DAY = goals.DAY
FACTS = {"buildings": 3, "last_level": 120, "cheapest_skip": 80, "quest_seconds": {"Post": 21600.0}}


def event(seconds, kind, subject="", value=0.0, session=0):
    return {"seconds": float(seconds), "session": session, "kind": kind, "subject": subject, "value": float(value)}


def visits_of(pattern, first_day=0.0, first_session=0, per_day=5):
    """A run of visits, one character each: "x" brought a milestone (a tier), "." nothing."""
    events = []
    for index, mark in enumerate(pattern):
        end = (first_day + index / per_day) * DAY + 600
        if mark == "x":
            events.append(event(end - 300, "tier", "Mill", 2, first_session + index))
        events.append(event(end, "longest_wait", "", 500, first_session + index))
    return events


def verdict(rows, starts_with):
    found = [met for goal, _, met in rows if goal.startswith(starts_with)]
    assert len(found) == 1, f"one goal starting {starts_with!r}, found {len(found)}"
    return found[0]


def daily(run, days):
    return goals.daily_player([run], FACTS, days, "Engaged")


def town_run(founded, rebuilt_after, end):
    """New towns founded on the given days, each rebuilding all three buildings after the given
    days (None: never), the run lasting until day `end`."""
    events = []
    for day, after in zip(founded, rebuilt_after):
        events.append(event(day * DAY, "new_town", "", 0.5))
        if after is not None:
            events += [event((day + after * share) * DAY, "built", "Mill", 1) for share in (0.2, 0.6, 1.0)]
    return events + [event(end * DAY, "longest_wait", "", 0)]


class VisitGoals(unittest.TestCase):
    def test_empty_visits_in_a_row(self):
        cases = [("xxx...xx", True), ("xx....x", False), ("....", False), ("x...x...x", True), ("xxxx", True)]
        for pattern, met in cases:
            with self.subTest(pattern=pattern):
                self.assertIs(verdict(daily(visits_of(pattern), 2), "Engaged: never more than 3"), met)

    def test_share_of_visits_with_something_new_from_day_15(self):
        early_gaps = "." * 3 + "x"  # before day 15: not in the share
        cases = [
            # (visits from day 15, days run, verdict)
            ("xxxx.", 90, True),    # 80 %
            ("xxx..", 90, False),   # 60 %
            ("xxxx.", 30, None),    # looks fine, but the window is not over
            ("x..x.", 30, False),   # already under: fails however the rest goes
            ("", 10, None),         # no visit from day 15 on
        ]
        for pattern, days, met in cases:
            with self.subTest(pattern=pattern, days=days):
                run = visits_of(early_gaps, first_day=14) + visits_of(pattern, first_day=15, first_session=10)
                self.assertIs(verdict(daily(run, days), "Engaged: something new in at least"), met)

    def test_a_new_town_is_something_new(self):
        run = visits_of("..") + [event(0.5 * DAY, "new_town", "", 0.3, 2), event(0.5 * DAY + 600, "longest_wait",
                                                                                "", 0, 2)]
        self.assertEqual(goals.longest_empty_run(run), 2)
        self.assertEqual([new for _, new in goals.visits(run)], [False, False, True])


class NewTownGoals(unittest.TestCase):
    def test_first_new_town_between_day_10_and_20(self):
        cases = [([9], 90, False), ([10], 90, True), ([20], 90, True), ([21], 90, False), ([], 90, False),
                 ([], 12, None), ([9], 12, False)]
        for founded, days, met in cases:
            with self.subTest(founded=founded, days=days):
                run = town_run(founded, [None] * len(founded), days)
                self.assertIs(verdict(daily(run, days), "Engaged: a first new town"), met)

    def test_each_later_town_brings_the_buildings_back_sooner(self):
        cases = [
            # (founded on days, rebuilt after days, run's end, verdict)
            ([12, 30, 50], [6, 4, 3], 90, True),
            ([12, 30, 50], [6, 4, 4], 90, False),      # not sooner
            ([12, 30], [6, 7], 90, False),             # slower
            ([12, 30], [None, 4], 90, False),          # the first never rebuilt before the next
            ([12, 30, 88], [6, 4, None], 90, True),    # the last still rebuilding, within the time before
            ([12, 30, 80], [6, 4, None], 90, False),   # ... already longer than the one before
            ([12], [5], 90, True),                     # a single new town: nothing to compare
            ([], [], 5, None),                         # too short to tell
        ]
        for founded, after, end, met in cases:
            with self.subTest(founded=founded, after=after, end=end):
                self.assertIs(verdict(daily(town_run(founded, after, end), end), "Engaged: each new town"), met)

    def test_the_towns_no_sooner_than_the_one_before_are_counted(self):
        # Two runs: one tie; then a tie and a town left before it was rebuilt, which neither
        # brought the buildings back nor lets the next one be compared.
        runs = [town_run([12, 30, 50], [6, 4, 4], 90), town_run([12, 30, 50, 70], [6, 6, None, 3], 90)]
        rows = goals.daily_player(runs, FACTS, 90, "Engaged")
        measured = next(text for goal, text, _ in rows if goal.startswith("Engaged: each new town"))
        self.assertIn("1 to 3 of them no sooner than the one before", measured)


    def test_the_first_town_alone_counts_for_the_buildings_of_the_first_days(self):
        # Two buildings on day 1, a new town on day 2, three built again on day 4: the first town
        # never had all three.
        run = [event(DAY, "built", "Mill", 1), event(DAY, "built", "Pier", 1), event(2 * DAY, "new_town", "", 1)]
        run += [event(4 * DAY, "built", name, 1) for name in ("Mill", "Pier", "Barn")]
        self.assertIs(verdict(daily(run, 90), "Engaged: all 3 buildings"), False)


class LevelAndAmountGoals(unittest.TestCase):
    def test_last_level_between_day_25_and_40(self):
        cases = [(24.9, 90, False), (25, 90, True), (40, 90, True), (41, 90, False), (None, 90, False),
                 (None, 30, None)]
        for day, days, met in cases:
            with self.subTest(day=day, days=days):
                run = [event(1 * DAY, "player_level", "", 119)]
                if day is not None:
                    run.append(event(day * DAY, "player_level", "", 120))
                self.assertIs(verdict(daily(run, days), "Engaged: the last player level"), met)

    def test_shown_amounts_stay_under_10_to_the_30(self):
        cases = [(9.9e29, 90, True), (1e30, 90, False), (float("inf"), 90, False), (1e31, 2, False),
                 (1e20, 2, None)]
        for largest, days, met in cases:
            with self.subTest(largest=largest, days=days):
                runs = {"casual": [[event(DAY, "largest_amount", "gold", largest)]],
                        "engaged": [[event(DAY, "largest_amount", "gems", 10)]]}
                self.assertIs(verdict(goals.amounts(runs, days, None, 0, "Engaged"), "No shown amount"), met)

    def test_an_amount_past_90_days_is_not_counted(self):
        runs = {"engaged": [[event(DAY, "largest_amount", "gold", 1e20),
                             event(91 * DAY, "largest_amount", "gold", 1e40)]]}
        self.assertIs(verdict(goals.amounts(runs, 120, None, 0, "Engaged"), "No shown amount"), True)

    def test_the_long_run_finds_nothing_infinite(self):
        cases = [([], 365, True), ([event(200 * DAY, "non_finite", "gold cost of Mill")], 365, False),
                 ([], 10, None), (None, 0, None)]
        for found, long_days, met in cases:
            with self.subTest(found=found, long_days=long_days):
                long_run = None if found is None else found + [event(DAY, "largest_amount", "gold", 1e50)]
                rows = goals.amounts({}, 90, long_run, long_days, "Engaged")
                self.assertIs(verdict(rows, "Engaged: nothing infinite or NaN"), met)


class QuestGoal(unittest.TestCase):
    def test_a_quest_pays_at_most_its_durations_income(self):
        cases = [(21600, True), (21700, False)]
        for income_seconds, met in cases:
            with self.subTest(income_seconds=income_seconds):
                runs = {"engaged": [[event(DAY, "quest_income_seconds", "Post", income_seconds)]]}
                self.assertIs(verdict(goals.economy(runs, FACTS, 1, "Engaged"), "A quest pays"), met)


class WholeTable(unittest.TestCase):
    def test_every_goal_has_a_row_on_no_runs_at_all(self):
        rows = goals.goals({}, FACTS, 2)
        self.assertEqual(len(rows), 18)
        self.assertTrue(all(met in (True, False, None) for _, _, met in rows))


if __name__ == "__main__":
    unittest.main()
