#!/usr/bin/env python3
"""binding.py: what each program's binding is, read from the programs that a build made.

  check --build B --program P   pins P's binding: which animals have a table of late-bound
                                operations and what is in it, the objects' sizes, and how the
                                unoptimized Tisk reaches Zvuky.
  page --build B --out D        reads the facts of build B's platform into D and fails when
                                the committed facts (docs/binding/<platform>.json and the
                                platform's part of docs/explorer/facts.js), or the pages made
                                from them (the lesson docs/binding.md, docs/binding/reference.md,
                                its picture docs/binding/picture.svg and the explorer's
                                facts.js), no longer show them. A
                                build whose toolchain is not the one that the page records is
                                not compared: it would differ in what no edit of the code caused.

  reader --build B --out D     holds the reader to paths as whole values: fauna1 compiled from
                                copies of its folder under the names of PATHS reads the same
                                places as from a plain one; and a program whose line table is
                                gone stops the page writer, which names it and writes no page.
  experiments --build B         fails when the experiments that build B makes are not those of
                                the table in tools/binding/experiments.py, naming each one
                                that is built and not listed there, or listed and not built.

B is the build.json that CMake writes into tests/binding/ of a build folder. The pages themselves
are written by scripts/binding-page.sh.
"""

import argparse
import difflib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

# The reader of the binaries and the page writer are tools; the test only holds them to the build.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "binding"))

import binaries  # noqa: E402
import calls  # noqa: E402
import facts  # noqa: E402
import page  # noqa: E402
from experiments import EXPERIMENTS  # noqa: E402
from names import FOLDER, LATE, RUNS, TISK, TYPES  # noqa: E402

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
        rules.append(("unoptimized: Zvire, Pes and Kocka each have a table", found == sorted(TYPES), found))
    sizes = {typ: facts["layout"].get(typ, {}).get("size") for typ in TYPES}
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
    facts = calls.program_facts(args.program, build["programs"][args.program], build)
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
    committed_path, explorer_path = facts.paths(docs, build["platform"])
    with open(committed_path) as f:
        committed_text = f.read()
    recorded = json.loads(committed_text)["toolchain"]
    found = binaries.toolchain(build)
    if found != recorded:
        changed = [k for k in sorted(set(found) | set(recorded)) if found.get(k) != recorded.get(k)]
        print(
            "binding page: not compared, this build's toolchain is not the one that the page records: "
            + "; ".join(f"{k} {found.get(k)!r} here, {recorded.get(k)!r} on the page" for k in changed)
            + ". scripts/binding-page.sh writes the page again from this toolchain."
        )
        return SKIPPED
    os.makedirs(args.out, exist_ok=True)
    text, explorer_text = facts.texts(page.platform_facts(build))
    # What this build gives, beside the pages made from the committed facts below.
    for name, made in ((os.path.basename(committed_path), text), (f"{build['platform']}.explorer.js", explorer_text)):
        with open(os.path.join(args.out, name), "w") as f:
            f.write(made)
    platforms, _ = facts.read_stored(docs)
    committed_explorer = facts.platform_lines(build["platform"], platforms[build["platform"]]) if build["platform"] in platforms else ""
    stale = differs(
        without_line_numbers(committed_text), without_line_numbers(text), committed_path, "what this build gives"
    )
    stale |= differs(without_line_numbers(committed_explorer), without_line_numbers(explorer_text),
                     f"{explorer_path}, its part for {build['platform']}", "what this build gives")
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


def experiments_check(args):
    build = load_build(args.build)
    built = {name: e["program"] for name, e in build["experiments"].items()}
    listed = {name: e["program"] for name, e in EXPERIMENTS.items()}
    wrong = [f"{name} is in tools/binding/experiments.py but not built by experiments/CMakeLists.txt" for name in listed if name not in built]
    wrong += [f"{name} is built by experiments/CMakeLists.txt but not in tools/binding/experiments.py" for name in built if name not in listed]
    wrong += [f"{name} is built from {built[name]} but changes {listed[name]} in tools/binding/experiments.py"
              for name in built if name in listed and built[name] != listed[name]]
    for line in wrong:
        print(f"binding experiments: {line}")
    if not wrong:
        print(f"binding experiments: the {len(built)} experiments built are those of the table")
    return 1 if wrong else 0


