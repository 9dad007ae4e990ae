"""writing.py: what every page of the binding shares: the platforms and builds that it shows, the
names it gives them, and the check that each sentence stating a fact of the code holds.
"""

import json

PLATFORMS = {"x86-64": "x86-64 Linux", "i686-windows": "32-bit Windows", "aarch64-linux": "64-bit ARM Linux"}
PROGRAMS = ("fauna1", "xfauna1x", "fauna", "fauna_b")
BUILDS = {"optimized": "optimized", "unoptimized": "`-O0`"}
WORDS = ("nezname", "steka", "mnouka")
COMMAND = "scripts/binding-page.sh"


def dumps(value):
    return json.dumps(value, indent=1, sort_keys=True, ensure_ascii=False) + "\n"


class Page:
    def __init__(self, facts):
        self.facts = facts
        self.lines = []

    def claim(self, holds, text):
        """A sentence of the page that states a fact of the code: it must hold."""
        if not holds:
            raise SystemExit(f"page: this no longer holds, mend tools/binding/: {text}")
        return text

    def add(self, *lines):
        self.lines.extend(lines)

    def of(self, platform, program):
        return self.facts[platform]["programs"][program]


def code(name):
    return f"`{name.replace(' const', '').replace('()', '')}`"


def run_label(function):
    return "the lambda in `main`" if "lambda" in function else code(function)


def merged(cell):
    """Table rows, one for each distinct cell, naming the builds that show it: a row where every
    build agrees says so."""
    rows = []
    for column in columns():
        value = cell(column)
        for names, seen in rows:
            if seen == value:
                names.append(column_label(column))
                break
        else:
            rows.append(([column_label(column)], value))
    return [(builds_label(names, len(columns())), value) for names, value in rows]


def builds_label(names, every):
    """The builds that show a cell, shortest first: "the same in all 6 builds", "optimized, on all
    three platforms", or the builds one by one."""
    if len(names) == every:
        return f"the same in all {every} builds"
    parts = []
    for build, label in BUILDS.items():
        mine = [n for n in names if n.startswith(label + ", ")]
        if len(mine) == len(PLATFORMS):
            parts.append(f"{label}, on all three platforms")
        elif mine:
            parts.append(f"{label}: " + ", ".join(n[len(label) + 2 :] for n in mine))
    return "; ".join(parts)


def columns():
    return [(b, p) for b in BUILDS for p in PLATFORMS]


def column_label(column):
    return f"{BUILDS[column[0]]}, {PLATFORMS[column[1]]}"


