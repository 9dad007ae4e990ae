"""names.py: the project's names, as tools/names.json states them once for the build, the tools,
the pages and the explorer: each program's folder, the sources that a learner reads beside its
instructions and the functions of its run; the animal types and their operations; each platform's
word size, registers, where the table pointer points into a table and its debugger; the
explorer's address; the link flags of a static program. CMake reads the same file for its list
of programs and its link flags, and facts.js hands it to the explorer.
"""

import json
import os
import re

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
LATE = tuple(p for p, row in NAMES["programs"].items() if row["binding"] == "late")
TYPES = tuple(NAMES["types"])
TISK = NAMES["tisk"]
WORDS = tuple(NAMES["words"])
BUILDS = NAMES["builds"]
# Each animal's Zvuky, and a pattern that any of them matches.
ZVUKY = "|".join(re.escape(NAMES["zvuky"].format(type=t)) for t in TYPES)
PLATFORMS = {p: row["label"] for p, row in NAMES["platforms"].items()}
PLATFORM = NAMES["platforms"]
# The two calls that the stepper walks, by the program whose Tisk it steps through.
WALKS = NAMES["walks"]
EXPLORER = NAMES["explorer"]
LINK = NAMES["link"]


def zvuky(typ):
    return NAMES["zvuky"].format(type=typ)
