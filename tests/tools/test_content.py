"""Runs the content tools as a developer would; zembrolt-sim's path is the first argument."""

import dataclasses
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
TOOLS = Path(__file__).resolve().parents[2] / "tools" / "content"
DATABASES = TOOLS.parents[1] / "content" / "Databases"

sys.path.insert(0, str(TOOLS))
import generate_players  # noqa: E402
import tune_balance  # noqa: E402


def tune(log, *arguments):
    result = subprocess.run([sys.executable, str(TOOLS / "tune_balance.py"), "--sim", PROGRAM, "--log", str(log),
                             "--matches", "2", "--jobs", "2", *map(str, arguments)],
                            capture_output=True, text=True, timeout=300)
    if result.returncode:
        raise AssertionError(result.stderr)
    return [json.loads(line) for line in log.read_text().splitlines()]


class ContentTools(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_the_generator_writes_the_players_that_the_game_ships(self):
        generate_players.generate(self.folder)
        for name in ("PlayerDatabase.json", "PlayerVisualsDatabase.json"):
            self.assertEqual((self.folder / name).read_bytes(), (DATABASES / name).read_bytes(), name)

    def test_another_shape_changes_the_stats_and_nothing_else(self):
        generate_players.generate(self.folder, generate_players.Shape(power=0.2, accuracy=-0.1))
        shipped = json.loads((DATABASES / "PlayerDatabase.json").read_text())["basePlayers"]
        shaped = json.loads((self.folder / "PlayerDatabase.json").read_text())["basePlayers"]
        strip = [{key: card[key] for key in card if key != "stats"} for card in shipped]
        self.assertEqual(strip, [{key: card[key] for key in card if key != "stats"} for card in shaped])
        self.assertNotEqual([card["stats"] for card in shipped], [card["stats"] for card in shaped])

    def test_the_ring_and_the_deep_move_out_along_their_lines_and_stay_inside_the_rope(self):
        text = (DATABASES / "FieldingSetupDatabase.json").read_text()
        self.assertEqual(tune_balance.Candidate().fields(text), text)

        def places(layouts):
            return [place for kind in layouts.values() for layout in kind for place in layout["fieldData"]]

        shipped = places(json.loads(text))
        moved = places(json.loads(tune_balance.Candidate(ring=1.3, deep=1.1).fields(text)))
        self.assertEqual(len(shipped), len(moved))
        for before, after in zip(shipped, moved):
            reach = [((place["x"] - 0.5) ** 2 + (place["y"] - 0.5) ** 2) ** 0.5 for place in (before, after)]
            if before["zone"] == "A":
                self.assertEqual(before, after)
            else:
                self.assertLessEqual(reach[1], max(reach[0], tune_balance.FURTHEST) + 0.001, after)
                self.assertGreater(reach[1], reach[0] - 0.001, after)
                # Out along the same line from the middle.
                cross = (before["x"] - 0.5) * (after["y"] - 0.5) - (before["y"] - 0.5) * (after["x"] - 0.5)
                self.assertAlmostEqual(cross, 0, delta=0.002, msg=after)

    def test_a_search_goes_the_same_way_from_the_same_seed(self):
        first = tune(self.folder / "first.jsonl", "--generations", 1, "--seed", 5)
        again = tune(self.folder / "again.jsonl", "--generations", 1, "--seed", 5)
        other = tune(self.folder / "other.jsonl", "--generations", 1, "--seed", 6)
        self.assertEqual(len(first), 3)
        self.assertEqual(first, again)
        self.assertNotEqual([entry["shape"] for entry in first[1:]], [entry["shape"] for entry in other[1:]])
        # The first candidate is the generator's own shape, judged by the engine.
        self.assertEqual(first[0]["shape"], {**dataclasses.asdict(generate_players.Shape()), "ring": 1, "deep": 1})
        self.assertGreater(first[0]["ratings"]["60"]["runs"], 0)


if __name__ == "__main__":
    unittest.main()
