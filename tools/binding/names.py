"""names.py: the project's names, as tools/names.json states them once for the build, the tools,
the tests, the pages and the explorer: each program's folder, the sources that a learner reads
beside its instructions, the functions of its run, whose standard streams it writes and reads
through, what it prints and how it reads at the end; the animal types and their operations; each
platform's word size, registers, where the table pointer points into a table, its debugger, the
tools that record its run and the preset that builds it, and which platform is the native one;
the explorer's address; the link flags of a static program. CMake reads the same file for its
lists of programs and its link flags, and facts.js hands it to the explorer.

The scripts in the shell take a list from here too: `names.py programs` prints the programs,
`names.py presets` each platform's preset, its label and the tools that record its run, one to a
line, a tab between them.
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


def zvuky(typ):
    return NAMES["zvuky"].format(type=typ)


LISTS = {
    "programs": lambda: PROGRAMS,
    "presets": lambda: ("\t".join([row["preset"], row["label"], " ".join([row["debugger"], *row["records_with"]])])
                        for row in PLATFORM.values()),
}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in LISTS:
        sys.exit(f"usage: names.py {'|'.join(LISTS)}")
    for item in LISTS[sys.argv[1]]():
        print(item)
