#!/usr/bin/env python3
"""Searches for the shape of the players' stats that makes matches look like real twenty-over cricket.

The engine is the judge: every candidate is written by generate_players.py into a scratch copy of the content, and
zembrolt-sim plays the same seeded matches with it between equal sides at ratings 40, 60 and 80 and between a side
10 points stronger and a weaker one. The search is a seeded evolution of the shape, and the matches are seeded too,
so the same options always go through the same candidates to the same result.

    tools/content/tune_balance.py --sim build/bin/zembrolt-sim --log search.jsonl
    tools/content/tune_balance.py --sim build/bin/zembrolt-sim --try shape.json --matches 1000

The log has a line a candidate. `--write` puts the best shape's players into content/Databases; copy its values into
the defaults of `Shape` so that generate_players.py keeps writing them.
"""

import argparse
import dataclasses
import json
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import generate_players  # noqa: E402

CONTENT = Path(__file__).resolve().parents[2] / "content"
FIELDS = "FieldingSetupDatabase.json"
GENERATED = ("PlayerDatabase.json", "PlayerVisualsDatabase.json", FIELDS)

RATINGS = (40, 60, 80)
# The weaker and the stronger side of the match-up that the better side must win.
MATCH_UP = (60, 70)
LEAST_WINS = 2 / 3

# Real league figures of a first innings, and how far from them a figure may lie.
TARGETS = {"runs": 170, "wickets": 6.2, "dots": 0.36, "fours": 0.12, "sixes": 0.055, "bowled": 0.17}
TOLERANCE = 0.10
# The outcomes that only the rules make, each of which must still happen at every rating.
RULE_OUTCOMES = ("WicketStumped", "WicketRunOut", "Bye")

# Each searched value, with the range it is kept to and the size of a first step.
SEARCHED = {
    "power": (-0.2, 0.4, 0.06),
    "power_by_rating": (-0.3, 0.3, 0.06),
    "control": (-0.5, 0.2, 0.06),
    "control_by_rating": (-0.3, 0.3, 0.06),
    "accuracy": (-0.8, 0.0, 0.08),
    "accuracy_by_rating": (-0.4, 0.4, 0.06),
    "velocity_slope": (0.0, 0.02, 0.003),
    "velocity_cap": (0.0, 0.4, 0.05),
    "velocity_by_rating": (-0.3, 0.4, 0.06),
    "fielding": (0.5, 1.3, 0.08),
    "fielding_by_rating": (-0.4, 0.3, 0.06),
    "tail_batting": (-0.3, 0.3, 0.06),
    # How far from the middle each layout's ring (zone B) and deep (zone C) fielders stand, as a share of today's.
    "ring": (0.5, 1.4, 0.08),
    "deep": (0.8, 1.1, 0.04),
}
FIELD_VALUES = ("ring", "deep")
# A place lies on a chart of the ground from 0 to 1 each way, the middle at a half and the rope a half from it.
MIDDLE, FURTHEST = 0.5, 0.48
PLACE = re.compile(r'"x": ([0-9.]+), "y": ([0-9.]+), "zone": "([BC])"')


@dataclasses.dataclass(frozen=True)
class Candidate:
    """A shape of the players' stats and how far out the fields stand."""

    shape: generate_players.Shape = generate_players.Shape()
    ring: float = 1
    deep: float = 1

    def values(self):
        return {**dataclasses.asdict(self.shape), "ring": self.ring, "deep": self.deep}

    @staticmethod
    def of(values):
        shape = {key: value for key, value in values.items() if key not in FIELD_VALUES}
        fields = {key: value for key, value in values.items() if key in FIELD_VALUES}
        return Candidate(dataclasses.replace(generate_players.Shape(), **shape), **fields)

    def write(self, databases):
        generate_players.generate(databases, self.shape)
        (databases / FIELDS).write_text(self.fields((CONTENT / "Databases" / FIELDS).read_text(encoding="utf-8")),
                                        encoding="utf-8")

    def fields(self, text):
        """Moves each ring and deep place along its line from the middle, never beyond the rope."""

        def moved(place):
            x, y, zone = float(place[1]), float(place[2]), place[3]
            scale = self.ring if zone == "B" else self.deep
            if scale == 1:
                return place[0]
            dx, dy = (x - MIDDLE) * scale, (y - MIDDLE) * scale
            reach = (dx * dx + dy * dy) ** 0.5
            if reach > FURTHEST:
                dx, dy = dx * FURTHEST / reach, dy * FURTHEST / reach
            return f'"x": {round(MIDDLE + dx, 3)}, "y": {round(MIDDLE + dy, 3)}, "zone": "{zone}"'

        return PLACE.sub(moved, text)


class Judge:
    """A scratch copy of the game's content, in which zembrolt-sim plays with generated players."""

    def __init__(self, simulator, folder):
        # The simulator reads the content beside the folder of its own file, so it is copied, not linked.
        (folder / "bin").mkdir()
        self.simulator = folder / "bin" / "zembrolt-sim"
        shutil.copy2(simulator, self.simulator)
        content = folder / "content"
        content.mkdir()
        for entry in CONTENT.iterdir():
            if entry.name != "Databases":
                (content / entry.name).symlink_to(entry)
        self.databases = content / "Databases"
        self.databases.mkdir()
        for entry in (CONTENT / "Databases").iterdir():
            if entry.name not in GENERATED:
                (self.databases / entry.name).symlink_to(entry)
        self.folder = folder

    def run(self, *arguments):
        result = subprocess.run([str(self.simulator), "--json", *map(str, arguments)], capture_output=True, text=True)
        if result.returncode:
            raise RuntimeError(f"zembrolt-sim {' '.join(map(str, arguments))}: {result.stderr.strip()}")
        return json.loads(result.stdout)

    def match_up_file(self):
        """The stronger side at home against the weaker one, each with the orders that the game gives it."""
        sides = {}
        for role, rating in zip(("away", "home"), MATCH_UP):
            written = self.folder / f"{role}.json"
            self.run("--rating", rating, "--write-sides", written)
            sides[role] = json.loads(written.read_text())[role]
        path = self.folder / "match-up.json"
        path.write_text(json.dumps(sides))
        return path

    # The generator keeps its shape and its generator in the module, so one candidate is written at a time.
    writing = threading.Lock()

    def judge(self, candidate, matches, seed):
        with self.writing:
            candidate.write(self.databases)
        figures = {rating: self.run("--rating", rating, "--matches", matches, "--seed", seed) for rating in RATINGS}
        match_up = self.run("--sides", self.match_up_file(), "--matches", matches, "--seed", seed)
        return figures, match_up["home_win_share"] + match_up["tie_share"] / 2


