#!/usr/bin/env python3
"""page.py: reads the facts that the programs show (the tables, the instructions of each kind of
call, the experiments' outputs, the compiler's own dump and remarks, the debugger's walkthrough)
and writes the pages made from them: the lesson docs/binding.md (its template lesson.md.in,
whose slots claims.py fills), the reference docs/binding/reference.md (its template
reference.md.in, whose slots claims.py and the tables and listings of reference.py fill) and the
lesson's picture docs/binding/picture.svg (picture.py). Each sentence that explains what the facts
show is checked against them first: when the programs no longer do what the text says, no page
is written.

  facts --build B [--out F]   reads the facts of build B's platform into
                     docs/binding/<platform>.json, or into F.
  render             writes the pages from the facts of every platform.
  explorer --facts F --out D  writes the explorer page into folder D, from the facts F alone
                     (scripts/explore.sh: the explorer of a learner's own tree).
  edit --experiment E --from F --to T   copies program folder F to T with experiment E's edit.

B is the build.json that CMake writes into tests/binding/ of a build folder;
scripts/binding-page.sh runs this for each of the three builds that the page shows.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import binaries
import claims
import explorer
import picture
import reference
import webpage
from binaries import TISK
from experiments import EXPERIMENTS
from writing import PLATFORMS, WORDS, dumps, fill, refuted

WALKTHROUGH = [
    "break Zvire::Tisk",
    "run < /dev/null > /dev/null",
    "p *this",
    "info vtbl this",
    "set print object on",
    "p *this",
    "set print object off",
    "bt",
    "continue",
    "p *this",
    "info vtbl this",
    "bt",
    "continue",
    "p *this",
    "info vtbl this",
    "kill",
]
# What gdb prints about its own machinery rather than the program: left off the transcript.
GDB_NOISE = r"^\[(Thread debugging|Inferior \d+ \(process)|^Using host libthread_db"


def first_line(argv):
    return binaries.run(argv).splitlines()[0].strip()


def toolchain(build):
    """The tools whose output the facts are: the compiler and binutils as they name themselves,
    and gdb where the walkthrough is made."""
    found = dict(
        compiler=first_line([build["compiler"], "--version"]),
        version=first_line([build["compiler"], "-dumpfullversion"]),
        target=first_line([build["compiler"], "-dumpmachine"]),
        binutils=first_line([build["objdump"], "--version"]),
    )
    if build["experiments"]:
        found["gdb"] = first_line(["gdb", "--version"])
    return found


def experiments(build):
    """What each experiment prints, next to what its program prints, with standard input at its
    end; its tables; and the size of the program's global animals with and without the edit."""
    found = {}
    for name, experiment in build["experiments"].items():
        program = build["programs"][experiment["program"]]["optimized"]
        edited = binaries.Binary(experiment["exe"], build)
        original = binaries.Binary(program, build)

        found[name] = dict(
            program=binaries.run([program], text=False).decode().splitlines(),
            edited=binaries.run([experiment["exe"]], text=False).decode().splitlines(),
            tables=edited.tables(),
            sizes=binaries.global_sizes(original, ("pes", "kocka")),
            edited_sizes=binaries.global_sizes(edited, ("pes", "kocka")),
            calls=binaries.run_calls(edited, experiment["program"]),
            words=run_words(edited, experiment["program"]),
        )
        if experiment["program"] == "xfauna1x":
            found[name]["dump"], found[name]["remarks"] = compiler_dump(build, experiment["sources"])
    return found


def run_words(binary, program):
    """The sound words that the optimized run writes in place, as numbers: what is left of an
    inlined Zvuky."""
    words = {}
    for symbol in binary.functions(lambda n: binaries.run_of(program, n) is not None):
        code = binary.instructions(symbol["address"], binary.end_of(symbol))
        words.setdefault(binaries.run_of(program, binaries.base_name(symbol["name"])), []).extend(binary.words(code, WORDS))
    return words


