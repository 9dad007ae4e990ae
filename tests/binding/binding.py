#!/usr/bin/env python3
"""binding.py: what each program's binding is, read from the programs that a build made.

  check --build B --program P   pins P's binding: which animals have a table of late-bound
                                operations and what is in it, the objects' sizes, and how the
                                unoptimized Tisk reaches Zvuky.
  page --build B --out D        reads the facts of build B's platform into D and fails when
                                the committed facts (the platform's part of
                                docs/explorer/facts.js), or the pages made from them (the
                                lesson docs/binding.md, docs/binding/reference.md, its picture
                                docs/binding/picture.svg and the explorer's facts.js), no
                                longer show them. A
                                build whose toolchain is not the one that the page records is
                                not compared: it would differ in what no edit of the code caused.
                                It names first what the pages say that no longer holds and
                                the file to mend, and writes the whole diff to D/page.diff.
  explain --out D               holds what page says to a table of changes planted into the
                                committed facts: the names and the file to mend, in a few lines.
  typed --out D                 holds the check of what a template types where a slot belongs
                                (writing.typed) to fixture templates written into D.

  reader --build B --out D     holds the reader to paths as whole values: fauna1 compiled from
                                copies of its folder under the names of PATHS reads the same
                                places as from a plain one; a program is read once a process,
                                and again once it is rebuilt at its path; and a program whose
                                line table is gone stops the page writer, which names it and
                                writes no page.
  experiments --build B --out D holds an experiment's copy and compile, in D, to learner's
                                trees that have its edit already, no longer have the line that
                                it edits, or do not compile with it: the compile ends well, and
                                an experiment left out says why in two lines.

B is the build.json that CMake writes into tests/binding/ of a build folder. The pages themselves
are written by scripts/binding-page.sh.
"""

import argparse
import contextlib
import copy
import difflib
import io
import json
import os
import re
import shutil
import subprocess
import sys

# The reader of the binaries and the page writer are tools; the test only holds them to the build.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "binding"))

import binaries  # noqa: E402
import calls  # noqa: E402
import claims  # noqa: E402
import compiler  # noqa: E402
import edits  # noqa: E402
import experiments  # noqa: E402
import facts  # noqa: E402
import page  # noqa: E402
import reference  # noqa: E402
import sources  # noqa: E402
import writing  # noqa: E402
from experiments import EXPERIMENTS, TABLE  # noqa: E402
from names import FOLDER, LATE, NATIVE, RUNS, TISK, TYPES  # noqa: E402

SKIPPED = 77  # what CTest is told a skipped test ends with


def pins(program, facts):
    """The rules of each program's binding, as (rule, holds, what was found)."""
    late = program in LATE
    rules = []
    for build in ("optimized", "unoptimized"):
        tables = {t: e["slots"] for t, e in facts[build]["entries"].items()}
        if late:
            for typ, slots in tables.items():
                own = [f"{typ}::Zvuky() const"]
                rules.append((f"{build}: {typ}'s table holds {typ}'s Zvuky and nothing else", slots == own, slots))
        else:
            rules.append((f"{build}: no animal has a table", not tables, sorted(tables)))
    if late:
        found = sorted(facts["unoptimized"]["entries"])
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


def diff(committed, text, committed_label, label):
    """The unified diff of the committed text against the new one, as lines; none if they agree."""
    return list(difflib.unified_diff(committed.splitlines(True), text.splitlines(True), committed_label, label, n=2))


def without_line_numbers(text):
    """The facts without the source line numbers that gdb and the compiler print: an edit above a
    line moves them, and the pages say nothing that depends on them. (GCC's numbers of its own
    declarations never reach the facts: the page writer leaves them out as it reads the dump.)"""
    text = re.sub(r"(\.(?:h|cpp)):\d+", r"\1:…", text)
    text = re.sub(r"(\.(?:h|cpp), line )\d+", r"\1…", text)
    return re.sub(r'"\d+\\t', '"…\\\\t', text)


def changed_parts(committed, fresh, depth=2, path=()):
    """The parts of the facts (programs.fauna, experiments.fauna_virtual_zvuky, ...) whose values
    differ once the line numbers are left out, to the given depth."""
    same = lambda a, b: without_line_numbers(json.dumps(a, sort_keys=True)) == without_line_numbers(json.dumps(b, sort_keys=True))  # noqa: E731
    if same(committed, fresh):
        return []
    if depth == 0 or not isinstance(committed, dict) or not isinstance(fresh, dict):
        return [".".join(path)]
    return [part for key in sorted(set(committed) | set(fresh))
            for part in changed_parts(committed.get(key), fresh.get(key), depth - 1, path + (key,))]