# Folders that a learner's clone may sit in: objdump and gdb print them whole, spaces and all.
PATHS = [
    ("with a space", "projekt fauna"),
    ("with a Czech letter", "Můj"),
    ("with both", "Můj projekt"),
]


def reader_check(args):
    build = load_build(args.build)
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(build["binary_dir"], "compile_commands.json")) as f:
        source = os.path.join(build["source_dir"], "fauna1", "fauna1.cpp")
        command = next(c for c in json.load(f) if c["file"] == source and "-O0" not in c["command"])

    def places_from(folder):
        """The inline chains that objdump gives fauna1's run, compiled with -g from a copy of its
        folder, each path without the copy's folder."""
        copy = os.path.join(args.out, folder, "fauna1")
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(os.path.join(build["source_dir"], "fauna1"), copy)
        argv = shlex.split(command["command"])
        argv[argv.index("-o") + 1] = os.path.join(copy, "fauna1.o")
        argv[argv.index(source)] = os.path.join(copy, "fauna1.cpp")
        binaries.run(argv + ["-g"], cwd=command["directory"])
        listing = binaries.inline_listing(build["objdump"], os.path.join(copy, "fauna1.o"))
        return {f: [[(p.replace(copy + "/", ""), n) for p, n, _ in chain] for _, _, chain in rows] for f, rows in listing.items()}

    broken = 0
    plain = places_from("plain")
    files = {p for rows in plain.values() for chain in rows for p, _ in chain}
    for label, folder in PATHS:
        found = places_from(folder)
        inlined = any(len(chain) > 1 for rows in plain.values() for chain in rows)
        holds = inlined and {"zvire.h", "fauna1.cpp"} <= files and found == plain
        print(f"binding {'ok  ' if holds else 'FAIL'} reader, a folder {label} ({folder!r}) gives the places of a plain one"
              + ("" if holds else f": {sorted({p for rows in found.values() for chain in rows for p, _ in chain})}"))
        broken += not holds

    # The -O0 fauna1 without its line table, and a tree of the sources to write the page into.
    tree = os.path.join(args.out, "no line table")
    shutil.rmtree(tree, ignore_errors=True)
    os.makedirs(os.path.join(tree, "docs", "binding"))
    for folder in sorted(set(FOLDER.values())) + ["rtl", "tools"]:
        os.symlink(os.path.join(build["source_dir"], folder), os.path.join(tree, folder))
    stripped = os.path.join(tree, "fauna1_unoptimized")
    objcopy = build["objdump"].replace("objdump", "objcopy")
    binaries.run([objcopy, "--remove-section=.debug_line", build["programs"]["fauna1"]["unoptimized"], stripped])
    broken_build = dict(build, source_dir=tree, experiments={})
    broken_build["programs"] = dict(build["programs"], fauna1=dict(build["programs"]["fauna1"], unoptimized=stripped))
    with open(os.path.join(tree, "build.json"), "w") as f:
        json.dump(broken_build, f)
    said = subprocess.run([sys.executable, os.path.join(tree, "tools", "binding", "page.py"), "facts", "--build", os.path.join(tree, "build.json")],
                          capture_output=True, text=True)
    written = os.listdir(os.path.join(tree, "docs", "binding"))
    holds = said.returncode != 0 and f"{stripped} has no line table" in said.stderr and not written
    print(f"binding {'ok  ' if holds else 'FAIL'} reader, a program without its line table stops the page writer, named, with no page written"
          + ("" if holds else f": status {said.returncode}, wrote {written}, said {said.stderr.strip()[-300:]!r}"))
    broken += not holds
    print(f"binding reader: {broken} rule(s) broken")
    return 1 if broken else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    c = commands.add_parser("check")
    c.add_argument("--build", required=True)
    c.add_argument("--program", required=True, choices=list(RUNS))
    p = commands.add_parser("page")
    p.add_argument("--build", required=True)
    p.add_argument("--out", required=True)
    r = commands.add_parser("reader")
    r.add_argument("--build", required=True)
    r.add_argument("--out", required=True)
    x = commands.add_parser("experiments")
    x.add_argument("--build", required=True)
    args = parser.parse_args()
    return dict(check=check, page=page_check, reader=reader_check, experiments=experiments_check)[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
