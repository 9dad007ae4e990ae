#!/usr/bin/env python3
"""binding.py: what each program's binding is, read from the programs that a build made.

  check --build B --program P   pins P's binding: which animals have a table of late-bound
                                operations and what is in it, the objects' sizes, and how the
                                unoptimized Tisk reaches Zvuky.
  page --build B --out D        reads the facts of build B's platform into D and fails when
                                the committed facts, or the pages made from them (the lesson
                                docs/binding.md, docs/binding/reference.md and its picture
                                docs/binding/picture.svg), no longer show them. A
                                build whose toolchain is not the one that the page records is
                                not compared: it would differ in what no edit of the code caused.

B is the build.json that CMake writes into tests/binding/ of a build folder. The pages themselves
are written by scripts/binding-page.sh.
"""

import argparse
import difflib
import json
import os
import re
import sys

# The reader of the binaries and the page writer are tools; the test only holds them to the build.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "binding"))

import binaries  # noqa: E402
import page  # noqa: E402
from binaries import LATE, RUNS, TISK  # noqa: E402

SKIPPED = 77  # what CTest is told a skipped test ends with


def pins(program, facts):
    """The rules of each program's binding, as (rule, holds, what was found)."""
    late = program in LATE
    rules = []
    for build in ("optimized", "unoptimized"):
        tables = facts[build]["tables"]
        if late:
            for typ, slots in tables.items():
                own = [f"{typ}::Zvuky() const"]
                rules.append((f"{build}: {typ}'s table holds {typ}'s Zvuky and nothing else", slots == own, slots))
        else:
            rules.append((f"{build}: no animal has a table", not tables, sorted(tables)))
    if late:
        found = sorted(facts["unoptimized"]["tables"])
        rules.append(("unoptimized: Zvire, Pes and Kocka each have a table", found == sorted(binaries.TYPES), found))
    sizes = {typ: facts["layout"].get(typ, {}).get("size") for typ in binaries.TYPES}
    same = sizes["Zvire"] is not None and sizes["Pes"] == sizes["Zvire"] == sizes["Kocka"]
    rules.append(("Pes and Kocka are the size of Zvire", same, sizes))
    tisk = facts["unoptimized"]["calls"].get(TISK)
    if tisk is None:
        rules.append(("unoptimized: Tisk has code of its own", False, "no Tisk"))
    elif late:
        direct = {k: n for k, n in tisk["direct"].items() if "Zvuky" in k}
        rules.append(
            (
                "unoptimized: Tisk calls Zvuky through the table, slot [0], and never directly",
                list(tisk["table"]) == ["0"] and not direct,
                {k: tisk[k] for k in ("table", "direct")},
            )
        )
    else:
        rules.append(
            (
                "unoptimized: Tisk calls Zvire's Zvuky directly, nothing through a table",
                not tisk["table"] and set(tisk["direct"]) == {"Zvire::Zvuky() const"},
                {k: tisk[k] for k in ("table", "direct")},
            )
        )
    return rules


def load_build(path):
    with open(path) as f:
        return json.load(f)


def check(args):
    build = load_build(args.build)
    facts = binaries.program_facts(args.program, build["programs"][args.program], build)
    broken = 0
    for rule, holds, found in pins(args.program, facts):
        print(f"binding {'ok  ' if holds else 'FAIL'} {args.program}, {rule}" + ("" if holds else f": found {found}"))
        broken += not holds
    print(f"binding of {args.program} ({build['platform']}): {broken} rule(s) broken")
    return 1 if broken else 0


def differs(committed, text, committed_label, label):
    """Prints how the committed text differs from the new one; true if it does."""
    if committed == text:
        return False
    sys.stdout.writelines(difflib.unified_diff(committed.splitlines(True), text.splitlines(True), committed_label, label, n=2))
    return True


def without_line_numbers(text):
    """The facts without the source line numbers that gdb and the compiler print: an edit above a
    line moves them, and the pages say nothing that depends on them. (GCC's numbers of its own
    declarations never reach the facts: the page writer leaves them out as it reads the dump.)"""
    text = re.sub(r"(\.(?:h|cpp)):\d+", r"\1:…", text)
    text = re.sub(r"(\.(?:h|cpp), line )\d+", r"\1…", text)
    return re.sub(r'"\d+\\t', '"…\\\\t', text)


def page_check(args):
    build = load_build(args.build)
    docs = os.path.join(build["source_dir"], "docs")
    committed_path = os.path.join(docs, "binding", f"{build['platform']}.json")
    with open(committed_path) as f:
        committed_text = f.read()
    recorded = json.loads(committed_text)["toolchain"]
    found = page.toolchain(build)
    if found != recorded:
        changed = [k for k in sorted(set(found) | set(recorded)) if found.get(k) != recorded.get(k)]
        print(
            "binding page: not compared, this build's toolchain is not the one that the page records: "
            + "; ".join(f"{k} {found.get(k)!r} here, {recorded.get(k)!r} on the page" for k in changed)
            + ". scripts/binding-page.sh writes the page again from this toolchain."
        )
        return SKIPPED
    os.makedirs(args.out, exist_ok=True)
    text = page.dumps(page.platform_facts(build))
    with open(os.path.join(args.out, os.path.basename(committed_path)), "w") as f:
        f.write(text)
    stale = differs(
        without_line_numbers(committed_text), without_line_numbers(text), committed_path, "what this build gives"
    )
    for name, made in page.render(page.committed_facts(docs)).items():
        committed_page = ""
        if os.path.exists(os.path.join(docs, name)):
            with open(os.path.join(docs, name)) as f:
                committed_page = f.read()
        os.makedirs(os.path.dirname(os.path.join(args.out, name)), exist_ok=True)
        with open(os.path.join(args.out, name), "w") as f:
            f.write(made)
        stale |= differs(committed_page, made, f"docs/{name}", "the page made from the committed facts")
    if stale:
        print("binding page: the pages under docs/ no longer show what the programs do; run scripts/binding-page.sh")
        return 1
    print(f"binding page: the {build['platform']} facts and the pages made from them are up to date")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    c = commands.add_parser("check")
    c.add_argument("--build", required=True)
    c.add_argument("--program", required=True, choices=list(RUNS))
    p = commands.add_parser("page")
    p.add_argument("--build", required=True)
    p.add_argument("--out", required=True)
    args = parser.parse_args()
    return dict(check=check, page=page_check)[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