def unmet(facts, platform, left=()):
    """What the pages say that the facts no longer bear out, as (what, the file to mend) in the
    order that a reader mends them: each experiment whose row in tools/experiments.json says what it no
    longer does, then each claim of the lesson, the reference and the explorer's reasons. A claim
    that fails only because an experiment does is the experiment's."""
    found = []
    for name, experiment in EXPERIMENTS.items():
        result = facts[platform].get("experiments", {}).get(name)
        if result is None:
            continue
        try:
            broken = claims.experiment_broken(name, result)
        except (KeyError, IndexError, TypeError, AttributeError, ValueError) as error:
            broken = [f"its facts' new shape ({type(error).__name__} {error})"]
        if broken:
            prints = " / ".join(result.get("edited", []))
            found.append((f"the experiment {name} ({experiment['name']}) no longer does what its row says of {', '.join(broken)};"
                          f" it prints {prints}", [TABLE]))
    of_experiments = {f"the experiment {name} of {TABLE}" for name in EXPERIMENTS}
    # A claim of an experiment that was not built fails for want of its facts: the line that says why is the experiment's.
    of_experiments |= {said for name in left for said in (f"KeyError {name!r}", f"the experiment {name} is not in the facts")}
    for page_name, template, table in (("lesson", "lesson.md.in", claims.LESSON), ("reference", "reference.md.in", claims.REFERENCE)):
        for name, claim in table.items():
            said = failure(lambda: claim(facts))
            if said is not None and said not in of_experiments:
                found.append((f"the {page_name}'s claim {name}{': ' + said if said else ''}",
                              ["tools/binding/claims.py", f"tools/binding/{template}"]))
    for reason, (_, backed) in claims.REASONS.items():
        for claim in backed:
            said = failure(lambda: claim(facts))
            if said is not None and said not in of_experiments:
                found.append((f"the claim {claim.__name__} behind the explorer's reason {reason}", ["tools/binding/claims.py"]))
    return found


def failure(call):
    """None if the call stands; else what its Unmet says, or the error that the facts' new shape
    gave it."""
    try:
        call()
        return None
    except writing.Unmet as unmet:
        return str(unmet)
    except (KeyError, IndexError, TypeError, AttributeError, ValueError, StopIteration) as error:
        return f"{type(error).__name__} {error}"


