"""Runs zembrolt-career, whose path is the first argument, as a developer would."""

import hashlib
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)

# Writes the statement to a career as the game does, and is killed before the log is emptied into the file.
KILLED_WRITER = """
import os, sqlite3, sys
database = sqlite3.connect(sys.argv[1])
database.execute("PRAGMA wal_autocheckpoint = 0")
database.execute(sys.argv[2])
database.commit()
os._exit(0)
"""


def run(*arguments, env=None):
    return subprocess.run([PROGRAM, *map(str, arguments)], capture_output=True, text=True, timeout=300, env=env)


class CareerTool(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def play(self, *arguments):
        result = run("--data-dir", self.folder, "--json", *arguments)
        self.assertEqual(result.returncode, 0, result.stdout[-3000:] + result.stderr[-2000:])
        return json.loads(result.stdout)

    def verify(self, env=None):
        return run("--data-dir", self.folder, "--verify", env=env)

    def test_a_career_goes_on_from_its_folder_and_keeps_its_books(self):
        first = self.play("--days", 3, "--fault-rate", 0.1)
        self.assertEqual((first["days_played"], first["career_days"]), (3, 3))
        self.assertEqual([point["day"] for point in first["curve"]], [0, 1, 2])
        self.assertGreater(first["counts"]["league matches"], 0)
        self.assertGreater(first["counts"]["quick matches"], 0)
        for currency, line in first["ledger"].items():
            self.assertEqual(line["start"] + line["granted"] - line["charged"], line["end"], currency)
        self.assertEqual(self.verify().returncode, 0)

        second = self.play("--days", 1)
        self.assertEqual(second["career_days"], 4)
        self.assertEqual(second["curve"][0]["day"], 3)
        self.assertEqual(second["ledger"]["Money"]["start"], first["ledger"]["Money"]["end"])

    def test_a_career_without_our_clock_goes_on_from_now_as_the_window_left_it(self):
        # The game's window keeps no clock of ours: its career lives on the device's time, and goes on from there.
        self.play("--days", 2)
        clock = self.folder / "career-clock.json"
        played = json.loads(clock.read_text())["now"]
        clock.unlink()
        # Ticks of a tenth of a microsecond from the year one, as the clock file keeps them.
        now = int(time.time() * 10_000_000) + 621_355_968_000_000_000
        self.assertEqual(self.play("--days", 1)["career_days"], 1)
        carried = json.loads(clock.read_text())["now"]
        self.assertGreater(carried, played)
        self.assertGreaterEqual(carried, now, "the career went on from before the moment it was carried on")
        self.assertEqual(self.verify().returncode, 0)

    def test_cards_sold_at_auction_are_collected(self):
        # Collecting reloads the squad while the tool goes through its reserves; the sanitizers catch a stale one.
        summary = self.play("--days", 30)
        self.assertGreater(summary["counts"].get("cards sold", 0), 0)
        self.assertEqual(self.verify().returncode, 0)

    def test_verify_names_a_broken_side_a_lost_or_unreadable_record_and_a_missing_career(self):
        self.assertNotEqual(self.verify().returncode, 0)
        self.play("--days", 1)
        with sqlite3.connect(self.folder / "career.db") as database:
            (days,), = database.execute("SELECT json FROM entries WHERE name = 'CareerDays'")
            database.execute("DELETE FROM entries WHERE name = 'CareerDays'")
        result = self.verify()
        self.assertEqual(result.returncode, 1)
        self.assertIn("the career has lost CareerDays", result.stdout)
        with sqlite3.connect(self.folder / "career.db") as database:
            (account,), = database.execute("SELECT id FROM accounts")
            database.execute("INSERT INTO entries VALUES (?, 'CareerDays', ?)", (account, days))
        with sqlite3.connect(self.folder / "career.db") as database:
            (account, text), = database.execute("SELECT account, json FROM entries WHERE name = 'SquadUserData'")
            squad = json.loads(text)
            squad["starters"][1] = squad["starters"][0]
            database.execute("UPDATE entries SET json = ? WHERE account = ? AND name = 'SquadUserData'",
                             (json.dumps(squad), account))
        result = self.verify()
        self.assertEqual(result.returncode, 1)
        self.assertIn("the side has 11 starters, 10 of them different", result.stdout)
        with sqlite3.connect(self.folder / "career.db") as database:
            (training,), = database.execute("SELECT json FROM entries WHERE name = 'TrainingUserData'")
            database.execute("UPDATE entries SET json = ? WHERE name = 'TrainingUserData'", ('{"focusData": 7}',))
        result = self.verify()
        self.assertEqual(result.returncode, 1)
        self.assertIn("TrainingUserData cannot be read", result.stdout)
        with sqlite3.connect(self.folder / "career.db") as database:
            database.execute("UPDATE entries SET json = ? WHERE name = 'TrainingUserData'", (training,))
            kept = database.execute("UPDATE entries SET json = ? WHERE name = 'SidesAtStart'",
                                    ('{"quickMatch": {"fixtureID": "soon"}}',))
            self.assertEqual(kept.rowcount, 1)
        result = self.verify()
        self.assertEqual(result.returncode, 1)
        self.assertIn("SidesAtStart cannot be read", result.stdout)

    def test_verify_changes_neither_the_file_nor_its_log(self):
        self.play("--days", 1)
        database = sqlite3.connect(self.folder / "career.db")
        try:
            database.execute("PRAGMA wal_autocheckpoint = 0")
            database.execute("INSERT INTO accounts VALUES ('an account that has not begun')")
            database.commit()
            names = ("career.db", "career.db-wal")
            before = {name: (self.folder / name).read_bytes() for name in names}
            self.assertTrue(before["career.db-wal"])
            result = self.verify()
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            for name in names:
                self.assertEqual((self.folder / name).read_bytes(), before[name], name)
        finally:
            database.close()

    def tree(self):
        return {path.relative_to(self.folder): hashlib.sha256(path.read_bytes()).hexdigest()
                for path in self.folder.rglob("*") if path.is_file()}

    def test_verify_changes_no_byte_and_makes_no_file_however_the_game_left_the_folder(self):
        self.play("--days", 1)
        closed = self.tree()
        self.assertNotIn(Path("career.db-wal"), closed)
        result = self.verify()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(self.tree(), closed)

        def kill_writing(statement):
            subprocess.run([sys.executable, "-c", KILLED_WRITER, self.folder / "career.db", statement], check=True)
            self.assertIn(Path("career.db-wal"), self.tree())

        def verify_unwritable():
            # A folder that may not be written is checked all the same, and what is copied to read it is taken away.
            scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
            unwritable = ["chattr", "+i", self.folder] if os.geteuid() == 0 else ["chmod", "0500", self.folder]
            locked = subprocess.run(unwritable, capture_output=True).returncode == 0
            try:
                result = self.verify(env={**os.environ, "TMPDIR": str(scratch)})
            finally:
                subprocess.run(["chattr", "-i", self.folder] if os.geteuid() == 0 else ["chmod", "0700", self.folder],
                               capture_output=True)
            self.assertEqual(list(scratch.iterdir()), [])
            return result, locked

        kill_writing("INSERT INTO accounts VALUES ('an account that has not begun')")
        killed = self.tree()
        result, locked = verify_unwritable()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(self.tree(), killed)

        # What only the log holds is checked as the game would read it.
        kill_writing("UPDATE entries SET json = json_set(json, '$.holdings.Money.balance', 99999)"
                     " WHERE name = 'Balances'")
        killed = self.tree()
        result, locked = verify_unwritable()
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("Money is 99999", result.stdout + result.stderr)
        self.assertEqual(self.tree(), killed)
        if not locked:
            self.skipTest("the folder could not be made unwritable here")

    def test_a_damaged_clock_is_named_with_what_is_wrong_and_nothing_is_played(self):
        self.play("--days", 1)
        for text in ('{"now": 6390', 'null', '[]', '{"days": 1}', '{"now": 0, "days": 1}', '{"now": "x", "days": 1}'):
            with self.subTest(text):
                (self.folder / "career-clock.json").write_text(text)
                before = self.tree()
                result = run("--data-dir", self.folder, "--days", 1)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{self.folder / 'career-clock.json'} is damaged", result.stderr)
                self.assertEqual(self.tree(), before)

    def test_an_option_that_is_not_a_number_as_written_is_refused(self):
        for option, value in (("--fault-rate", "nan"), ("--fault-rate", "inf"), ("--fault-rate", "0x0.1"),
                              ("--seed", ""), ("--seed", "0x10"), ("--days", "1e1"), ("--away", " 3")):
            result = run("--data-dir", self.folder, option, value)
            self.assertEqual(result.returncode, 2, (option, value))
            self.assertEqual(result.stdout, "", (option, value))
        self.assertFalse((self.folder / "career.db").exists())


if __name__ == "__main__":
    unittest.main()
