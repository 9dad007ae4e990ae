#!/usr/bin/env python3
"""page.py: reads the facts that the programs show (the tables, the instructions of each kind of
call, the experiments' outputs, the compiler's own dump and remarks, the debugger's walkthrough)
and writes the pages made from them: the lesson docs/binding.md (its template lesson.md.in,
whose slots claims.py fills), the reference docs/binding/reference.md (its template
reference.md.in, whose slots claims.py and the tables and listings of reference.py fill) and the
lesson's picture docs/binding/picture.svg (picture.py). Each sentence that explains what the facts
show is checked against them first: when the programs no longer do what the text says, no page
is written.

  facts --build B [--out D]   reads the facts of build B's platform into their part of
                     docs/explorer/facts.js (facts.py), or alone into D/explorer/facts.js.
  render             writes the pages from the facts of every platform.
  explorer --facts F --out D  writes the explorer page into folder D, from the facts that
                     page.py facts --out F wrote
                     (scripts/explore.sh: the explorer of a learner's own tree).
  views --build B --out D PROGRAM...   reads the explorer's views of these programs again
                     into the explorer that explorer wrote into D, the rest of it kept
                     (the first read of scripts/explore.sh --watch after a save); with
                     --sources-only, only compiles their sources again into the cache.
  edit --experiment E --from F --to T   copies program folder F to T with experiment E's edit,
                     where it applies to the tree (edits.py).

B is the build.json that CMake writes into tests/binding/ of a build folder;
scripts/binding-page.sh runs this for each of the three builds that the page shows.
"""

import argparse
import concurrent.futures
import json
import os
import sys

import binaries
import calls
import claims
import compiler
import edits
import explorer
import facts
import picture
import record
import reference
import sources
import webpage
from experiments import EXPERIMENTS
from names import BUILDS, FOLDER, PLATFORMS, RUNS, TISK
from writing import fill


def experiments(build):
    """What each experiment prints, next to what its program prints, with standard input at its
    end; its two builds, each read as a program's two builds are (calls.program_facts): its
    tables and calls, optimized and at -O0; and the size of the program's global animals (and
    their rooms) with and without the edit."""
    found = {}
    for name, experiment in build["experiments"].items():
        program = build["programs"][experiment["program"]]["optimized"]
        edited = binaries.binary_at(experiment["optimized"], build)
        original = binaries.binary_at(program, build)
        read = calls.program_facts(experiment["program"], experiment, build)
        found[name] = dict(
            program=record.prints(program),
            edited=record.prints(experiment["optimized"]),
            sizes=binaries.global_sizes(original),
            edited_sizes=binaries.global_sizes(edited),
            words=calls.run_words(edited, experiment["program"]),
            layout=read["layout"],
            **{b: read[b] for b in BUILDS},
        )
        if experiment.get("already"):
            # Built from the learner's tree as it is: the edit, or part of it, was there already.
            found[name]["already"] = experiment["already"]
        if experiment["program"] == "xfauna1x":
            found[name]["dump"], found[name]["remarks"] = compiler.compiler_dump(build, experiment["sources"])
    return found


def platform_facts(build):
    """Everything that the page shows of one build."""
    found = dict(
        platform=build["platform"],
        toolchain=binaries.toolchain(build),
        flags=build["flags"].split(),
        fauna1_on_libcxx=build["fauna1_on_libcxx"],
        programs={},
    )
    for program, paths in build["programs"].items():
        found["programs"][program] = calls.program_facts(program, paths, build)
        binary = binaries.binary_at(paths["unoptimized"], build)
        folders = [os.path.join(build["source_dir"], FOLDER[program])]
        folders.append(os.path.join(build["source_dir"], "rtl"))
        listings, details = {}, {}
        for function in [TISK] + RUNS[program]:
            symbols = binary.named(lambda n: binaries.unscoped(n) == function)
            if symbols:
                listing = sources.listing(binary, symbols[0], folders)
                listings[function] = listing.pop("groups")
                details[function] = listing
        found["programs"][program]["listings"] = listings
        found["programs"][program]["listing_details"] = details
        found["programs"][program]["words"] = calls.run_words(binaries.binary_at(paths["optimized"], build), program)
        found["programs"][program]["imports"] = binaries.imports(build, program)
    if build["experiments"]:
        found["experiments"] = experiments(build)
        found["walkthrough"] = record.walkthrough(build)
        found["dump"], found["remarks"] = compiler.compiler_dump(build)
        found["class_dump"] = compiler.class_dump(build)
        found["where_tisk_is"] = binaries.where_tisk_is(build)
    found["between"] = calls.between_store_and_call(build)
    found["optimized_tisk"] = calls.optimized_tisk(build)
    found["explorer"] = explorer.platform_facts(build, found["programs"], found.get("experiments", {}))
    if build["experiments"]:
        # The sources that the learner reads, once: the native build's, whose tree they are.
        found["sources"] = sources.sources_of(build)
    return found


def committed_facts(docs=facts.DOCS):
    """The facts of every platform as they are committed under docs/."""
    return facts.read(facts.path(docs))["platforms"]


