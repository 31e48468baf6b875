#!/usr/bin/env python3
"""Compares the questions two `aptiquiz` builds print for the same draws.

For every generator it finds random draw lists that the reference build
accepts (a draw outside its range is reported with its range, and is drawn
again inside it), replays each list on both builds with `--draws`, and diffs
the JSON. It also diffs seeded runs per generator and per category.

Usage: replay-check.py REFERENCE CANDIDATE [--per-generator N] [--seeds K]
       [--generators 22-35] [--draw-cache FILE]
Exit status 0 when every output is byte-identical, 1 otherwise.
"""

import argparse
import json
import os
import random
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

CATEGORIES = ["Pattern", "Age", "Percentage", "Train", "Boat and Stream",
              "Pipes and Cistern", "Unitary Methods", "Work and Time", "Ratio"]
OUT_OF_RANGE = re.compile(r"draw (\d+) in \[(-?\d+), (-?\d+)\)")


def run(binary, args):
    done = subprocess.run([binary] + args, capture_output=True)
    return done.returncode, done.stdout + done.stderr


def pick(rng, lo, hi):
    return lo if hi <= lo else rng.randrange(lo, hi)


def find_draws(reference, generator, rng, limit=400):
    """A random draw list that the reference build accepts for `generator`."""
    draws = [0]
    for _ in range(limit):
        code, out = run(reference, ["questions", "--generator", str(generator),
                                    "--draws", ",".join(map(str, draws))])
        if code == 0:
            used = json.loads(out)["draws_used"]
            return draws[:used]
        match = OUT_OF_RANGE.search(out.decode(errors="replace"))
        if not match:
            raise RuntimeError(f"generator {generator}: {out[:200]!r}")
        index, lo, hi = (int(g) for g in match.groups())
        while len(draws) < index:
            draws.append(0)
        draws[index - 1] = pick(rng, lo, hi)
        if "no value left" in out.decode(errors="replace") or index == len(draws):
            draws.append(0)
    raise RuntimeError(f"generator {generator}: no accepted draws after {limit} tries")


def parse_generators(text):
    lo, _, hi = text.partition("-")
    return list(range(int(lo), int(hi or lo) + 1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("reference")
    parser.add_argument("candidate")
    parser.add_argument("--per-generator", type=int, default=25)
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--generators", default="1-94")
    parser.add_argument("--draw-cache", help="JSON file of found draws, reused when present")
    options = parser.parse_args()
    generators = parse_generators(options.generators)

    cache = {}
    if options.draw_cache and os.path.exists(options.draw_cache):
        with open(options.draw_cache) as f:
            cache = {int(k): v for k, v in json.load(f).items()}

    def draws_for(generator):
        if generator in cache and len(cache[generator]) >= options.per_generator:
            return generator, cache[generator][:options.per_generator]
        rng = random.Random(generator * 7919)
        return generator, [find_draws(options.reference, generator, rng)
                           for _ in range(options.per_generator)]

    with ThreadPoolExecutor(max_workers=6) as pool:
        found = dict(pool.map(draws_for, generators))
    if options.draw_cache:
        cache.update(found)
        with open(options.draw_cache, "w") as f:
            json.dump({str(k): v for k, v in sorted(cache.items())}, f)

    jobs = []
    for generator, lists in found.items():
        for draws in lists:
            jobs.append(["questions", "--generator", str(generator),
                         "--draws", ",".join(map(str, draws))])
        for seed in range(1, options.seeds + 1):
            jobs.append(["questions", "--generator", str(generator), "--count",
                         str(options.count), "--seed", str(seed), "--format", "json"])
    for category in CATEGORIES:
        for seed in range(1, options.seeds + 1):
            jobs.append(["questions", "--category", category, "--count",
                         str(options.count), "--seed", str(seed), "--format", "json"])

    def compare(args):
        return args, run(options.reference, args) == run(options.candidate, args)

    with ThreadPoolExecutor(max_workers=6) as pool:
        results = list(pool.map(compare, jobs))
    differing = [args for args, same in results if not same]
    for args in differing[:20]:
        print("DIFFERS: aptiquiz " + " ".join(f"'{a}'" if " " in a else a for a in args))
    print(f"{len(results) - len(differing)} of {len(results)} outputs byte-identical "
          f"({sum(len(v) for v in found.values())} replayed draw lists over "
          f"{len(found)} generators, {options.seeds} seeds x {options.count} questions)")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
