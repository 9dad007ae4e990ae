"""names.py: the project's names, as tools/names.json states them once for the build, the tools,
the tests, the pages and the explorer: the programs, the animal types and their operations, the
builds, the platforms and which one is native, the explorer's address and the link flags of a
static program. CMake reads the same file for its lists of programs, its link flags and which
platform a toolchain file builds for, and facts.js hands it to the explorer.

A platform is its row there, the toolchain file that the row names (none for the native one) and
the configure preset of CMakePresets.json that builds with it: the lists of platforms refuse a row
that lacks either, by name, before anything is built.

The scripts in the shell take a list from here too, one item to a line, a tab between its parts:
  programs        the programs
  presets         each platform's preset, its label and the tools that record its run
  native          the native platform's label and debugger
  suites          each platform's test suite but the native one's: its preset, what its programs
                  run under, how long its e2e tables take and what the suite checks
  packages SUITE  the Debian packages of that suite's platform
"""

import json
import os
import re
import sys

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "names.json")
with open(PATH) as _f:
    NAMES = json.load(_f)

PROGRAMS = tuple(NAMES["programs"])
# The folder of each program's sources: fauna and fauna_b share theirs.
FOLDER = {p: row["folder"] for p, row in NAMES["programs"].items()}
# The sources that a learner reads beside the instructions: the animals, then the run.
FILES = {p: row["sources"] for p, row in NAMES["programs"].items()}
# The functions of each program's run that call Tisk or Zvuky in the source.
RUNS = {p: row["runs"] for p, row in NAMES["programs"].items()}
# What each program prints, line by line and without the line end, and how it reads at the end:
# "char", one character, or "line", a line.
PRINTS = {p: [line.encode("ascii") for line in row["prints"]] for p, row in NAMES["programs"].items()}
READS = {p: row["reads"] for p, row in NAMES["programs"].items()}
# The programs whose standard streams are the run-time layer's, which checks every read and
# write; fauna1's are the standard library's, whose failures it cannot see.
ON_RTL = tuple(p for p, row in NAMES["programs"].items() if row["stdio"] == "rtl")
LATE = tuple(p for p, row in NAMES["programs"].items() if row["binding"] == "late")
TYPES = tuple(NAMES["types"])
TISK = NAMES["tisk"]
WORDS = tuple(NAMES["words"])
# The run's global animals and the rooms that they are made in, by their names in the source.
GLOBALS = tuple(NAMES["globals"])
BUILDS = NAMES["builds"]
# Each animal's Zvuky, and a pattern that any of them matches.
ZVUKY = "|".join(re.escape(NAMES["zvuky"].format(type=t)) for t in TYPES)
PLATFORMS = {p: row["label"] for p, row in NAMES["platforms"].items()}
PLATFORM = NAMES["platforms"]
# The platform of this machine's build: the experiments are built for it alone, and the lesson's
# listings come from it.
NATIVE = NAMES["native"]
# The two calls that the stepper walks, by the program whose Tisk it steps through.
WALKS = NAMES["walks"]
EXPLORER = NAMES["explorer"]
LINK = NAMES["link"]


def platforms():
    """The platforms' rows, once each has its toolchain file and a configure preset of its own that
    builds with it; otherwise a line for each row that lacks them, naming what it lacks."""
    top = os.path.join(os.path.dirname(PATH), "..")
    with open(os.path.join(top, "CMakePresets.json")) as f:
        configure = {p["name"]: p for p in json.load(f)["configurePresets"]}

    def toolchain(name):
        preset = configure[name]
        while "toolchainFile" not in preset and preset.get("inherits") in configure:
            preset = configure[preset["inherits"]]
        return preset.get("toolchainFile", "").replace("${sourceDir}/", "")

    wrong, seen = [], {}
    for name, row in PLATFORM.items():
        lacks = []
        if row["toolchain"] and not os.path.isfile(os.path.join(top, row["toolchain"])):
            lacks.append(f"its toolchain file {row['toolchain']}")
        if row["preset"] not in configure:
            lacks.append(f"its preset {row['preset']} in CMakePresets.json")
        elif toolchain(row["preset"]) != row["toolchain"]:
            lacks.append(f"a preset that builds with {row['toolchain'] or 'no toolchain file'}"
                         f" (its preset {row['preset']} builds with {toolchain(row['preset']) or 'none'})")
        if row["preset"] in seen:
            lacks.append(f"a preset of its own ({row['preset']} is {seen[row['preset']]}'s)")
        seen.setdefault(row["preset"], name)
        if lacks:
            wrong.append(f"names.py: the platform {name} of tools/names.json lacks {' and '.join(lacks)}")
    if wrong:
        sys.exit("\n".join(wrong))
    return PLATFORM


LISTS = {
    "programs": lambda: PROGRAMS,
    "presets": lambda: ("\t".join([row["preset"], row["label"], " ".join([row["debugger"], *row["records_with"]])])
                        for row in platforms().values()),
    "native": lambda: ["\t".join([PLATFORMS[NATIVE], PLATFORM[NATIVE]["debugger"]])],
    "suites": lambda: ("\t".join([row["suite"], row["preset"], row["runs_under"], row["e2e_takes"],
                                  f"the {row['label']} build, its suites under {row['runs_under']}"])
                       for name, row in platforms().items() if name != NATIVE),
    "packages": lambda suite: next((row["packages"] for row in platforms().values() if row["suite"] == suite), None)
                              or sys.exit(f"names.py: no platform of tools/names.json has the suite {suite}"),
}

if __name__ == "__main__":
    wants = {"packages": 3}
    if len(sys.argv) < 2 or sys.argv[1] not in LISTS or len(sys.argv) != wants.get(sys.argv[1], 2):
        sys.exit(f"usage: names.py {'|'.join(LISTS)} (packages takes a suite)")
    for item in LISTS[sys.argv[1]](*sys.argv[2:]):
        print(item)