def render(found):
    """Every page that the facts make, by its place under docs/: the lesson and the reference
    behind it, each also as a page for the browser, the lesson's picture, also drawn for a
    narrow screen, and the explorer's data with the names and reasons that it shows."""
    made = fill("lesson.md.in", claims.LESSON, found, claims.REFUTING)
    explorer.demangled_labels(found)
    full = reference.render(found)
    twins = ("binding.md", "binding/reference.md")
    narrow = {"binding/picture.svg": "binding/picture-narrow.svg"}
    pages = {
        "binding.md": made,
        "binding.html": webpage.render(made, "binding.md", twins, narrow),
        os.path.join("binding", "reference.md"): full,
        os.path.join("binding", "reference.html"): webpage.render(full, "binding/reference.md", twins, narrow),
        os.path.join("binding", "picture.svg"): picture.render(found),
        os.path.join("binding", "picture-narrow.svg"): picture.render(found, narrow=True),
        os.path.join("explorer", "facts.js"): facts.text(found, claims.reasons(found)),
    }
    return pages


def facts_command(args):
    with open(args.build) as f:
        build, left = edits.read(json.load(f))
    for lines in left.values():
        print("\n".join(f"experiments: {line}" for line in lines), file=sys.stderr)
    # What the reading tools print of the build's files is kept in the build folder, by content.
    binaries.CACHE = os.path.join(build["binary_dir"], "binding-cache")
    # Read first, then write: a failed read leaves the committed facts as they were.
    read = platform_facts(build)
    facts.write(read, facts.path(args.out or os.path.join(build["source_dir"], "docs")), alone=bool(args.out))
    return 0


def explorer_command(args):
    """The explorer of the facts under one folder (as page.py facts --out writes it), with the
    reasons of the lesson's committed facts: they link into the lesson, so they are checked
    against its facts."""
    pages = os.path.join(facts.DOCS, "explorer")
    os.makedirs(args.out, exist_ok=True)
    for name in ("index.html", "explorer.js"):
        with open(os.path.join(pages, name), "rb") as f:
            written_whole(os.path.join(args.out, name), f.read())
    platforms = facts.read(facts.path(args.facts))["platforms"]
    written_whole(os.path.join(args.out, "facts.js"), facts.text(platforms, claims.reasons(committed_facts())))
    return 0


def written_whole(path, content):
    """The file written whole beside its place and then put there at once: a page that the watch
    of scripts/explore.sh --watch serves meanwhile gets the old file or the new one."""
    with open(path + ".new", "wb" if isinstance(content, bytes) else "w") as f:
        f.write(content)
    os.replace(path + ".new", path)


def views_command(args):
    """The explorer's views of a few programs read again from build B, and their sources, put
    into the explorer's data in folder D (as explorer writes it), the rest of it kept. The watch
    of scripts/explore.sh --watch runs this first after a save, so that the new instructions are
    shown while the experiments and the recorded run are read (by the whole page.py facts, which
    writes the explorer anew)."""
    with open(args.build) as f:
        build = json.load(f)
    binaries.CACHE = os.path.join(build["binary_dir"], "binding-cache")
    # The sources of the programs' folders compiled again (-g), into the cache: the watch runs
    # this beside the build, which the compiles do not need, and the read then finds them there.
    for folder in {FOLDER[p] for p in args.programs}:
        explorer.compiled_folder(build, os.path.join(build["source_dir"], folder))
    if args.sources_only:
        return 0
    js = os.path.join(args.out, "facts.js")
    data = facts.read(js)
    kept = data["platforms"][build["platform"]]

    def views_of(program):
        read = calls.program_facts(program, build["programs"][program], build)
        return program, read, explorer.program_views(build, program, read)

    # The programs are read side by side; the explorer draws their calls, tables and objects from
    # the programs' facts, beside its views.
    with concurrent.futures.ThreadPoolExecutor(len(args.programs)) as pool:
        for program, read, views in pool.map(views_of, args.programs):
            kept["programs"][program].update(read)
            for key, shown in views.items():
                shown["functions"] = facts.store_functions(shown["functions"])
                kept["explorer"]["views"][f"{program}/{key}"] = shown
    kept["sources"] = sources.sources_of(build)
    written_whole(js, facts.text(data["platforms"], data["reasons"]))
    return 0


def render_command(args):
    for name, text in render(committed_facts()).items():
        os.makedirs(os.path.dirname(os.path.join(facts.DOCS, name)), exist_ok=True)
        with open(os.path.join(facts.DOCS, name), "w") as f:
            f.write(text)
    return 0


def edit(args):
    return edits.edit(args.experiment, EXPERIMENTS[args.experiment], args.__dict__["from"], args.to)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    f = commands.add_parser("facts")
    f.add_argument("--build", required=True)
    f.add_argument("--out")
    commands.add_parser("render")
    x = commands.add_parser("explorer")
    x.add_argument("--facts", required=True)
    x.add_argument("--out", required=True)
    v = commands.add_parser("views")
    v.add_argument("--build", required=True)
    v.add_argument("--out", required=True)
    v.add_argument("--sources-only", action="store_true", help="only compile their sources again, into the cache")
    v.add_argument("programs", nargs="+")
    e = commands.add_parser("edit")
    e.add_argument("--experiment", required=True)
    e.add_argument("--from", required=True)
    e.add_argument("--to", required=True)
    args = parser.parse_args()
    return dict(facts=facts_command, render=render_command, explorer=explorer_command, views=views_command, edit=edit)[args.command](args)


if __name__ == "__main__":
    sys.exit(main())

