"""experiments.py: the edits that a learner would try on a program, read from their one table,
tools/experiments.json, which experiments/CMakeLists.txt reads too to build each from a copy of
the program's folder, optimized and at -O0 as the programs are. The lesson, the reference and the
explorer show each, with what the edited program then prints and compiles to in each build.

A row holds the experiment's program, its edits (file, old text, new text, how many times the old
text stands there), its words, what it removes, and what its sentences need checked: holds, of
both builds, and calls (with checks, where data cannot say it), of each build whose calls its
sentences name. The checks are code, here, in CHECKS: a row names them, and each must pass. A
check of holds is given r, what the reader gives of the experiment (its lines and its program's,
each build's tables and calls, sizes, words, the compiler's dump and remarks); a check of calls
is given one build's calls; and each is given the function of its program's run.
"""

import json
import os
import re
import string

from names import BUILDS, RUNS, TISK, TYPES, WORDS

TABLE = os.path.join("tools", "experiments.json")
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", TABLE)) as _f:
    _TABLE = json.load(_f)

# How a sentence of a row names a build: by its placeholder, {unoptimized} or {optimized}, which
# the pages fill with these words; a row checks the calls of each build that its sentences name,
# in calls, and names each build whose calls it checks (claims.experiment holds it to that).
BUILD_WORDS = _TABLE["build_words"]
# A build typed in a sentence, in place of its placeholder.
TYPED_BUILD = re.compile(r"(?<![\w{-])(?:-O\d|(?:un)?optimized)\b")
SENTENCES = ("title", "edit", "question", "short", "says")


def tables(r):
    """The tables of the experiment, where both its builds have the same ones; None where not."""
    found = [{t: e["slots"] for t, e in r[build]["entries"].items()} for build in BUILDS]
    return found[0] if all(t == found[0] for t in found) else None


def never_called(r, function):
    """No build of the experiment calls function, from Tisk or from the run."""
    return not any(function in c[kind] for build in BUILDS for c in r[build]["calls"].values() for kind in ("direct", "devirtualized"))


def builds_named(row, key):
    """The builds that a sentence of the row names by their placeholders."""
    return {field for _, field, _, _ in string.Formatter().parse(row[key]) if field in BUILDS}


def sentence(row, key, **values):
    """A sentence of the row, each build that it names filled in, and the other values given."""
    return row[key].format(**BUILD_WORDS, **values)


# The checks that a row names, each given what it checks and the function of the program's run.
CHECKS = {
    # Of both builds: what the edited program prints, its tables, sizes and words.
    "prints_the_same": lambda r, run: r["edited"] == r["program"],
    "no_table": lambda r, run: tables(r) == {},
    "some_table": lambda r, run: bool(tables(r)),
    # Every class has a table, and Pes's holds Zvire's Zvuky: Pes has none of its own.
    "zvire_zvuky_in_zvire_and_pes_tables":
        lambda r, run: tables(r) == {t: [f"{'Zvire' if t == 'Pes' else t}::Zvuky() const"] for t in TYPES},
    "animals_grow_from_32_to_40":
        lambda r, run: r["sizes"] == {"pes": 32, "kocka": 32} and r["edited_sizes"] == {"pes": 40, "kocka": 40},
    "pes_zvuky_never_called": lambda r, run: never_called(r, "Pes::Zvuky() const"),
    "pes_table_holds_pes_zvuky": lambda r, run: (tables(r) or {}).get("Pes") == ["Pes::Zvuky() const"],
    "kocka_table_holds_kocka_zvuky": lambda r, run: (tables(r) or {}).get("Kocka") == ["Kocka::Zvuky() const"],
    "dog_barks_the_rest_the_same":
        lambda r, run: r["edited"][0] == "Pes   steka" and r["edited"][1:] == r["program"][1:],
    "cat_says_nezname": lambda r, run: r["edited"][2] == "Kocka   nezname",
    "cat_mnouka_dog_nezname": lambda r, run: r["edited"][2] == "Kocka   mnouka" and r["edited"][0] == "Pes   nezname",
    "both_say_nezname": lambda r, run: r["edited"] == ["pes nezname", "kocka nezname"],
    "third_line_nezname_fourth_mnouka":
        lambda r, run: r["edited"][2] == "Kocka  nezname" and r["edited"][3] == "Kocka  mnouka",
    "names_empty": lambda r, run: r["edited"] == ["steka", "nezname", "mnouka", "mnouka"],
    "every_word_written_in_the_run": lambda r, run: {w for _, _, w in r["words"][run]} == set(WORDS),
    # Of one build's calls, where the row's calls, as data, cannot say it.
    "tisk_calls_only_zvire_zvuky_by_name": lambda c, run: set(c[TISK]["direct"]) == {"Zvire::Zvuky() const"},
    "run_calls_zvire_zvuky_once_by_name": lambda c, run: c[run]["direct"].get("Zvire::Zvuky() const") == 1,
    "run_calls_no_kocka_zvuky_by_name": lambda c, run: "Kocka::Zvuky() const" not in c[run]["direct"],
}


def checks(name, names, run):
    """The checks that a row names as one: each must pass."""
    unknown = [n for n in names if n not in CHECKS]
    if unknown:
        raise ValueError(f"the experiment {name} of {TABLE} names the check {unknown[0]}, which tools/binding/experiments.py has not")
    return lambda value: all(CHECKS[n](value, run) for n in names)


def removes(name, said, edits, run):
    """What a row says that its experiment removes: the cause, and a check of r that its edits add
    the words that make the cause where the original had none (adds), or take them out (drops),
    and that its builds show it gone."""
    shown = checks(name, said.get("holds", []), run)
    adds = all(any(w in new and w not in old for _, old, new, _ in edits) for w in said.get("adds", []))
    drops = all(any(w in old and w not in new for _, old, new, _ in edits) for w in said.get("drops", []))
    return said["cause"], lambda r: adds and drops and shown(r)


def calls_are(expected):
    """A build's calls as the row gives them: for each function, null where no call of it is left
    (copied into its caller), or, for each kind of call that it names, the calls of that kind,
    each target with its count, and no other."""
    return lambda c: all(function not in c if kinds is None else all(c[function][kind] == value for kind, value in kinds.items())
                         for function, kinds in expected.items())


def build_checks(name, said, run):
    """The check of each build's calls that the row names: its calls, as data, and its checks."""
    expected, named = said["calls"], said.get("checks", {})
    for build in (set(expected) | set(named)) - set(BUILDS):
        raise ValueError(f"the experiment {name} of {TABLE} checks the calls of a build {build}: the builds are {', '.join(BUILDS)}")
    found = {}
    for build in [b for b in BUILDS if b in expected or b in named]:
        are, coded = calls_are(expected.get(build, {})), checks(name, named.get(build, []), run)
        found[build] = lambda c, are=are, coded=coded: are(c) and coded(c)
    return found


def row(said):
    """A row of the table as the tools read it: its words beside its program and edits, each edit
    (file, old, new, count), and its checks as functions."""
    name, run = said["experiment"], RUNS[said["program"]][0]
    edits = [(e["file"], e["old"], e["new"], e["count"]) for e in said["edits"]]
    found = dict(said["words"], program=said["program"], edits=edits, holds=checks(name, said["holds"], run),
                 calls=build_checks(name, said, run))
    if "removes" in said:
        found["removes"] = removes(name, said["removes"], edits, run)
    return found


EXPERIMENTS = {said["experiment"]: row(said) for said in _TABLE["experiments"]}