def walkthrough(build):
    """gdb's own words for xfauna1x's three calls of Tisk, without what changes from run to run
    (addresses, the process number) or from folder to folder (the source folder), and the lines
    about gdb's own machinery, which are kept apart."""
    exe = build["programs"]["xfauna1x"]["unoptimized"]
    argv = ["gdb", "-nx", "-batch", "-iex", "set debuginfod enabled off"]
    for option in ("set width 0", "set height 0", "set style enabled off", "set confirm off"):
        argv += ["-ex", option]
    for command in WALKTHROUGH:
        argv += ["-ex", f"echo (gdb) {command}\\n", "-ex", command]
    env = dict(os.environ, DEBUGINFOD_URLS="", LC_ALL="C")
    text = binaries.run(argv + [exe], env=env)
    lines, trimmed = [], []
    for line in text.splitlines():
        line = line.replace(build["source_dir"] + "/", "")
        line = re.sub(r"0x[0-9a-f]+", "0x…", line).rstrip()
        if re.match(GDB_NOISE, line):
            trimmed.append(re.sub(r"(process|Inferior) \d+", r"\1 N", line))
            continue
        lines.append(line)
    return dict(lines=lines, trimmed=sorted(set(trimmed)))


def without_numbers(line):
    """A line of the compiler's dump or remarks without the numbers that GCC gives its own unnamed
    declarations (D.32778) and call graph nodes (Zvuky() const/541): a change of a system header
    moves them, and nothing on the pages depends on them."""
    line = re.sub(r"\bD\.\d+", "D.…", line)
    return re.sub(r"(?<=[\w)])/\d+\b", "", line)


def compile_again(build, source, options):
    """The source compiled again with the build's flags and the options, in a folder of its own:
    what the compiler wrote to standard error, and its dump files by their last suffix."""
    with tempfile.TemporaryDirectory() as folder:
        argv = [build["compiler"], *build["flags"].split(), f"-I{os.path.join(build['source_dir'], 'rtl')}"]
        argv += [*options, "-c", source, "-o", os.path.join(folder, "x.o"), "-dumpdir", folder + "/"]
        result = subprocess.run(argv, cwd=folder, capture_output=True, text=True)
        if result.returncode != 0:
            raise SystemExit(f"{' '.join(argv)} ended with status {result.returncode}:\n{result.stderr}")
        dumps = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), errors="replace") as f:
                dumps[name.rsplit(".", 1)[-1]] = f.read()
    return result.stderr, dumps


def compiler_dump(build, folder=None):
    """The optimizer's own account of xfauna1x's run: the program's source compiled again with the
    build's flags, -fdump-tree-optimized and -fopt-info-optimized. From the dump, the lines of the
    run that show the copies of the names and the calls of Zvuky; from the remarks, those that say
    where a call of Zvuky became direct or was inlined, each with its place in the source."""
    folder = folder or os.path.join(build["source_dir"], "xfauna1x")
    remarks, dumps = compile_again(build, os.path.join(folder, "xfauna1x.cpp"), ["-fdump-tree-optimized", "-fopt-info-optimized"])
    run = re.search(r"^void \{anonymous\}::beh \(\)\n\{\n(.*?)^\}", dumps["optimized"], re.S | re.M).group(1)
    wanted = r"__builtin_memcpy \(|_vptr\.Zvire;$|OBJ_TYPE_REF|= \w+::Zvuky \(|rtl::allocate \("
    dump = [without_numbers(line.strip()) for line in run.splitlines() if re.search(wanted, line)]
    said = []
    for line in remarks.splitlines():
        m = re.match(r"^(?:.*/)?([\w.]+:\d+):\d+: optimized:\s+(.*)$", line)
        if m and re.search(r"(converting indirect call|Inlin\w+ virtual) .*Zvuky", m.group(2)):
            said.append(without_numbers(f"{m.group(1)}: {re.sub(r' which now has .*', '', m.group(2))}"))
    return dump, list(dict.fromkeys(said))


def class_dump(build):
    """GCC's own account of xfauna1x's classes (-fdump-lang-class): each type's table, entry by
    entry, its size and where its table pointer points, with the compiler's addresses left off."""
    _, dumps = compile_again(build, os.path.join(build["source_dir"], "xfauna1x", "xfauna1x.cpp"), ["-fdump-lang-class"])
    blocks = [b.strip() for b in dumps["class"].split("\n\n") if b.strip()]
    wanted = [b for b in blocks if re.match(r"^(Vtable for|Class) (Zvire|Pes|Kocka)$", b.splitlines()[0])]
    return [re.sub(r"\((?:0x)+[0-9a-f]+\)", "(0x…)", line) for b in wanted for line in b.splitlines() + [""]][:-1]