def edited_files(source_dir):
    """The files of the tree that differ from what is committed, outside docs/, where git can tell."""
    try:
        said = subprocess.run(["git", "-C", source_dir, "status", "--porcelain", "--untracked-files=no", "--", ".", ":!docs"],
                              capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return []
    return [line[3:] for line in said.stdout.splitlines()] if said.returncode == 0 else []


def without_commands(build):
    """One line that says why the reader cannot read this build, where it did not list how it
    compiles each file (a configure with CMAKE_EXPORT_COMPILE_COMMANDS=OFF); None where it did."""
    if os.path.exists(os.path.join(build["binary_dir"], "compile_commands.json")):
        return None
    return (f"not read, {build['binary_dir']} has no compile_commands.json, from which the reader compiles the sources"
            " again: configure without CMAKE_EXPORT_COMPILE_COMMANDS=OFF")


def page_check(args):
    build = load_build(args.build)
    if without_commands(build):
        print(f"binding page: {without_commands(build)}")
        return SKIPPED
    platform = build["platform"]
    docs = os.path.join(build["source_dir"], "docs")
    recorded = page.committed_facts(docs)[platform]["toolchain"]
    found = binaries.toolchain(build)
    if found != recorded:
        changed = [k for k in sorted(set(found) | set(recorded)) if found.get(k) != recorded.get(k)]
        print(
            "binding page: not compared, this build's toolchain is not the one that the page records: "
            + "; ".join(f"{k} {found.get(k)!r} here, {recorded.get(k)!r} on the page" for k in changed)
            + ". scripts/binding-page.sh writes the page again from this toolchain."
        )
        return SKIPPED
    build, left = edits.read(build)
    fresh = page.platform_facts(build)
    said = explain(docs, platform, fresh, args.out, build["source_dir"], left)
    print("\n".join(said) if said else f"binding page: the {platform} facts and the pages made from them are up to date")
    return 1 if said else 0


def explain(docs, platform, fresh, out, source_dir, left=None):
    """What a reader must know when the fresh facts of platform, or the committed pages, are not
    the committed ones, in a few lines: the experiments that could not be built (left, by name,
    the lines that say why) and those built from the tree as it is, the parts of the facts that
    changed, what the pages say that no longer holds and the file to mend it in, the file that
    holds the whole diff, and how to undo or keep an edit. No line where all agree. The new facts
    and pages go into out."""
    left = left or {}
    os.makedirs(out, exist_ok=True)
    # The platform's part of facts.js, as this build gives it.
    text = facts.platform_text(platform, fresh)
    with open(os.path.join(out, f"{platform}.js"), "w") as f:
        f.write(text)
    committed = page.committed_facts(docs)
    committed_text = facts.platform_text(platform, committed[platform]) if platform in committed else ""
    # The whole diff goes to a file: shifted lines and the explorer's data make it thousands of
    # lines long, and what broke must be the first thing that the terminal shows.
    whole = diff(without_line_numbers(committed_text), without_line_numbers(text),
                 f"{facts.path(docs)}, its part for {platform}", "what this build gives")
    said, mend = [], []
    if whole:
        parts = changed_parts(committed[platform], fresh)
        said.append(f"binding page: this build's {platform} facts differ from the committed ones (docs/explorer/facts.js)"
                    f" in {', '.join(parts[:6])}{' and more' if len(parts) > 6 else ''}")
        said += [f"binding page: could not build the experiment {name}: {why[-1].split(': ', 1)[-1]}" for name, why in left.items()]
        said += [f"binding page: the experiment {name} is built from your tree as it is: {', '.join(f'{file} has `{text}` already' for file, text in r['already'])}"
                 for name, r in fresh.get("experiments", {}).items() if r.get("already")]
        broken = unmet(dict(committed, **{platform: fresh}), platform, left)
        if broken:
            said.append("binding page: what the pages say that no longer holds:")
            said += [f"  {what} (mend {' or '.join(where)})" for what, where in broken[:12]]
            if len(broken) > 12:
                said.append(f"  and {len(broken) - 12} more claims")
            mend = list(dict.fromkeys(file for _, where in broken for file in where))
            said.append(f"binding page: the {'file' if len(mend) == 1 else 'files'} to mend: {', '.join(mend)}")
        else:
            said.append("binding page: every claim of the pages still holds of them")
    for name, made in page.render(committed).items():
        committed_page = ""
        if os.path.exists(os.path.join(docs, name)):
            with open(os.path.join(docs, name)) as f:
                committed_page = f.read()
        os.makedirs(os.path.dirname(os.path.join(out, name)), exist_ok=True)
        with open(os.path.join(out, name), "w") as f:
            f.write(made)
        lines = diff(committed_page, made, f"docs/{name}", "the page made from the committed facts")
        if lines:
            said.append(f"binding page: docs/{name} is not the page that the committed facts make"
                        f" ({sum(line[0] in '+-' for line in lines) - 2} lines differ); `python3 tools/binding/page.py render` writes it")
        whole += lines
    if not whole:
        return []
    path = os.path.abspath(os.path.join(out, "page.diff"))
    with open(path, "w") as f:
        f.writelines(whole)
    said.append(f"binding page: the whole diff ({len(whole)} lines): {path}")
    edited = edited_files(source_dir)
    if edited:
        said.append(f"binding page: this tree's edits: {', '.join(edited[:8])}{' and more' if len(edited) > 8 else ''}")
    keep = "mend what no longer holds, then run scripts/binding-page.sh" if mend else "run scripts/binding-page.sh"
    said.append(f"binding page: to undo an edit, `git checkout FILE`; to keep it, {keep}, which writes the facts and the pages again")
    return said


# What explain must say when the facts change, each row a change planted into the committed
# facts: what is planted, and the words that its lines must hold (a claim's or an experiment's
# name, the file to mend) and must not.
def bark(f):
    f["experiments"]["fauna_virtual_zvuky"]["edited"][0] = "Pes   steka"


def lose_the_dogs_table(f):
    f["walkthrough"]["lines"] = [line.replace("<vtable for Pes+16>", "<vtable for Zvire+16>") for line in f["walkthrough"]["lines"]]


def lose_the_class_dump(f):
    f["class_dump"] = []


def calls_of(name, build, function, **kinds):
    """Plants calls into a build of an experiment, where the reader puts them: the experiment's
    facts of that build, which its view in the explorer shows too."""
    def plant(f):
        f["experiments"][name][build]["calls"][function].update(kinds)
    return plant


def name_another_build(f):
    """The README's experiment's sentence made to speak of the optimized build, whose calls its row
    does not check: the render must stop, naming the experiment and the build. Returns the undo."""
    row = EXPERIMENTS["fauna_dog_zvuky"]
    said = row["short"]
    row["short"] = said.replace("{unoptimized}", "{optimized}")
    return lambda: row.update(short=said)


def forget_what_it_removes(f):
    """fauna1_early_zvuky's row without its removes, which the lesson's table_cause gives as the cause
    of its tables: the render stops, naming the claim, the row and what it lacks. Returns the
    undo."""
    said = claims.REMOVES.pop("fauna1_early_zvuky")
    return lambda: claims.REMOVES.update(fauna1_early_zvuky=said)


def leave_out_the_dogs_zvuky(f):
    """As the build leaves fauna_dog_zvuky out where the learner rewrote Pes's Inicializuj line."""
    del f["experiments"]["fauna_dog_zvuky"]
    del f["explorer"]["experiments"]["fauna_dog_zvuky"]
    return {"fauna_dog_zvuky": ["fauna_dog_zvuky is left out of the build and of the explorer: its edit of fauna/zvire.h does not apply to your tree",
                                "fauna_dog_zvuky: fauna/zvire.h no longer has `void Inicializuj() { jmeno = \"Pes   \"; }`, the text that"
                                " tools/experiments.json changes"]}


def find_the_dogs_zvuky_there(f):
    """As the build finds the README's edit in the learner's tree."""
    f["experiments"]["fauna_dog_zvuky"]["already"] = [["zvire.h", 'std::string Zvuky() const { return "steka"; }']]


EXPLAINED = [
    ("nothing changed", lambda f: None, [], ["binding page"]),
    ("an experiment left out, its edit gone from the tree", leave_out_the_dogs_zvuky,
     ["binding page: could not build the experiment fauna_dog_zvuky: fauna/zvire.h no longer has `void Inicializuj()"],
     # The claims that need its facts fail for want of them: the line above says why.
     ["KeyError", "fauna_dog_zvuky is not in the facts"]),
    ("an experiment's edit already in the tree", find_the_dogs_zvuky_there,
     ["binding page: the experiment fauna_dog_zvuky is built from your tree as it is: zvire.h has"
      ' `std::string Zvuky() const { return "steka"; }` already'], ["could not build"]),
    ("the dog of fauna_virtual_zvuky barks, as with the README's edit", bark,
     ["the experiment fauna_virtual_zvuky (fauna, Zvuky made virtual) no longer does what its row says of both builds; it prints Pes   steka / ",
      # The lesson gives that experiment as one of the two reasons why fauna's dog says nezname.
      "the lesson's claim early_dog: with fauna_virtual_zvuky the line `Pes   nezname` becomes `Pes   steka`, where the page says it stays",
      "the files to mend: tools/experiments.json, tools/binding/claims.py", "the whole diff (", "to undo an edit, `git checkout FILE`",
      "to keep it, mend what no longer holds, then run scripts/binding-page.sh"],
     ["the lesson's claim experiments", "fauna_cat_through_tisk"]),
    ("gdb finds Zvire's table in the dog", lose_the_dogs_table,
     ["the lesson's claim gdb (mend tools/binding/claims.py or tools/binding/lesson.md.in)",
      "the files to mend: tools/binding/claims.py, tools/binding/lesson.md.in"],
     ["experiments.json"]),
    ("GCC's class dump is gone", lose_the_class_dump,
     ["the reference's claim class_dump_values (mend tools/binding/claims.py or tools/binding/reference.md.in)"],
     ["lesson.md.in", "experiments.json"]),
    # Each build of an experiment is checked where its sentences name it: at -O0 the virtual
    # dog's Tisk calls through the table, optimized its run keeps only the heap Zvire's call.
    ("the virtual dog's -O0 Tisk calls Pes::Zvuky by name", calls_of("fauna_virtual_dog_zvuky", "unoptimized", TISK,
                                                                      table={}, direct={"Pes::Zvuky() const": 1}),
     ["the experiment fauna_virtual_dog_zvuky (fauna, the dog's own Zvuky, made virtual) no longer does what its row says of its"
      " -O0 (unoptimized) calls;",
      "the lesson's claim virtual_dog", "tools/experiments.json"],
     ["fauna_virtual_zvuky", "fauna_dog_zvuky"]),
    ("the virtual dog's optimized run calls the dog through the table too", calls_of("fauna_virtual_dog_zvuky", "optimized", "tri_zvirata()",
                                                                                     table={"0": 2}),
     ["the experiment fauna_virtual_dog_zvuky (fauna, the dog's own Zvuky, made virtual) no longer does what its row says of its"
      " optimized calls;",
      "the lesson's claim virtual_dog", "tools/experiments.json"],
     ["fauna_virtual_zvuky", "fauna_dog_zvuky"]),
    ("a row without the removes that a claim needs", forget_what_it_removes,
     ["the claim table_cause (the experiment fauna1_early_zvuky of tools/experiments.json has no removes: say there what it removes)"],
     ["KeyError"]),
    ("a sentence of fauna_dog_zvuky names the optimized build", name_another_build,
     ["the experiment fauna_dog_zvuky of tools/experiments.json names the optimized build, whose calls its row does not check",
      "{{experiments."],
     []),
]


def explain_check(args):
    """Plants each row's change into the committed native facts and holds what explain says of it
    to the row: a few lines, each named thing in them, and the whole diff in the file it names."""
    docs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
    committed = page.committed_facts(docs)[NATIVE]
    broken = 0
    for label, plant, wanted, unwanted in EXPLAINED:
        fresh = copy.deepcopy(committed)
        planted = plant(fresh)
        # A row plants facts, and says which experiments it left out, or plants a row of the
        # table of experiments, and gives what puts it back.
        left = planted if isinstance(planted, dict) else {}
        out = os.path.join(args.out, label.replace(" ", "_").replace(",", ""))
        shutil.rmtree(out, ignore_errors=True)
        # A page that the render refuses stops the check with what it says, as binding.page does.
        try:
            said = explain(docs, NATIVE, fresh, out, args.out, left)
            stopped = False
        except SystemExit as stop:
            said, stopped = str(stop).splitlines(), True
        finally:
            if callable(planted):
                planted()
        text = "\n".join(said)
        problems = [f"no {w!r}" for w in wanted if w not in text] + [f"{u!r} said" for u in unwanted if u in text]
        if len(said) > 20:
            problems.append(f"{len(said)} lines")
        if wanted and not stopped:
            named = re.search(r"the whole diff \(\d+ lines\): (.*)$", text, re.M)
            if not named or not os.path.exists(named.group(1)):
                problems.append("no file of the whole diff")
        holds = not problems
        print(f"binding {'ok  ' if holds else 'FAIL'} explain, {label}" + ("" if holds else f": {'; '.join(problems)}:\n{text}"))
        broken += not holds
    broken += lesson_order_check(args.out)
    print(f"binding explain: {broken} rule(s) broken")
    return 1 if broken else 0


# Sentences planted into a copy of the lesson's template, each of which the render must refuse,
# with the words that its message must hold: an answer given before its experiment's question,
# an old sentence that a claim refutes (the typed facts are typed_check's).
LESSON_PLANTS = [
    ("an experiment's outcome before its question", "read from the programs that the build makes.",
     "read from the programs that the build makes. Remove `virtual` and the dog still prints {{early_dog.virtual_after}}.",
     ["gives away what the experiment", "{{early_dog.virtual_after}}"]),
    ("one table for each class, said again", "It holds the address of a **table** (a *vtable*) that the compiler makes for the object's class:",
     "The compiler makes a **table** for each class:", ["the claim no_table shows false", "a **table** for each class"]),
    ("every line through Tisk, said again", "Most lines are printed by `Tisk`, a",
     "The programs print their animals' lines through `Tisk`, a", ["the claim puzzle shows false", "printed by the run itself"]),
    ("nothing in fauna virtual, said again", "None of fauna's animal classes has a `virtual` operation",
     "Nothing in fauna is `virtual`", ["the claim differences shows false", "run-time layer"]),
    ("the puzzle's question without the answer that either reason is enough",
     "its own `Zvuky` added, and nothing else; either of the {{differences.places}}, whichever; or",
     "the missing `Zvuky` of the dog's own, or only", ["the claim early_dog shows false", "either reason alone"]),
    ("the missing reasons removed, not added", "Add either alone, and the dog still", "Remove either alone, and the dog still",
     ["the claim early_dog shows false", "fauna lacks what the experiments add"]),
]


def lesson_order_check(out):
    """Renders the lesson from a copy of its template with each row's sentence planted, and holds
    the render's refusal to the row; the copy unplanted renders."""
    template = os.path.join(os.path.dirname(os.path.abspath(claims.__file__)), "lesson.md.in")
    with open(template) as f:
        text = f.read()
    found = page.committed_facts()
    os.makedirs(out, exist_ok=True)
    broken = 0
    for label, old, new, wanted in [("nothing planted", "", "", [])] + LESSON_PLANTS:
        pattern = r"\s+".join(map(re.escape, old.split()))
        planted = re.sub(pattern, lambda m: new, text, count=1) if old else text
        copy_path = os.path.abspath(os.path.join(out, "lesson.md.in"))
        with open(copy_path, "w") as f:
            f.write(planted)
        writing.STRICT.add(copy_path)
        try:
            writing.fill(copy_path, claims.LESSON, found)
            said = ""
        except SystemExit as stop:
            said = str(stop)
        finally:
            writing.STRICT.discard(copy_path)
        problems = ([] if planted != text or not old else ["the sentence to plant is not in the template"])
        problems += [f"no {w!r}" for w in wanted if w not in said] if wanted else ([f"refused: {said}"] if said else [])
        print(f"binding {'ok  ' if not problems else 'FAIL'} lesson, {label}" + (f": {'; '.join(problems)}" if problems else ""))
        broken += bool(problems)
    return broken


# A template's prose, as writing.typed holds it: each row a fixture template, whether it is checked
# strictly, and what the render says (the lines that it stops with, or prints before it makes the
# page). The fixture's fillers stand for the claims: a count, a register, gdb's output, a line of
# what a program prints, without a cause and with one.
def cause(value):
    filler = lambda facts: value  # noqa: E731
    filler.cause = True
    return filler


TYPED_FILLERS = {"count": lambda f: "twice", "register": lambda f: "`%rdi`", "objdump": lambda f: "call *(%rax)",
                 "sound": lambda f: "`Pes   nezname`", "why": cause("`Pes   nezname`")}
TYPED_FACTS = """Each is one small edit. `Tisk` calls `Zvuky` twice, with `this` in `%rdi`:

```
call *(%rax)
```
"""
TYPED = [
    ("a count in words, a register and objdump's line typed", TYPED_FACTS, True, "",
     ["types 3 facts of the programs where a slot belongs, mend tools/binding/claims.py or {where} (a word that is no fact",
      "{where}:1: twice (a count)",
      "{where}:1: `%rdi` (not in the sources: a register, an instruction, a symbol or a tool's output)",
      "{where}:4: call *(%rax) (a line that a tool prints)"]),
    ("the same facts as slots", "Each is one small edit. `Tisk` calls `Zvuky` {{count}}, with `this` in {{register}}. {{why}}\n\n"
     "```\n{{objdump}}\n```\n", True, "count register objdump why",
     ["Each is one small edit. `Tisk` calls `Zvuky` twice, with `this` in `%rdi`. `Pes   nezname`\n\n```\ncall *(%rax)\n```\n"]),
    ("a program's line stated by a claim that is no cause claim", "The dog says {{sound}}.\n", True, "sound",
     ["types 1 facts", "{where}:1: {{sound}} (what a program prints, stated by a claim that is no cause claim"]),
    ("a slot lost to a value typed in its place", "`Tisk` calls `Zvuky` three times, with `this` in {{register}}.\n", True,
     "count register", ["types 2 facts", "{where}:1: three (a count)", "{where}: {{count}} (a slot lost: a value written where it was?)"]),
    # A line's end in code reads as one blank: a printed line's blanks are not broken at.
    ("a printed line in code where the line wraps, kept whole", "Each is one small edit, and the dog's line that it"
     " prints through `Tisk`, after the edit: {{why}}.\n", True, "why",
     ["Each is one small edit, and the dog's line that it prints through `Tisk`, after the edit:\n`Pes   nezname`.\n"]),
    ("the same, not yet checked strictly: listed, and the page made", TYPED_FACTS, False, "",
     ["is not yet checked strictly; these 3 want a slot:", "{where}:1: twice (a count)", "Each is one small edit."]),
]


def typed_check(args):
    """Renders each row's fixture template with the fixture's fillers and holds what the render
    says to the row."""
    os.makedirs(args.out, exist_ok=True)
    broken = 0
    for label, text, strict, names, wanted in TYPED:
        path = os.path.abspath(os.path.join(args.out, label.replace(" ", "_").replace(",", "").replace("'", "") + ".md.in"))
        with open(path, "w") as f:
            f.write(text)
        where = os.path.relpath(path, os.path.join(os.path.dirname(writing.__file__), "..", ".."))
        fillers = {k: TYPED_FILLERS[k] for k in names.split()}
        (writing.STRICT.add if strict else writing.STRICT.discard)(path)
        err = io.StringIO()
        try:
            with contextlib.redirect_stderr(err):
                page = writing.fill(path, fillers, {})
            said = err.getvalue() + page
        except SystemExit as stop:
            said = str(stop)
        problems = [f"no {w!r}" for w in (w.replace("{where}", where) for w in wanted) if w not in said]
        if strict and err.getvalue():
            problems.append("a strict template's offenders listed, not stopped")
        print(f"binding {'ok  ' if not problems else 'FAIL'} typed, {label}" + (f": {'; '.join(problems)}:\n{said}" if problems else ""))
        broken += bool(problems)
    broken += experiment_words_check()
    print(f"binding typed: {broken} rule(s) broken")
    return 1 if broken else 0


# An experiment's words held to the same rule, over the committed facts: each row a sentence of a
# row of tools/experiments.json changed (old text to new), and what the lesson's answer, its
# short, or its stop must then say.
EXPERIMENT_WORDS = [
    ("the sizes as the row has them", "fauna_virtual_zvuky", "short", None, None, ["grow from 32 to 40 bytes"]),
    ("a size typed", "fauna_virtual_zvuky", "short", "{size} to {edited_size}", "32 to 40", ["types '32' (a count) in its short"]),
    ("a platform typed", "fauna_virtual_zvuky", "says", "{platform}", "x86-64", ["types 'x86-64' (a platform"]),
    ("a place in words", "xfauna1x_base_zvuky", "says", "{changed}", "third", ["types 'third' (a count) in its says"]),
    ("an instruction in code", "fauna_dog_zvuky", "short", "it names", "it names `call *%rcx`", ["types '`call *%rcx`'"]),
    ("the edit's own text in code", "xfauna1x_no_name", "short", "the names are empty", "`static_cast<void>(text);` leaves the names empty",
     ["`static_cast<void>(text);` leaves the names empty"]),
    ("a placeholder that the facts do not fill", "fauna_dog_zvuky", "short", "`Tisk`'s call was", "the {changed} `Tisk`'s call was",
     ["has the placeholder {changed} in its short, which its facts do not fill"]),
    ("a facts' placeholder in the question", "xfauna1x_base_zvuky", "question", "What does", "What {changed} does",
     ["has the placeholder {changed} in its question"]),
    ("a refuted sentence", "fauna_dog_zvuky", "short", "a `Zvuky` in `Pes`", "nothing is `virtual`, and a `Zvuky` in `Pes`",
     ["says 'nothing is `virtual`', which the claim differences shows false"]),
]


def experiment_words_check():
    """Each row of EXPERIMENT_WORDS: the lesson's sentence of the changed row, or its stop."""
    found, broken = page.committed_facts(), 0
    for label, name, key, old, new, wanted in EXPERIMENT_WORDS:
        row = claims.EXPERIMENTS[name]
        kept = dict(row)
        if old is not None:
            if old not in row[key]:
                raise SystemExit(f"binding typed: the row {name} no longer has {old!r} in its {key}: mend EXPERIMENT_WORDS")
            row[key] = row[key].replace(old, new, 1)
        try:
            said = claims.experiment(found, name, "short")
        except writing.Unmet as unmet:
            said = str(unmet)
        finally:
            row.clear()
            row.update(kept)
        problems = [f"no {w!r}" for w in wanted if w not in said]
        print(f"binding {'ok  ' if not problems else 'FAIL'} typed, the experiment's words: {label}"
              + (f": {'; '.join(problems)}:\n{said}" if problems else ""))
        broken += bool(problems)
    return broken


# The learner's fauna/zvire.h, as a learner may leave it, and what the experiment's copy and
# compile must make of it: its edit made on the copy ("applied"), found in the tree already and
# left as the tree has it ("already"), or the experiment left out, in two lines that name it and
# the file ("left out", with words that its lines must hold: the compiler's own line in words that
# GCC and clang share); the compile through edits.py ends well in every row but the last, as the
# build does.
INICIALIZUJ = '    void Inicializuj() { jmeno = "Pes   "; }\n'
README_ZVUKY = '    std::string Zvuky() const { return "steka"; }\n'
LEARNER_TREES = [
    ("the tree as committed", lambda t: t, "fauna_dog_zvuky", "applied", []),
    ("the README's edit, as it gives it", lambda t: t.replace(INICIALIZUJ, INICIALIZUJ + README_ZVUKY), "fauna_dog_zvuky", "already", []),
    ("the README's edit, and virtual made by the experiment", lambda t: t.replace(INICIALIZUJ, INICIALIZUJ + README_ZVUKY),
     "fauna_virtual_dog_zvuky", "already", []),
    ("the README's line typed before Inicializuj", lambda t: t.replace(INICIALIZUJ, README_ZVUKY + INICIALIZUJ), "fauna_dog_zvuky", "already", []),
    ("the README's line typed on Inicializuj's line", lambda t: t.replace(INICIALIZUJ, INICIALIZUJ[:-1] + " " + README_ZVUKY.strip() + "\n"),
     "fauna_dog_zvuky", "already", []),
    ("Pes's Inicializuj line rewritten", lambda t: t.replace(INICIALIZUJ, INICIALIZUJ.replace("Pes   ", "Hafik ")), "fauna_dog_zvuky", "left out",
     ["fauna_dog_zvuky is left out", "fauna/zvire.h no longer has `void Inicializuj() { jmeno = \"Pes   \"; }`"]),
    ("a Zvuky of the dog's own that says haf", lambda t: t.replace(INICIALIZUJ, INICIALIZUJ + README_ZVUKY.replace("steka", "haf")),
     "fauna_virtual_dog_zvuky", "left out", ["fauna_virtual_dog_zvuky is left out", "fauna/zvire.h, your tree does not compile",
                                             "in the edited copy of fauna/, zvire.h:", "error:"]),
    # A compile that fails with no error of the copy's own (here its source gone from under it, as
    # when a build makes the copy again meanwhile, or Ctrl+C) fails as a compile, and nothing is
    # left out.
    ("the copy's source gone from under its compile", lambda t: t, "fauna_dog_zvuky", "stopped", []),
]


def learner_tree_check(build, out, label, change, name, wanted, words):
    """One row of LEARNER_TREES: the experiment's copy made from a learner's fauna/ (page.py edit,
    as its build rule runs it) and its beh.cpp compiled through edits.py compile with the build's
    own command; what each says and makes."""
    row = os.path.join(out, re.sub(r"\W+", "_", label))
    shutil.rmtree(row, ignore_errors=True)
    tree, to = os.path.join(row, "fauna"), os.path.join(row, "copy")
    shutil.copytree(os.path.join(build["source_dir"], "fauna"), tree)
    # The rows start from the committed header, not the working tree's: a learner who has made the
    # README's edit runs this table too, and it must pass for them.
    text = subprocess.run(["git", "show", "HEAD:fauna/zvire.h"], cwd=build["source_dir"], capture_output=True, text=True, check=True).stdout
    with open(os.path.join(tree, "zvire.h"), "w") as f:
        f.write(change(text))
    tools = os.path.join(build["source_dir"], "tools", "binding")
    made = subprocess.run([sys.executable, os.path.join(tools, "page.py"), "edit", "--experiment", name, "--from", tree, "--to", to],
                          capture_output=True, text=True)
    with open(os.path.join(build["binary_dir"], "compile_commands.json")) as f:
        source = os.path.join(build["experiments"][name]["sources"], "beh.cpp")
        entry = next(c for c in json.load(f) if c["file"] == source)
    argv = [os.path.join(to, "beh.cpp") if w == source else w for w in compiler.command_words(entry["command"])]
    argv[argv.index("-o") + 1] = os.path.join(row, "beh.o")
    if wanted == "stopped":
        os.remove(os.path.join(to, "beh.cpp"))
    compiled = subprocess.run([sys.executable, os.path.join(tools, "edits.py"), "compile", "--experiment", name, "--from", tree, "--to", to, "--"]
                              + argv, capture_output=True, text=True, cwd=entry["directory"])
    said = (made.stderr + compiled.stderr).splitlines()
    built, left = edits.read({"experiments": {name: {"sources": to}}})
    with open(os.path.join(tree, "zvire.h")) as f, open(os.path.join(to, "zvire.h")) as g:
        mine, copied = f.read().count('"steka"'), g.read().count('"steka"')
    # The dog's Zvuky once in the copy: as the tree has it, or added by the edit.
    state = "left out" if left else "stopped" if compiled.returncode and wanted == "stopped" else "already" if built["experiments"][name].get("already") and copied == mine == 1 \
        else "applied" if copied == mine + 1 == 1 else f"the dog's Zvuky {copied} times in the copy, {mine} in the tree"
    problems = [f"{state}, not {wanted}"] if state != wanted else []
    problems += [f"page.py edit ended with {made.returncode}"] if made.returncode else []
    if wanted == "stopped":
        return problems
    problems += [f"the compile ended with {compiled.returncode}: {compiled.stderr.strip()[-300:]}"] if compiled.returncode else []
    problems += [] if os.path.exists(os.path.join(row, "beh.o")) else ["no object made"]
    if wanted == "left out":
        problems += [f"{len(said)} lines said, not 2"] if len(said) != 2 else []
        problems += [f"no {w!r} said" for w in words if w not in "\n".join(said)]
        problems += [] if left.get(name) == [line.split("experiments: ", 1)[-1] for line in said] else ["the lines kept are not the lines said"]
    elif said:
        problems.append(f"said {said}")
    return problems


# An edit as the pages show it (the explorer takes the same hunks): a file of the original, the
# same file edited, and the lines of the reference that must show it as the edit it is.
PES = ["class Pes : public Zvire {", "public:", INICIALIZUJ.rstrip("\n"), "};"]
SHOWN_EDITS = [
    ("a line inserted, not the line below it replaced", PES, PES[:3] + [README_ZVUKY.rstrip("\n")] + PES[3:],
     ['- `fauna/zvire.h`, after line 3, inserted: `std::string Zvuky() const { return "steka"; }`']),
    ("a line inserted, then one below it replaced, with its old text", ["a", "b", "c", "d"], ["a", "x", "b", "c", "y"],
     ["- `fauna/zvire.h`, after line 1, inserted: `x`", "- `fauna/zvire.h`, line 4: `d` becomes `y` (line 5 of the copy)"]),
    ("a line removed", ["a", "b", "c"], ["a", "c"], ["- `fauna/zvire.h`, line 2 removed: `b`"]),
]


def shown_edit_check(out, label, old, new, wanted):
    row = os.path.join(out, re.sub(r"\W+", "_", label))
    for folder, lines in (("original", old), ("edited", new)):
        os.makedirs(os.path.join(row, folder), exist_ok=True)
        with open(os.path.join(row, folder, "zvire.h"), "w") as f:
            f.write("".join(f"{line}\n" for line in lines))
    shown = dict(changed=sources.changed_lines(os.path.join(row, "original"), os.path.join(row, "edited"), ["zvire.h"]),
                 sources={"zvire.h": new})
    found = reference.edit_lines(shown, "fauna")
    return [] if found == wanted else [f"shown as {found}"]


# Rows that the table refuses before any page is made from them, and what it says of each.
REFUSED_ROWS = [
    ("a row naming a check that there is not", dict(holds=["prints_the_same", "prints_the_sam"], calls={}),
     f"the experiment fauna_typo of {TABLE} names the check prints_the_sam, which tools/binding/experiments.py has not"),
    ("a row checking the calls of a build that there is not", dict(holds=[], calls={"O2": {}}),
     f"the experiment fauna_typo of {TABLE} checks the calls of a build O2: the builds are unoptimized, optimized"),
]


def refused_row_check(said, wanted):
    try:
        experiments.row(dict(said, experiment="fauna_typo", program="fauna", edits=[], words={}))
    except ValueError as error:
        return [] if str(error) == wanted else [f"said {error}"]
    return ["taken"]


def experiments_check(args):
    build = load_build(args.build)
    broken = 0
    for label, said, wanted in REFUSED_ROWS:
        problems = refused_row_check(said, wanted)
        print(f"binding {'ok  ' if not problems else 'FAIL'} experiments, {label}" + (f": {'; '.join(problems)}" if problems else ""))
        broken += bool(problems)
    for label, old, new, wanted in SHOWN_EDITS:
        problems = shown_edit_check(args.out, label, old, new, wanted)
        print(f"binding {'ok  ' if not problems else 'FAIL'} experiments, the edit shown: {label}" + (f": {'; '.join(problems)}" if problems else ""))
        broken += bool(problems)
    for label, change, name, wanted, words in LEARNER_TREES:
        problems = learner_tree_check(build, args.out, label, change, name, wanted, words)
        print(f"binding {'ok  ' if not problems else 'FAIL'} experiments, {label}: {name} {wanted}" + (f": {'; '.join(problems)}" if problems else ""))
        broken += bool(problems)
    return 1 if broken else 0


# Folders that a learner's clone may sit in: objdump and gdb print them whole, spaces and all.
PATHS = [
    ("with a space", "projekt fauna"),
    ("with a Czech letter", "Můj"),
    ("with both", "Můj projekt"),
]


def reader_check(args):
    build = load_build(args.build)
    if without_commands(build):
        print(f"binding reader: {without_commands(build)}")
        return SKIPPED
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
        argv = compiler.command_words(command["command"])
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

    # A program is read once a process, but a learner's rebuild at the same path is read again.
    rebuilt = os.path.join(args.out, "rebuilt")
    found = []
    for program in ("fauna1", "xfauna1x"):
        shutil.copyfile(build["programs"][program]["optimized"], rebuilt)
        binary = binaries.binary_at(rebuilt, build)
        runs = [f for f in RUNS[program] if binary.named(lambda n, f=f: calls.run_of(program, n) == f)]
        found.append((runs, binary is binaries.binary_at(rebuilt, build)))
    holds = found == [(RUNS["fauna1"], True), (RUNS["xfauna1x"], True)]
    print(f"binding {'ok  ' if holds else 'FAIL'} reader, a program is read once, and again once it is rebuilt at its path"
          + ("" if holds else f": found the runs and whether read once {found}"))
    broken += not holds

    # The -O0 fauna1 without its line table, and a tree of the sources to write the page into.
    tree = os.path.join(args.out, "no line table")
    shutil.rmtree(tree, ignore_errors=True)
    os.makedirs(os.path.join(tree, "docs"))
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
    written = os.listdir(os.path.join(tree, "docs"))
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
    e = commands.add_parser("explain")
    e.add_argument("--out", required=True)
    r = commands.add_parser("reader")
    r.add_argument("--build", required=True)
    r.add_argument("--out", required=True)
    t = commands.add_parser("typed")
    t.add_argument("--out", required=True)
    x = commands.add_parser("experiments")
    x.add_argument("--build", required=True)
    x.add_argument("--out", required=True)
    args = parser.parse_args()
    return dict(check=check, page=page_check, explain=explain_check, reader=reader_check, experiments=experiments_check, typed=typed_check)[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
