"""Runs zembrolt-sim, whose path is the first argument, as a developer would."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)


def run(*arguments):
    return subprocess.run([PROGRAM, *map(str, arguments)], capture_output=True, text=True, timeout=120)


def summary(*arguments):
    return json.loads(run("--json", *arguments).stdout)


class SimTool(unittest.TestCase):
    def setUp(self):
        self.file = Path(self.enterContext(tempfile.TemporaryDirectory())) / "sides.json"

    def test_the_scorecard_the_trace_and_the_summary_tell_of_one_match(self):
        printed = run("--seed", -7, "--trace").stdout
        balls = [line.split() for line in printed.splitlines() if line.startswith("seed -7 ")]
        first_innings = sum(int(ball[9]) for ball in balls if ball[3] == "1")
        sixes = sum(ball[8] == "SixRunsBoundary" for ball in balls)

        figures = summary("--seed", -7)
        self.assertEqual(figures["first_innings_mean"], first_innings)
        self.assertAlmostEqual(figures["six_share"], sixes / len(balls))
        self.assertIn(f"  {first_innings}-{figures['wickets_mean']:.0f} (", printed)

    def test_a_series_shows_its_progress_and_then_a_summary(self):
        result = run("--matches", 3)
        self.assertIn("3/3", result.stderr)
        self.assertIn(summary("--matches", 3)["fingerprint"], result.stdout)

    def test_written_sides_play_the_same_matches_until_they_are_edited(self):
        picked = summary("--rating", 75, "--write-sides", self.file)["fingerprint"]
        self.assertEqual(summary("--sides", self.file)["fingerprint"], picked)

        sides = json.loads(self.file.read_text())
        sides["home"]["battingOrder"].reverse()
        self.file.write_text(json.dumps(sides))
        self.assertNotEqual(summary("--sides", self.file)["fingerprint"], picked)

    def test_a_bad_option_or_file_gets_one_line_and_a_failure(self):
        def expect_refusal(*arguments):
            result = run(*arguments)
            self.assertGreater(result.returncode, 0, arguments)
            self.assertEqual((result.stdout, result.stderr.count("\n")), ("", 1), arguments)

        for options in (["--overs"], ["--matches", 0], ["--seed", 2**31], ["--rating", "nan"], ["--sides", self.file],
                        ["--seed", ""], ["--seed", "0x10"], ["--rating", "0x10"], ["--rating", ""],
                        ["--matches", "1e3"], ["--sides", "/dev/zero"]):
            expect_refusal(*options)
        for text in ("{", "[]", "{}", '{"home": {"playerIDs": [-1]}}'):
            self.file.write_text(text)
            expect_refusal("--sides", self.file)
        expect_refusal("--write-sides", self.file / "below-a-file")

    def test_a_sides_file_must_hold_two_sides_that_may_take_the_field(self):
        run("--write-sides", self.file)
        written = json.loads(self.file.read_text())
        edits = {
            "a batting order of 5,500": lambda side: side.update(battingOrder=side["battingOrder"][:1] * 5500),
            "no bowling order": lambda side: side.update(bowlingOrder=[]),
            "one bowler for every over": lambda side: side.update(bowlingOrder=side["bowlingOrder"][:1] * 20),
        }
        for name, edit in edits.items():
            sides = json.loads(json.dumps(written))
            edit(sides["home"])
            self.file.write_text(json.dumps(sides))
            result = run("--sides", self.file)
            self.assertGreater(result.returncode, 0, name)
            self.assertEqual(result.stdout, "", name)

        self.file.write_text(json.dumps(written) + " " * (5 << 20))
        self.assertIn("too large", run("--sides", self.file).stderr)
        pipe = self.file.with_name("pipe")
        os.mkfifo(pipe)
        self.assertIn("not a regular file", run("--sides", pipe).stderr)

    def test_writing_sides_leaves_a_link_or_a_pipe_at_the_path_as_it_is(self):
        target = self.file.with_name("target.json")
        target.write_text("kept")
        link = self.file.with_name("link.json")
        link.symlink_to(target)
        pipe = self.file.with_name("pipe")
        os.mkfifo(pipe)
        for path in (link, pipe):
            result = run("--write-sides", path)
            self.assertGreater(result.returncode, 0, path)
            self.assertIn("not a regular file", result.stderr)
        self.assertTrue(link.is_symlink())
        self.assertEqual(target.read_text(), "kept")


if __name__ == "__main__":
    unittest.main()