def imports(build, program):
    """The shared libraries that each build of a program needs when it starts: ELF's NEEDED, a
    PE file's DLL names; none for a program linked statically."""
    found = {}
    for kind, path in build["programs"][program].items():
        text = binaries.run([build["objdump"], "-p", path])
        found[kind] = sorted(set(re.findall(r"^\s+NEEDED\s+(\S+)$|^\s+DLL Name: (\S+)$", text, re.M)) - {("", "")})
        found[kind] = sorted("".join(pair) for pair in found[kind])
    return found


def where_tisk_is(build):
    """Which file each tool names for the -O0 fauna1's Tisk: gdb's reading of the line table, and
    the file names that objdump -d -l prints above its instructions."""
    exe = build["programs"]["fauna1"]["unoptimized"]
    env = dict(os.environ, DEBUGINFOD_URLS="", LC_ALL="C")
    gdb = binaries.run(["gdb", "-nx", "-batch", "-ex", "info line Zvire::Tisk", exe], env=env).strip().splitlines()[-1]
    gdb = re.sub(r"0x[0-9a-f]+", "0x…", gdb.replace(build["source_dir"] + "/", ""))
    listing = binaries.run([build["objdump"], "-d", "-l", "-C", "--disassemble=Zvire::Tisk() const", exe])
    named = sorted({os.path.relpath(where[0], build["source_dir"]) for where in map(binaries.place, listing.splitlines()) if where})
    return dict(gdb=gdb, objdump_l=named)


