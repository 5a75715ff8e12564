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

    def test_a_search_goes_the_same_way_from_the_same_seed(self):
        first = tune(self.folder / "first.jsonl", "--generations", 1, "--seed", 5)
        again = tune(self.folder / "again.jsonl", "--generations", 1, "--seed", 5)
        other = tune(self.folder / "other.jsonl", "--generations", 1, "--seed", 6)
        self.assertEqual(len(first), 3)
        self.assertEqual(first, again)
        self.assertNotEqual([entry["shape"] for entry in first[1:]], [entry["shape"] for entry in other[1:]])
        # The first candidate is the generator's own shape, judged by the engine.
        self.assertEqual(first[0]["shape"], json.loads(json.dumps(dataclasses.asdict(generate_players.Shape()))))
        self.assertGreater(first[0]["ratings"]["60"]["runs"], 0)


if __name__ == "__main__":
    unittest.main()