def innings(summary):
    outcomes = summary["outcomes"]
    wickets = sum(count for name, count in outcomes.items() if name.startswith("Wicket"))
    return {"runs": summary["first_innings_mean"], "wickets": summary["wickets_mean"], "dots": summary["dot_share"],
            "fours": summary["four_share"], "sixes": summary["six_share"],
            "bowled": outcomes["WicketBowled"] / wickets if wickets else 0}


# The share of wickets bowled is small, so that a tenth of it is little: it counts for half as much as the others.
WEIGHTS = {"bowled": 0.5}


def score(figures, stronger_wins):
    """Nought when every figure is on its target; a figure at the edge of its tolerance adds one.

    Each figure adds how far it lies from its target, in tolerances, so that no single figure that is far out outweighs
    all the others.
    """
    total = 0.0
    for summary in figures.values():
        for name, value in innings(summary).items():
            total += WEIGHTS.get(name, 1) * abs(value - TARGETS[name]) / (TARGETS[name] * TOLERANCE)
        total += 20 * sum(summary["outcomes"][name] == 0 for name in RULE_OUTCOMES)
    total += 20 * max(0.0, (LEAST_WINS - stronger_wins) / 0.05)
    return total


def mutate(candidate, steps, rng):
    """Moves two or three of the searched values by a normal step of their size, kept within their range."""
    values = candidate.values()
    for name in rng.sample(sorted(SEARCHED), rng.randint(2, 3)):
        low, high, _ = SEARCHED[name]
        values[name] = round(min(high, max(low, values[name] + rng.gauss(0, steps[name]))), 4)
    return Candidate.of(values)


def record(candidate, figures, stronger_wins):
    return {"shape": candidate.values(), "score": round(score(figures, stronger_wins), 4),
            "stronger_wins": stronger_wins,
            "ratings": {rating: {**innings(summary), **{name: summary["outcomes"][name] for name in RULE_OUTCOMES}}
                        for rating, summary in figures.items()}}


def search(options, judges, log):
    rng = random.Random(options.seed)
    steps = {name: step for name, (_, _, step) in SEARCHED.items()}
    best = options.start
    with ThreadPoolExecutor(len(judges)) as pool:
        best_record = record(best, *judges[0].judge(best, options.matches, options.match_seed))
        log(best_record)
        for _ in range(options.generations):
            candidates = [mutate(best, steps, rng) for _ in judges]
            results = list(pool.map(lambda pair: pair[0].judge(pair[1], options.matches, options.match_seed),
                                    zip(judges, candidates)))
            records = [record(shape, *result) for shape, result in zip(candidates, results)]
            for entry in records:
                log(entry)
            winner = min(range(len(records)), key=lambda i: records[i]["score"])
            # A step that found something better grows, and one that did not shrinks: the one-fifth rule.
            found = records[winner]["score"] < best_record["score"]
            steps = {name: step * (1.5 if found else 0.9) for name, step in steps.items()}
            if found:
                best, best_record = candidates[winner], records[winner]
    return best_record


def read_candidate(path):
    return Candidate.of(json.loads(Path(path).read_text()).get("shape", {}))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", required=True, help="the zembrolt-sim program")
    parser.add_argument("--seed", type=int, default=1, help="the search's seed")
    parser.add_argument("--match-seed", type=int, default=1, help="the first match's seed, the same for every candidate")
    parser.add_argument("--matches", type=int, default=300, help="matches of each kind a candidate plays")
    parser.add_argument("--generations", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=3, help="candidates judged at once, each by its own process")
    parser.add_argument("--start", type=read_candidate, default=Candidate(),
                        help="a shape, or a log line, to start from; the generator's own shape otherwise")
    parser.add_argument("--try", dest="only", type=read_candidate, help="judge this shape alone and search nothing")
    parser.add_argument("--log", type=Path, help="append a line for each candidate judged")
    parser.add_argument("--write", action="store_true", help="write the best shape's players into content/Databases")
    options = parser.parse_args()

    def log(entry):
        if options.log:
            with options.log.open("a", encoding="utf-8") as file:
                file.write(json.dumps(entry) + "\n")
        print(f"{entry['score']:10.2f}", file=sys.stderr)

    with tempfile.TemporaryDirectory() as scratch:
        judges = []
        for job in range(max(1, options.jobs)):
            (Path(scratch) / str(job)).mkdir()
            judges.append(Judge(options.sim, Path(scratch) / str(job)))
        if options.only:
            best = record(options.only, *judges[0].judge(options.only, options.matches, options.match_seed))
            log(best)
        else:
            best = search(options, judges, log)
    print(json.dumps(best, indent=2))
    if options.write:
        Candidate.of(best["shape"]).write(CONTENT / "Databases")


if __name__ == "__main__":
    main()