def optimized_tisk(build):
    """The optimized fauna1's Tisk, whole: each instruction's offset, its text, the slot of a call
    through the table where it is one, and the text that its address names where it names one."""
    binary = binaries.Binary(build["programs"]["fauna1"]["optimized"], build)
    symbol = binary.named(lambda n: n == TISK)[0]
    code = binary.instructions(symbol["address"], binary.end_of(symbol))
    lines = []
    for i, ins in enumerate(code):
        chain = binary.isa.indirect(ins) and binary.chain(code, i)
        slot = str(chain["offset"] // binary.pointer) if chain else None
        text = binary.text_at(ins.refers) if ins.refers is not None else None
        lines.append([f"{ins.address - symbol['address']:#x}", ins.text, slot, text])
    return lines


def between_store_and_call(build):
    """In the optimized xfauna1x, for the first animal whose Zvuky is called through the table:
    the instructions from the making of its table pointer to the call, and every call met on any
    path from the table pointer's store to the call."""
    binary = binaries.Binary(build["programs"]["xfauna1x"]["optimized"], build)
    symbol = binary.named(lambda n: n == "(anonymous namespace)::beh()")[0]
    code = binary.instructions(symbol["address"], binary.end_of(symbol))
    for i, ins in enumerate(code):
        chain = binary.isa.indirect(ins) and binary.chain(code, i)
        if not chain or chain["pointer"] is None:
            continue
        first, store = binary.pointer_store(code, chain)
        seen, calls = binary.path_between(code, store, i)
        notes = {
            first: "the address of the table's slot [0]",
            store: "the table pointer, stored into the new object",
            chain["pointer"]: "the table pointer, read again",
            i: "the call through the table",
        }
        named = re.findall(r"<(vtable for \w+)\+", " ".join(code[j].text for j in range(first - 1, store + 1)))
        return dict(
            lines=[[code[j].text, notes.get(j, "")] for j in range(first, i + 1)],
            calls=calls,
            branches=sum(binary.isa.is_jump(code[j].mnemonic) for j in seen),
            table=named[0] if named else None,
        )
    return None


def platform_facts(build):
    """Everything that the page shows of one build."""
    facts = dict(
        platform=build["platform"],
        toolchain=toolchain(build),
        flags=build["flags"].split(),
        fauna1_on_libcxx=build["fauna1_on_libcxx"],
        programs={},
    )
    for program, paths in build["programs"].items():
        facts["programs"][program] = binaries.program_facts(program, paths, build)
        binary = binaries.Binary(paths["unoptimized"], build)
        folders = [os.path.join(build["source_dir"], "fauna" if program == "fauna_b" else program)]
        folders.append(os.path.join(build["source_dir"], "rtl"))
        listings, details = {}, {}
        for function in [TISK] + binaries.RUNS[program]:
            symbols = binary.named(lambda n: n.replace("(anonymous namespace)::", "") == function)
            if symbols:
                found = binary.listing(symbols[0], folders)
                listings[function] = found.pop("groups")
                details[function] = found
        facts["programs"][program]["listings"] = listings
        facts["programs"][program]["listing_details"] = details
        facts["programs"][program]["words"] = run_words(binaries.Binary(paths["optimized"], build), program)
        facts["programs"][program]["imports"] = imports(build, program)
    if build["experiments"]:
        facts["experiments"] = experiments(build)
        facts["walkthrough"] = walkthrough(build)
        facts["dump"], facts["remarks"] = compiler_dump(build)
        facts["class_dump"] = class_dump(build)
        facts["where_tisk_is"] = where_tisk_is(build)
    facts["between"] = between_store_and_call(build)
    facts["optimized_tisk"] = optimized_tisk(build)
    facts["explorer"] = explorer.platform_facts(build, facts["programs"], facts.get("experiments", {}))
    facts["sources"] = explorer.sources_of(build)
    return facts


def committed_facts(docs):
    found = {}
    for platform in PLATFORMS:
        with open(os.path.join(docs, "binding", f"{platform}.json")) as f:
            found[platform] = json.load(f)
    return found


def render(facts):
    """Every page that the facts make, by its place under docs/: the lesson, and the same lesson
    for the browser, the reference behind it, and the lesson's picture."""
    made = fill("lesson.md.in", claims.LESSON, facts)
    pages = {
        "binding.md": made,
        "binding.html": webpage.render(made),
        os.path.join("binding", "reference.md"): reference.render(facts),
        os.path.join("binding", "picture.svg"): picture.render(facts),
        os.path.join("explorer", "facts.js"): explorer.render(facts, claims.reasons(facts)),
    }
    return {name: refuted(name, page) for name, page in pages.items()}


def facts_command(args):
    with open(args.build) as f:
        build = json.load(f)
    out = args.out or os.path.join(build["source_dir"], "docs", "binding", f"{build['platform']}.json")
    # Read first, then write: a failed read leaves the committed facts as they were.
    text = dumps(platform_facts(build))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w") as f:
        f.write(text)
    return 0


def explorer_command(args):
    with open(args.facts) as f:
        facts = json.load(f)
    pages = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "explorer")
    os.makedirs(args.out, exist_ok=True)
    for name in ("index.html", "explorer.js"):
        shutil.copy(os.path.join(pages, name), os.path.join(args.out, name))
    with open(os.path.join(args.out, "facts.js"), "w") as f:
        # The reasons link into the lesson, so they are the lesson's: checked against its facts.
        f.write(explorer.render({facts["platform"]: facts}, claims.reasons(committed_facts(os.path.join(pages, "..")))))
    return 0


def render_command(args):
    docs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
    for name, text in render(committed_facts(docs)).items():
        os.makedirs(os.path.dirname(os.path.join(docs, name)), exist_ok=True)
        with open(os.path.join(docs, name), "w") as f:
            f.write(text)
    return 0


def edit(args):
    experiment = EXPERIMENTS[args.experiment]
    shutil.rmtree(args.to, ignore_errors=True)
    shutil.copytree(args.__dict__["from"], args.to)
    for file, old, new, count in experiment["edits"]:
        path = os.path.join(args.to, file)
        with open(path) as f:
            text = f.read()
        if text.count(old) != count:
            raise SystemExit(f"{args.experiment}: expected {count} of {old!r} in {file}")
        with open(path, "w") as f:
            f.write(text.replace(old, new))
    return 0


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
    e = commands.add_parser("edit")
    e.add_argument("--experiment", required=True)
    e.add_argument("--from", required=True)
    e.add_argument("--to", required=True)
    args = parser.parse_args()
    return dict(facts=facts_command, render=render_command, explorer=explorer_command, edit=edit)[args.command](args)


if __name__ == "__main__":
    sys.exit(main())

