#!/usr/bin/env python3
"""binding.py: what each program's binding is, read from the programs that a build made.

  check --build B --program P   pins P's binding: which animals have a table of late-bound
                                operations and what is in it, the objects' sizes, and how the
                                unoptimized Tisk reaches Zvuky.
  page --build B --write        reads the facts of build B's platform into docs/binding/ and
                                writes docs/binding.md from the facts of both platforms.
  page --build B --check --out D  the same into D; fails when the committed facts or the
                                committed page differ from what the build gives.
  edit --experiment E --from F --to T  copies program folder F to T with experiment E's edit.

B is the build.json that CMake writes into tests/binding/ of a build folder.
"""

import argparse
import difflib
import json
import os
import shutil
import sys

import binaries
import page
from binaries import LATE, RUNS, TISK


def run_of(program, name):
    """The function of the run that a symbol belongs to, or None. A lambda's parts (its body,
    and the plain function that rtl::run is given) count as one."""
    name = name.replace("(anonymous namespace)::", "")
    for function in RUNS[program]:
        if name == function or (function.endswith("}") and name.startswith(function + "::")):
            return function
    return None


def program_facts(program, paths, tools):
    facts = {}
    for build in ("optimized", "unoptimized"):
        binary = binaries.Binary(paths[build], tools)
        calls = {}
        found = binary.calls(lambda name: name == TISK or run_of(program, name) is not None)
        for name, counts in found.items():
            function = TISK if name == TISK else run_of(program, name)
            merged = calls.setdefault(function, dict(table={}, direct={}))
            for kind in ("table", "direct"):
                for what, n in counts[kind].items():
                    key = str(what)
                    merged[kind][key] = merged[kind].get(key, 0) + n
        facts[build] = dict(tables=binary.tables(), calls=calls)
        if build == "unoptimized":
            facts["layout"] = binary.layout()
    return facts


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
                "unoptimized: Tisk calls Zvuky through the table, slot 1, and never directly",
                list(tisk["table"]) == ["1"] and not direct,
                tisk,
            )
        )
    else:
        rules.append(
            (
                "unoptimized: Tisk calls Zvire's Zvuky directly, nothing through a table",
                not tisk["table"] and set(tisk["direct"]) <= {"Zvire::Zvuky() const"},
                tisk,
            )
        )
    return rules


def load_build(path):
    with open(path) as f:
        return json.load(f)


def check(args):
    build = load_build(args.build)
    facts = program_facts(args.program, build["programs"][args.program], build)
    broken = 0
    for rule, holds, found in pins(args.program, facts):
        print(f"binding {'ok  ' if holds else 'FAIL'} {args.program}, {rule}" + ("" if holds else f": found {found}"))
        broken += not holds
    print(f"binding of {args.program} ({build['platform']}): {broken} rule(s) broken")
    return 1 if broken else 0


def platform_facts(build):
    facts = dict(platform=build["platform"], compiler=build["compiler"], programs={})
    for program, paths in build["programs"].items():
        facts["programs"][program] = program_facts(program, paths, build)
    if build["experiments"]:
        facts["experiments"] = page.experiments(build)
        facts["walkthrough"] = page.walkthrough(build)
    return facts


def dumps(value):
    return json.dumps(value, indent=1, sort_keys=True, ensure_ascii=False) + "\n"


def differs(committed_path, text, label):
    """Prints how the committed file differs from the text; true if it does."""
    try:
        with open(committed_path) as f:
            committed = f.read()
    except FileNotFoundError:
        committed = ""
    if committed == text:
        return False
    sys.stdout.writelines(
        difflib.unified_diff(committed.splitlines(True), text.splitlines(True), committed_path, label, n=2)
    )
    return True


def page_command(args):
    build = load_build(args.build)
    docs = os.path.join(build["source_dir"], "docs")
    facts_dir = os.path.join(docs, "binding")
    facts_text = dumps(platform_facts(build))
    name = f"{build['platform']}.json"

    def all_facts(own):
        found = {}
        for platform in page.PLATFORMS:
            if platform == build["platform"]:
                found[platform] = json.loads(own)
            else:
                with open(os.path.join(facts_dir, f"{platform}.json")) as f:
                    found[platform] = json.load(f)
        return found

    if args.write:
        os.makedirs(facts_dir, exist_ok=True)
        with open(os.path.join(facts_dir, name), "w") as f:
            f.write(facts_text)
        missing = [p for p in page.PLATFORMS if not os.path.exists(os.path.join(facts_dir, f"{p}.json"))]
        if missing:
            print(f"binding page: no facts yet for {', '.join(missing)}; docs/binding.md is left as it is")
            return 0
        with open(os.path.join(docs, "binding.md"), "w") as f:
            f.write(page.render(all_facts(facts_text)))
        return 0

    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, name), "w") as f:
        f.write(facts_text)
    with open(os.path.join(facts_dir, name)) as f:
        committed_facts = f.read()
    text = page.render(all_facts(committed_facts))
    with open(os.path.join(args.out, "binding.md"), "w") as f:
        f.write(text)
    stale = differs(os.path.join(facts_dir, name), facts_text, f"what this build gives ({build['compiler']})")
    stale |= differs(os.path.join(docs, "binding.md"), text, "the page made from the committed facts")
    if stale:
        print("binding page: docs/binding.md no longer shows what the programs do; run scripts/binding-page.sh")
        return 1
    print(f"binding page: the {build['platform']} facts and docs/binding.md are up to date")
    return 0


def edit(args):
    experiment = page.EXPERIMENTS[args.experiment]
    shutil.rmtree(args.to, ignore_errors=True)
    shutil.copytree(args.__dict__["from"], args.to)
    path = os.path.join(args.to, experiment["file"])
    with open(path) as f:
        text = f.read()
    for old, new, count in experiment["edits"]:
        if text.count(old) != count:
            raise SystemExit(f"{args.experiment}: expected {count} of {old!r} in {experiment['file']}")
        text = text.replace(old, new)
    with open(path, "w") as f:
        f.write(text)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    c = commands.add_parser("check")
    c.add_argument("--build", required=True)
    c.add_argument("--program", required=True, choices=list(RUNS))
    p = commands.add_parser("page")
    p.add_argument("--build", required=True)
    mode = p.add_mutually_exclusive_group(required=True)
    mode.add_argument("--write", action="store_true")
    mode.add_argument("--check", action="store_true")
    p.add_argument("--out")
    e = commands.add_parser("edit")
    e.add_argument("--experiment", required=True)
    e.add_argument("--from", required=True)
    e.add_argument("--to", required=True)
    args = parser.parse_args()
    return dict(check=check, page=page_command, edit=edit)[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
