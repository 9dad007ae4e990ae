"""experiments.py: the edits that a learner would try on a program, read from their one table,
tools/experiments.json, which experiments/CMakeLists.txt reads too, building each from a copy of
the program's folder, optimized and at -O0 as the programs are. The lesson, the reference and the
explorer show each, with what the edited program then prints and compiles to in each build, and
name it by its readable name.

A row of the table holds the experiment's program, its edits (file, old text, new text, how many
times the old text stands there), its words (its readable name; the lesson's title, edit,
question and short; the reference's says), what it removes, and what its sentences need checked:
holds, of both builds, and calls (with checks, where data cannot say it), of each build whose calls
its sentences name. The checks are code, here: a row names them, and each must pass. A check of
holds is given r, what the reader gives of the experiment (its lines and its program's, each
build's tables and calls, sizes, words, the compiler's dump and remarks); a check of calls is given
one build's calls; and each is given the function of its program's run, as tools/names.json names
it.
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


CHECKS = {}


def check(function):
    CHECKS[function.__name__] = function
    return function


# Of both builds: what the edited program prints, its tables, sizes and words.
@check
def prints_the_same(r, run):
    return r["edited"] == r["program"]


@check
def no_table(r, run):
    return tables(r) == {}


@check
def some_table(r, run):
    return bool(tables(r))


@check
def zvire_zvuky_in_zvire_and_pes_tables(r, run):
    """Every class has a table, and Pes's holds Zvire's Zvuky: Pes has none of its own."""
    return tables(r) == {t: [f"{'Zvire' if t == 'Pes' else t}::Zvuky() const"] for t in TYPES}


@check
def animals_grow_from_32_to_40(r, run):
    return r["sizes"] == {"pes": 32, "kocka": 32} and r["edited_sizes"] == {"pes": 40, "kocka": 40}


@check
def pes_zvuky_never_called(r, run):
    return never_called(r, "Pes::Zvuky() const")


@check
def pes_table_holds_pes_zvuky(r, run):
    return (tables(r) or {}).get("Pes") == ["Pes::Zvuky() const"]


@check
def kocka_table_holds_kocka_zvuky(r, run):
    return (tables(r) or {}).get("Kocka") == ["Kocka::Zvuky() const"]


@check
def dog_barks_the_rest_the_same(r, run):
    return r["edited"][0] == "Pes   steka" and r["edited"][1:] == r["program"][1:]


@check
def cat_says_nezname(r, run):
    return r["edited"][2] == "Kocka   nezname"


@check
def cat_mnouka_dog_nezname(r, run):
    return r["edited"][2] == "Kocka   mnouka" and r["edited"][0] == "Pes   nezname"


@check
def both_say_nezname(r, run):
    return r["edited"] == ["pes nezname", "kocka nezname"]


@check
def third_line_nezname_fourth_mnouka(r, run):
    return r["edited"][2] == "Kocka  nezname" and r["edited"][3] == "Kocka  mnouka"


@check
def names_empty(r, run):
    return r["edited"] == ["steka", "nezname", "mnouka", "mnouka"]


@check
def every_word_written_in_the_run(r, run):
    return {w for _, _, w in r["words"][run]} == set(WORDS)


# Of one build's calls, where the row's calls, as data, cannot say it.
@check
def tisk_calls_only_zvire_zvuky_by_name(c, run):
    return set(c[TISK]["direct"]) == {"Zvire::Zvuky() const"}


@check
def run_calls_zvire_zvuky_once_by_name(c, run):
    return c[run]["direct"].get("Zvire::Zvuky() const") == 1


@check
def run_calls_no_kocka_zvuky_by_name(c, run):
    return "Kocka::Zvuky() const" not in c[run]["direct"]


def checks(name, names, run):
    """The checks that a row names as one: each must pass."""
    unknown = [n for n in names if n not in CHECKS]
    if unknown:
        raise ValueError(f"the experiment {name} of {TABLE} names the check {unknown[0]}, which tools/binding/experiments.py has not")
    return lambda value: all(CHECKS[n](value, run) for n in names)


def edits_add(edits, word):
    """Some edit writes word where the original had none."""
    return any(word in new and word not in old for _, old, new, _ in edits)


def edits_drop(edits, word):
    return any(word in old and word not in new for _, old, new, _ in edits)


def removes(name, said, edits, run):
    """What a row says that its experiment removes: the cause, and a check of r that its edits add
    and drop the words that make the cause, and that its builds show it gone."""
    shown = checks(name, said.get("holds", []), run)
    return said["cause"], lambda r: (all(edits_add(edits, w) for w in said.get("adds", []))
                                     and all(edits_drop(edits, w) for w in said.get("drops", [])) and shown(r))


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
