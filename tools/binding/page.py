#!/usr/bin/env python3
"""page.py: writes docs/binding.md from the facts that the programs show, with the instructions
of each kind of call, the experiments' outputs, the compiler's own dump and the debugger's
walkthrough. Each sentence that explains what the facts show is checked against them first: when
the programs no longer do what the text says, the page is not written.

  facts --build B    reads the facts of build B's platform into docs/binding/<platform>.json.
  render             writes docs/binding.md from the facts of every platform.
  edit --experiment E --from F --to T   copies program folder F to T with experiment E's edit.

B is the build.json that CMake writes into tests/binding/ of a build folder;
scripts/binding-page.sh runs this for each of the three builds that the page shows.
"""

import argparse
import json
import os
import re
import shutil
import sys
import tempfile

import binaries
from binaries import TISK, TYPES
from notes import annotate

PLATFORMS = {"x86-64": "x86-64 Linux", "i686-windows": "32-bit Windows", "aarch64-linux": "64-bit ARM Linux"}
PROGRAMS = ("fauna1", "xfauna1x", "fauna", "fauna_b")
BUILDS = {"optimized": "optimized", "unoptimized": "`-O0`"}
WORDS = ("nezname", "steka", "mnouka")
COMMAND = "scripts/binding-page.sh"

# One-line edits that a learner would try, each built from a copy of the program's folder.
VIRTUAL_ZVUKY = ("zvire.h", '    std::string Zvuky() const { return "nezname"; }', '    virtual std::string Zvuky() const { return "nezname"; }', 1)
CAT_THROUGH_TISK = ("beh.cpp", "    rtl::write_line(kocka.jmeno, kocka.Zvuky());", "    kocka.Tisk();", 1)
EXPERIMENTS = {
    "fauna_virtual_zvuky": dict(
        program="fauna",
        edits=[VIRTUAL_ZVUKY],
        title="Make fauna's `Zvuky` virtual",
        edit="In `fauna/zvire.h`, `Zvire`'s `std::string Zvuky() const` becomes `virtual std::string Zvuky() const`.",
    ),
    "fauna_cat_through_tisk": dict(
        program="fauna",
        edits=[CAT_THROUGH_TISK],
        title="Print fauna's cat through `Tisk`",
        edit="In `fauna/beh.cpp`, the cat's line `rtl::write_line(kocka.jmeno, kocka.Zvuky());` becomes `kocka.Tisk();`.",
    ),
    "fauna_virtual_cat_through_tisk": dict(
        program="fauna",
        edits=[VIRTUAL_ZVUKY, CAT_THROUGH_TISK],
        title="Both: `Zvuky` virtual, and the cat through `Tisk`",
        edit="Both edits above at once.",
    ),
    "fauna1_early_zvuky": dict(
        program="fauna1",
        edits=[
            ("zvire.h", "virtual int Zvuky() const", "int Zvuky() const", 1),
            ("zvire.h", "int Zvuky() const override", "int Zvuky() const", 2),
        ],
        title="Take `virtual` off fauna1's `Zvuky`",
        edit="In `fauna1/zvire.h`, `virtual int Zvuky() const` becomes `int Zvuky() const` (and `Pes` and `Kocka` "
        "lose their `override`, which the compiler refuses once there is nothing to override).",
    ),
    "xfauna1x_base_zvuky": dict(
        program="xfauna1x",
        edits=[("xfauna1x.cpp", "kocka.Kocka::Zvuky()", "kocka.Zvire::Zvuky()", 1)],
        title="Name the base's `Zvuky` in xfauna1x's third line",
        edit="In `xfauna1x/xfauna1x.cpp`, `kocka.Kocka::Zvuky()` becomes `kocka.Zvire::Zvuky()`.",
    ),
}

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

        def sizes(binary):
            return {
                s["name"].replace("(anonymous namespace)::", ""): s["size"]
                for s in binary.named(lambda n: n in ("(anonymous namespace)::pes", "(anonymous namespace)::kocka"))
            }

        found[name] = dict(
            program=binaries.run([program], text=False).decode().splitlines(),
            edited=binaries.run([experiment["exe"]], text=False).decode().splitlines(),
            tables=edited.tables(),
            sizes=sizes(original),
            edited_sizes=sizes(edited),
        )
    return found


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


def compiler_dump(build):
    """The optimizer's own account of xfauna1x's run: the program's source compiled again with the
    build's flags and -fdump-tree-optimized, and the lines of the run that show the copies of the
    names and the calls of Zvuky."""
    source = os.path.join(build["source_dir"], "xfauna1x", "xfauna1x.cpp")
    with tempfile.TemporaryDirectory() as folder:
        argv = [build["compiler"], *build["flags"].split(), f"-I{os.path.join(build['source_dir'], 'rtl')}"]
        argv += ["-fdump-tree-optimized", "-c", source, "-o", os.path.join(folder, "x.o"), "-dumpdir", folder + "/"]
        binaries.run(argv, cwd=folder)
        dumps = [f for f in os.listdir(folder) if f.endswith(".optimized")]
        with open(os.path.join(folder, dumps[0])) as f:
            text = f.read()
    run = re.search(r"^void \{anonymous\}::beh \(\)\n\{\n(.*?)^\}", text, re.S | re.M).group(1)
    wanted = r"__builtin_memcpy \(|_vptr\.Zvire;$|OBJ_TYPE_REF|= \w+::Zvuky \(|rtl::allocate \("
    return [line.strip() for line in run.splitlines() if re.search(wanted, line)]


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
        listings = {}
        for function in [TISK] + binaries.RUNS[program]:
            symbols = binary.named(lambda n: n.replace("(anonymous namespace)::", "") == function)
            if symbols:
                listings[function] = binary.source_listing(symbols[0], folders)
        facts["programs"][program]["listings"] = listings
        optimized = binaries.Binary(paths["optimized"], build)
        words = {}
        for symbol in optimized.functions(lambda n: binaries.run_of(program, n) is not None):
            code = optimized.instructions(symbol["address"], optimized.end_of(symbol))
            words.setdefault(binaries.run_of(program, binaries.base_name(symbol["name"])), []).extend(optimized.words(code, WORDS))
        facts["programs"][program]["words"] = words
    if build["experiments"]:
        facts["experiments"] = experiments(build)
        facts["walkthrough"] = walkthrough(build)
        facts["dump"] = compiler_dump(build)
    facts["between"] = between_store_and_call(build)
    return facts


def dumps(value):
    return json.dumps(value, indent=1, sort_keys=True, ensure_ascii=False) + "\n"


def committed_facts(docs):
    found = {}
    for platform in PLATFORMS:
        with open(os.path.join(docs, "binding", f"{platform}.json")) as f:
            found[platform] = json.load(f)
    return found


class Page:
    def __init__(self, facts):
        self.facts = facts
        self.lines = []

    def claim(self, holds, text):
        """A sentence of the page that states a fact of the code: it must hold."""
        if not holds:
            raise SystemExit(f"page: this no longer holds, mend tools/binding/page.py: {text}")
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


def render(facts):
    page = Page(facts)
    native = facts["x86-64"]
    header_section(page)
    page.add(
        "## How a late-bound call is made",
        "",
        "A class with a virtual operation gets a *table of late-bound operations* (a vtable): one table for",
        "the class, made by the compiler, with a slot for each virtual operation, holding the class's own",
        "version of it. Every object of the class carries a pointer to its class's table, the *table",
        "pointer* (gdb calls it `_vptr.Zvire`), which its constructor stores; all objects of one class",
        "share the one table. A late-bound call reads the table pointer out of the object, takes the",
        "function from the slot, and calls it: a call **through the table**. The object itself decides",
        "which function runs. An early-bound call names its function in the machine code: a **direct**",
        "call. Where the optimizer can see which table an object holds, it may turn a late-bound call into",
        "a direct one: the call is **devirtualized**; it still calls the object's own version, the one",
        "the table would have given. Or the optimizer copies the function's body into the caller, and no",
        "call is left: the call is **inlined**.",
        "",
        "Two words used below: *the run* is the function that does each program's work, the one that",
        "`main` hands to the run-time layer (`beh` in xfauna1x, `tri_zvirata` in fauna and fauna_b; in",
        "fauna1 it is `main` itself). xfauna1x's *allocating constructor* is the `Inicializuj()` without an",
        "argument: it takes new storage from the heap (`rtl::allocate`) and constructs the animal there.",
        "",
    )
    tables_section(page)
    layout_section(page)
    calls_section(page)
    excerpts_section(page)
    listings_section(page)
    pictures_section(page)
    heap_section(page, native)
    differences_section(page)
    walkthrough_section(page, native)
    experiments_section(page, native)
    return "\n".join(page.lines).rstrip() + "\n"


def header_section(page):
    facts = page.facts
    page.add(
        "# Early and late binding in the machine code",
        "",
        f"<!-- Written by {COMMAND} from the built programs; do not edit by hand. -->",
        "",
        "This page shows what the compiler made of the binding that each program teaches. Every fact and",
        "every instruction on it is read from the programs themselves, each built twice:",
        "",
        "- **optimized**, as the programs ship, by the `ci` (x86-64 Linux), `mingw` (32-bit Windows) and",
        "  `arm64` (64-bit ARM Linux) presets;",
        "- **`-O0`**, unoptimized with debug information: a twin of each program that the same presets",
        "  build beside it, compiled as the `debug` preset compiles (`-O0 -g`, linked dynamically, on the",
        "  compiler's own C++ library), so that every call stays where the source puts it.",
        "",
        "| build | compiler, as it names itself | optimized flags | fauna1's C++ library, optimized |",
        "|---|---|---|---|",
    )
    for platform, label in PLATFORMS.items():
        f = facts[platform]
        tools = f["toolchain"]
        library = "LLVM's libc++" if f["fauna1_on_libcxx"] else "the compiler's own (libstdc++)"
        link = "`-static -Wl,--gc-sections`" if platform != "i686-windows" else "`-static`"
        flags = " ".join(x for x in f["flags"] if x)
        page.add(f"| {label} | `{tools['compiler']}` ({tools['target']}) | `{flags}`, linked {link} | {library} |")
    page.add(
        "",
        "Every `-O0` twin uses the compiler's own library, fauna1's included. Disassembly and symbols:",
        f"`{facts['x86-64']['toolchain']['binutils']}`, and each cross build's own objdump and nm.",
        f"`{COMMAND}` writes the page again; the test `binding.page` fails when it no longer shows what",
        "the programs do (on another toolchain than the one above it says so and is skipped).",
        "",
        "To see a whole function yourself, with names in place of addresses:",
        "",
        "```sh",
        "objdump -d -C --no-show-raw-insn --disassemble='Zvire::Tisk() const' build/ci/fauna1/fauna1",
        "aarch64-linux-gnu-objdump -d -C --disassemble='Zvire::Tisk() const' build/arm64/fauna1/fauna1",
        "objdump -d -l -C --disassemble='Zvire::Tisk() const' build/ci/tests/binding/fauna1_unoptimized",
        "```",
        "",
        "(`-l` puts each source line's place above its instructions; in gdb, `disassemble /s Zvire::Tisk`.)",
        "",
    )


def table_text(table):
    parts = [f"offset to the whole object: {table['offset']}", code(table["identity"])]
    parts += [f"**[{i}]** {code(s)}" for i, s in enumerate(table["slots"])]
    return "; ".join(parts)


def tables_section(page):
    page.add(
        "## Which animals have a table, and what is in it",
        "",
        "Each table is drawn entry by entry, as the build holds it. Before the slots stand two entries",
        "that are not operations: the offset from this part of the object to the whole object (0 here),",
        "and the type's identity (`typeinfo`, what `typeid` and `dynamic_cast` read). The object's table",
        "pointer points past them, at slot **[0]**: gdb numbers the slots from 0 and shows the pointer",
        "as `<vtable for Pes+16>` on 64-bit builds and `+8` on 32-bit.",
        "",
        "| program | builds | `Zvire` | `Pes` | `Kocka` |",
        "|---|---|---|---|---|",
    )
    for program in PROGRAMS:
        def cell(column):
            entries = page.of(column[1], program)[column[0]]["entries"]
            return " | ".join(table_text(entries[t]) if t in entries else "no table" for t in TYPES)

        for names, value in merged(cell):
            page.add(f"| `{program}` | {names} | {value} |")
    late = ("fauna1", "xfauna1x")
    only_zvuky = all(
        slots == [f"{typ}::Zvuky() const"]
        for platform in PLATFORMS
        for program in late
        for build in BUILDS
        for typ, slots in page.of(platform, program)[build]["tables"].items()
    )
    points = {p: {e["pointer_at"] for prog in late for b in BUILDS for e in page.of(p, prog)[b]["entries"].values()} for p in PLATFORMS}
    page.add(
        "",
        page.claim(
            only_zvuky,
            "In `fauna1` and `xfauna1x` every table has one slot, and it holds the type's own `Zvuky`: that is"
            " the only late-bound operation. There is no slot for a destructor (none is virtual) and none for"
            " `Tisk` or `Inicializuj`: they are ordinary operations, bound where they are called.",
        ),
        "",
        page.claim(
            points == {"x86-64": {16}, "i686-windows": {8}, "aarch64-linux": {16}},
            "Slot [0] starts 16 bytes into the table on x86-64 and 64-bit ARM, 8 bytes in on 32-bit Windows:"
            " two entries of a pointer's size stand before it.",
        ),
        "",
        page.claim(
            all("Zvire" not in page.of(p, "fauna1")["optimized"]["tables"] and "Zvire" in page.of(p, "fauna1")["unoptimized"]["tables"] for p in PLATFORMS),
            "The optimized `fauna1` has no table for `Zvire`: the program never makes a `Zvire`. The"
            " constructor of `Pes` first runs the one of `Zvire`, which stores `Zvire`'s table pointer, and"
            " then stores `Pes`'s over it; the optimizer drops the first store, nothing refers to `Zvire`'s"
            " table any more, and the compiler does not make it (the `.exe`, linked without dropping unused"
            " sections, has none either). At `-O0` the first store stays, and so does the table.",
        ),
        "",
        page.claim(
            all(not page.of(p, prog)[b]["tables"] for p in PLATFORMS for prog in ("fauna", "fauna_b") for b in BUILDS),
            "`fauna` and `fauna_b` have no table at all, in no build: nothing in them is `virtual`. No object"
            " has to know its class while the program runs, because every call of `Zvuky` was fixed when it was"
            " compiled, so an object is its `jmeno` and nothing more.",
        ),
        "",
    )


def layout_cell(layout, typ):
    found = layout.get(typ)
    if found is None:
        return "not in the debug information"
    if typ != "Zvire":
        same = found["size"] == layout["Zvire"]["size"]
        return f"{found['size']} bytes" + (", as `Zvire`: it adds nothing" if same else "")
    members = found["members"]
    parts = [f"{found['size']} bytes"]
    if "_vptr.Zvire" in members:
        parts.append(f"`_vptr.Zvire` at {members['_vptr.Zvire']}")
    parts.append(f"`jmeno` at {members.get('jmeno')}")
    return ", ".join(parts)


def layout_section(page):
    page.add(
        "## How big the objects are, and where the table pointer sits",
        "",
        "From the debug information of the `-O0` twins; the optimizer does not change the layout.",
        "",
        "| program | type | " + " | ".join(PLATFORMS.values()) + " |",
        "|---|---|" + "---|" * len(PLATFORMS),
    )
    for program in PROGRAMS:
        for typ in TYPES:
            cells = " | ".join(layout_cell(page.of(p, program)["layout"], typ) for p in PLATFORMS)
            page.add(f"| `{program}` | `{typ}` | {cells} |")

    def zvire(platform, program):
        return page.of(platform, program)["layout"]["Zvire"]

    pointer = {p: zvire(p, "fauna1")["members"].get("jmeno") for p in PLATFORMS}
    string = {p: zvire(p, "fauna")["size"] for p in PLATFORMS}
    page.add(
        "",
        page.claim(
            all(zvire(p, prog)["members"].get("_vptr.Zvire") == 0 for p in PLATFORMS for prog in ("fauna1", "xfauna1x"))
            and all("_vptr.Zvire" not in zvire(p, prog)["members"] for p in PLATFORMS for prog in ("fauna", "fauna_b")),
            "In the late-bound programs the table pointer, `_vptr.Zvire`, is the first thing in the object, and"
            " `jmeno` follows it; in the early-bound ones there is no table pointer and `jmeno` starts the object.",
        ),
        page.claim(
            pointer == {"x86-64": 8, "i686-windows": 4, "aarch64-linux": 8},
            "The table pointer is a pointer: 8 bytes on x86-64 and 64-bit ARM, 4 on 32-bit Windows.",
        ),
        page.claim(
            string == {"x86-64": 32, "i686-windows": 24, "aarch64-linux": 32},
            "In `xfauna1x`, `fauna` and `fauna_b`, `jmeno` is a `std::string`: 32 bytes on the 64-bit builds, 24"
            " on 32-bit Windows (a pointer, a length, and room for a short text in place).",
        ),
        page.claim(
            all(zvire(p, "fauna1")["size"] - zvire(p, "fauna1")["members"]["jmeno"] == 8 for p in PLATFORMS),
            "In `fauna1` it is an array of 8 characters in every build.",
        ),
        page.claim(
            all(len({page.of(p, prog)["layout"][t]["size"] for t in TYPES}) == 1 for p in PLATFORMS for prog in PROGRAMS),
            "`Pes` and `Kocka` add no data, so each is exactly as big as `Zvire`.",
        ),
        page.claim(
            all("_vptr.Zvire" in zvire(p, prog)["members"] for p in PLATFORMS for prog in ("fauna1", "xfauna1x")),
            "In `fauna1` and `xfauna1x`, a dog or a cat is a `Zvire` whose table pointer names another table.",
        ),
        "",
    )


def calls_cell(calls, function):
    if function not in calls:
        return "no code of its own: inlined where it is called"
    found = calls[function]
    parts = [f"{n}× through the table, slot [{slot}]" for slot, n in sorted(found["table"].items())]
    parts += [f"{n}× devirtualized: {code(target)}" for target, n in sorted(found["devirtualized"].items())]
    parts += [f"{n}× direct: {code(target)}" for target, n in sorted(found["direct"].items())]
    return ", ".join(parts) if parts else "no call left: inlined"


def calls_section(page):
    page.add(
        "## Every call of Zvuky, from Tisk and from the run",
        "",
        "Counted in the machine code: a call instruction that the optimizer copied into two paths counts",
        "twice. A call of `Tisk` is listed where `Tisk` keeps code of its own.",
        "",
    )
    for program in PROGRAMS:
        page.add(f"### {program}", "", "| function | builds | calls |", "|---|---|---|")
        for function in [TISK] + binaries.RUNS[program]:
            rows = merged(lambda c: calls_cell(page.of(c[1], program)[c[0]]["calls"], function))
            for names, value in rows:
                page.add(f"| {run_label(function)} | {names} | {value} |")
        page.add("")
        explain_calls(page, program)


def explain_calls(page, program):
    tisk = TISK
    every = [page.of(p, program) for p in PLATFORMS]
    if program == "fauna1":
        page.add(
            page.claim(
                all(f["unoptimized"]["calls"][tisk]["table"] == {"0": 3} for f in every)
                and all(f["optimized"]["calls"][tisk]["table"] == {"0": 5} for f in every)
                and all(f["optimized"]["calls"]["main"]["direct"] == {tisk: 2} for f in every),
                "The source of `Tisk` asks `Zvuky` three times, once before each test, and at `-O0` the machine"
                " code has those three calls, each through slot [0]. The optimized `Tisk` has five: after the first"
                " test, each branch that prints a word got its own copy of the next call, so two calls were copied"
                " into two paths each (three in the source, five in the code, still at most three on any one run)."
                " The optimizer keeps them all late-bound: `Tisk` is one function for every animal, and which"
                " `Zvuky` answers is known only from the object. `main` calls `Tisk` on a `Pes` and on a `Kocka`"
                " whose types it knows, but it keeps `Tisk` apart instead of copying it into `main` twice, so inside"
                " `Tisk` the type is unknown again.",
            ),
            "",
        )
    elif program == "xfauna1x":
        page.add(
            page.claim(
                all(f["unoptimized"]["calls"][tisk]["table"] == {"0": 1} for f in every)
                and all(f["unoptimized"]["calls"]["beh()"]["direct"] == {tisk: 3, "Kocka::Zvuky() const": 1} for f in every),
                "At `-O0`, `Tisk` calls `Zvuky` through the table, and the run calls `Tisk` for three animals;"
                " the third line's `kocka.Kocka::Zvuky()` names its function and is a direct call, bound early.",
            ),
            page.claim(
                all(
                    tisk not in f["optimized"]["calls"]
                    and f["optimized"]["calls"]["beh()"]["devirtualized"] == {"Pes::Zvuky() const": 1}
                    and f["optimized"]["calls"]["beh()"]["table"] == {"0": 2}
                    for f in every
                ),
                "Optimized, `Tisk` is copied into the run, and there the optimizer knows more. For the global dog"
                " it calls `Pes::Zvuky` directly: devirtualized, still the dog's own version; for the heap `Zvire`"
                " and the heap `Kocka` it reads the table and calls through it, as the source says. Why the two"
                " differ is shown below, from the compiler's own dump. The cat's own `Zvuky` on the third line is"
                " inlined: no call is left.",
            ),
            "",
        )
    else:
        runs = binaries.RUNS[program]
        page.add(
            page.claim(
                all(
                    not f["unoptimized"]["calls"][tisk]["table"]
                    and f["unoptimized"]["calls"][tisk]["direct"] == {"Zvire::Zvuky() const": 1}
                    and all(not f["optimized"]["calls"].get(r, {}).get("table") and not f["optimized"]["calls"].get(r, {}).get("direct") for r in runs)
                    for f in every
                ),
                "At `-O0`, `Tisk` calls `Zvire::Zvuky` directly: the call was bound when `Tisk` was compiled,"
                " for every animal, and there is no table to go through. Optimized, nothing is left to call:"
                " `Zvire::Zvuky` and `Kocka::Zvuky` only make a fixed word, and the optimizer builds the word in"
                " place (on x86, the instructions shown further down write its letters as numbers).",
            ),
            "",
        )


def excerpt_block(excerpt):
    notes = annotate(excerpt)
    width = max(len(text) for text, _ in notes)
    return ["```", *[f"{text.ljust(width)}   # {note}" for text, note in notes], "```"]


def excerpts_section(page):
    page.add(
        "## The instructions of each kind of call",
        "",
        "Each excerpt is the real code of the program, with the symbol in place of each address; the note",
        "after `#` says what the instruction does for the call. The first call of each kind in each",
        "function is shown, in each build where it occurs; a build that makes the same instructions as the",
        "one before it is named with it.",
        "",
    )
    for program in PROGRAMS:
        page.add(f"### {program}", "")
        for function in [TISK] + binaries.RUNS[program]:
            shown = []
            for column in columns():
                found = page.of(column[1], program)[column[0]]["calls"].get(function)
                if not found:
                    continue
                for excerpt in found["excerpts"]:
                    block = excerpt_block(excerpt)
                    kind = {"table": "through the table", "direct": "direct", "devirtualized": "devirtualized"}[excerpt["kind"]]
                    what = f"slot [{excerpt['what']}]" if excerpt["kind"] == "table" else code(excerpt["what"])
                    key = (kind, what, tuple(block))
                    for entry in shown:
                        if entry[0] == key:
                            entry[1].append(column_label(column))
                            break
                    else:
                        shown.append((key, [column_label(column)]))
            for (kind, what, block), names in shown:
                page.add(f"In {run_label(function)}, {kind}, {what} — {builds_label(names, len(columns()))}:", "", *block, "")
        inlined = []
        for column in columns():
            for function in binaries.RUNS[program]:
                found = page.of(column[1], program)[column[0]]["calls"].get(function)
                if found is not None and not found["table"] and not found["direct"] and not found["devirtualized"]:
                    if column_label(column) not in inlined:
                        inlined.append(column_label(column))
        if inlined:
            page.add(f"Inlined, {builds_label(inlined, len(columns()))}: there is no call instruction left to show.", "")
        for platform in PLATFORMS:
            lines = []
            for w in [w for ws in page.of(platform, program)["words"].values() for w in ws]:
                if w not in lines:
                    lines.append(w)
            if lines:
                width = max(len(text) for text, _, _ in lines)
                page.add(
                    f"What is left of the inlined `Zvuky` in the run, optimized, {PLATFORMS[platform]}: the word itself,"
                    " written as numbers, four letters at a time:",
                    "",
                    "```",
                    *[f"{text.ljust(width)}   # \"{part}\" of \"{word}\", written in place" for text, part, word in lines],
                    "```",
                    "",
                )


def listings_section(page):
    page.add(
        "## Source next to machine code: Tisk and the run at `-O0`",
        "",
        "x86-64, the `-O0` twins. Each source line stands above the instructions that came from it, as the",
        "debug information's line table pairs them (`objdump -d -l`); a line comes back where the compiler",
        "returns to it.",
        "",
    )
    for program in PROGRAMS:
        listings = page.of("x86-64", program)["listings"]
        for function in [TISK] + binaries.RUNS[program]:
            if function not in listings:
                continue
            page.add(f"<details><summary>{program}: {run_label(function)}</summary>", "", "```")
            for file, text, instructions in listings[function]:
                page.add(f"// {file}: {text}" if text else "// (no source line)")
                page.add(*[f"    {i}" for i in instructions])
            page.add("```", "", "</details>", "")


# The objects that each late-bound program makes, and their types.
OBJECTS = {
    "fauna1": [("pes", "the dog in main", "Pes"), ("kocka", "the cat in main", "Kocka")],
    "xfauna1x": [
        ("pes", "the global dog", "Pes"),
        ("zvire", "the heap Zvire", "Zvire"),
        ("kocka", "the global cat", "Kocka"),
        ("kocka2", "the heap cat", "Kocka"),
    ],
}


def pictures_section(page):
    page.add(
        "## Pictures: the objects, their tables, every entry",
        "",
        "From the x86-64 `-O0` twins, offsets in bytes. Each object's `_vptr.Zvire` points at slot [0] of its",
        "type's table, past the offset and the identity; objects of one class share the one table.",
        "",
    )
    for program, objects in OBJECTS.items():
        facts = page.of("x86-64", program)
        layout, entries = facts["layout"], facts["unoptimized"]["entries"]
        members = layout["Zvire"]["members"]
        page.add(f"### {program}", "", "```mermaid", "flowchart LR")
        for key, label, typ in objects:
            page.add(
                f'    subgraph {key}["{label}: a {typ}, {layout[typ]["size"]} bytes"]',
                f'        {key}_vptr["+{members["_vptr.Zvire"]}: _vptr.Zvire"]',
                f'        {key}_jmeno["+{members["jmeno"]}: jmeno"]',
                "    end",
            )
        for typ in dict.fromkeys(t for _, _, t in objects):
            table = entries[typ]
            step = table["pointer_at"] // 2
            rows = [f"+0: offset to the whole object, {table['offset']}", f"+{step}: {table['identity']}"]
            rows += [f"+{table['pointer_at'] + i * step}: [{i}] {f.replace(' const', '')}" for i, f in enumerate(table["slots"])]
            page.add(f'    subgraph {typ.lower()}_table["vtable for {typ}"]')
            page.add(*[f'        {typ.lower()}_e{i}["{row}"]' for i, row in enumerate(rows)], "    end")
        for key, _, typ in objects:
            page.add(f'    {key}_vptr -- "vtable for {typ}+{entries[typ]["pointer_at"]}" --> {typ.lower()}_e2')
        page.add("```", "")
    page.add(
        page.claim(
            all(page.of(p, "xfauna1x")[b]["entries"]["Kocka"]["copies"] == 1 for p in PLATFORMS for b in BUILDS),
            "xfauna1x's two cats share `vtable for Kocka`: each build holds one symbol of that name, one table"
            " for the class, and every `Kocka` that a constructor makes points into it.",
        ),
        "",
    )


def heap_section(page, native):
    between, dump = native["between"], native["dump"]
    variable = [line for line in dump if re.search(r"__builtin_memcpy \(.*, [A-Za-z_]\w*\);$", line)]
    fixed_dog = [line for line in dump if "misto_pro_psa" in line and "__builtin_memcpy" in line]
    page.add("## Why the global dog is devirtualized and the heap animals are not", "")
    page.add(
        page.claim(
            between is not None
            and between["table"] == "vtable for Zvire"
            and all(page.facts[p]["between"] is not None and not page.facts[p]["between"]["calls"] for p in PLATFORMS),
            "In the optimized xfauna1x on x86-64, these are the instructions from the store of the heap `Zvire`'s"
            " table pointer to the call through it. No call stands between them, on any path (the walk follows"
            f" every branch: {between['branches']} of them); only moves, compares and branches. The same walk finds"
            " no call between the two in the `.exe` and on ARM either.",
        ),
        "",
        "```",
        *[f"{text.ljust(max(len(t) for t, _ in between['lines']))}   # {note}".rstrip(" #") for text, note in between["lines"]],
        "```",
        "",
        "So nothing that the program calls could change the table pointer. What stops the optimizer is",
        "in its own dump of the run (the same source and flags, with `-fdump-tree-optimized`). The dog's",
        "name is copied into the global dog with a fixed length, to a place that the optimizer knows lies",
        "past the table pointer:",
        "",
        "```",
        *fixed_dog,
        *[line for line in dump if re.search(r"= Pes::Zvuky \(", line)],
        "```",
        "",
        page.claim(
            bool(variable) and any("OBJ_TYPE_REF" in line for line in dump) and any("_vptr.Zvire;" in line for line in dump),
            "For a heap animal, the name's assignment handles the case where the text overlaps the new"
            " object's storage (`cmp` and a branch above), and on that path it copies a length that is not a"
            " constant, through a pointer that the optimizer cannot tell apart from the object's table"
            " pointer. After the copy it must read the table pointer again, and it calls through the table (the"
            " heap `Zvire` first, then the heap cat):",
        ),
        "",
        "```",
        *[line for line in dump if line in variable or line.endswith("_vptr.Zvire;") or "OBJ_TYPE_REF" in line],
        "```",
        "",
        "`OBJ_TYPE_REF` is the dump's name for a call through the table; `Pes::Zvuky (...)` is a direct",
        "call.",
        "",
    )


def differences_section(page):
    page.add("## Where the builds differ: 32-bit, 64-bit, and ARM", "")

    def first_table(platform, program, build):
        for excerpt in page.of(platform, program)[build]["calls"][TISK]["excerpts"]:
            if excerpt["kind"] == "table":
                return excerpt["lines"]
        return []

    def passed(platform, program, build, role):
        return {where.lstrip("*") for _, r, where in first_table(platform, program, build) if r == role}

    this = {p: passed(p, "fauna1", "optimized", "this") for p in PLATFORMS}
    string_this = {p: passed(p, "xfauna1x", "unoptimized", "this") for p in PLATFORMS}
    slot = {p: passed(p, "xfauna1x", "unoptimized", "return slot") for p in PLATFORMS}
    arm_tisk = page.of("aarch64-linux", "fauna1")["listings"][TISK]
    arm_first = arm_tisk[0][2][0] if arm_tisk else ""
    call_shapes = {p: {first_table(p, "fauna1", b)[-1][0] for b in BUILDS} for p in PLATFORMS}
    page.add(
        "- The sizes: a pointer, and so the table pointer and every entry of a table, takes 8 bytes on",
        "  x86-64 and 64-bit ARM and 4 on 32-bit Windows, and a `std::string` takes 32 bytes and 24.",
        page.claim(
            call_shapes == {"x86-64": {"call *(%rax)", "call *%rdx"}, "i686-windows": {"call *(%eax)", "call *%edx"}, "aarch64-linux": {"blr x1"}},
            "- The call through the table: optimized, x86 reads the slot as it calls (`call *(%rax)` on x86-64,"
            " `call *(%eax)` on 32-bit: the register holds the table's address); at `-O0` it first loads the"
            " slot into a register and calls that (`call *%rdx`, `call *%edx`: the register holds the function's"
            " address). ARM has no call that reads memory: it always loads the slot (`ldr x1, [x1]`) and calls the"
            " register (`blr x1`), in every build.",
        ),
        page.claim(
            this == {"x86-64": {"%rdi"}, "i686-windows": {"%ecx"}, "aarch64-linux": {"x0"}},
            "- `this`: in `%rdi` on x86-64, in `%ecx` on 32-bit Windows (its convention for member functions,"
            " thiscall) and in `x0` on ARM, as fauna1's `Tisk` shows.",
        ),
        page.claim(
            string_this == {"x86-64": {"%rsi"}, "i686-windows": {"(%esp)"}, "aarch64-linux": {"x0"}}
            and slot == {"x86-64": {"%rdi"}, "i686-windows": {"%ecx"}, "aarch64-linux": {"x8"}},
            "- A `Zvuky` that returns a `std::string` (xfauna1x) gets a hidden return slot, the address where it"
            " builds the string: on x86-64 it goes in `%rdi` and `this` moves to `%rsi`; on 32-bit Windows GCC"
            " puts the return slot in `%ecx` and `this` on the stack, at `(%esp)`; on ARM the return slot has a"
            " register of its own, `x8`, and `this` stays in `x0`.",
        ),
        page.claim(
            arm_first.startswith("stp x29, x30,"),
            "- The return address: x86's `call` pushes it on the stack; ARM's `bl` and `blr` put it in `x30`, which"
            f" a function that calls others saves first (the `-O0` `Tisk` begins `{arm_first}`).",
        ),
        "- The names: the `.exe` spells every C++ name with one more underscore in front (`__ZTV3Pes` for",
        "  `_ZTV3Pes`, `vtable for Pes`) and records no symbol sizes, so a table ends where the next symbol",
        "  begins.",
    )
    same = all(
        len({dumps({k: page.of(p, prog)[b]["calls"].get(f, {}).get(k) for k in ("table", "direct", "devirtualized")}) for p in PLATFORMS}) == 1
        and len({dumps(page.of(p, prog)[b]["tables"]) for p in PLATFORMS}) == 1
        for prog in PROGRAMS
        for b in BUILDS
        for f in [TISK] + binaries.RUNS[prog]
    )
    page.add(
        page.claim(
            same,
            "- Which tables exist, what is in them and how every call is bound are the same in all three: the"
            " table pointer sits at the start of the object and points at slot [0], 16 bytes in on both 64-bit"
            " builds.",
        ),
        "",
    )


def walkthrough_section(page, native):
    trimmed = native["walkthrough"]["trimmed"]
    page.add(
        "## Walking through it in gdb",
        "",
        "Build the programs unoptimized and with debug information, linked dynamically so that gdb shows",
        "a `std::string` as its text, and start xfauna1x under gdb:",
        "",
        "```sh",
        "cmake --workflow --preset debug",
        "gdb build/debug/xfauna1x/xfauna1x",
        "```",
        "",
        "Then stop in `Tisk` and look at the object: `p *this` shows its table pointer and its name,",
        "`info vtbl this` the table that the pointer names, `set print object on` makes `p` show the whole",
        "object's own type, and `bt` shows who called `Tisk`. The first stop is",
        "the global dog, the second the `Zvire` on the heap, the third the `Kocka` that the allocating",
        "constructor made on the heap. This is gdb's batch output (`gdb -batch` with each command given",
        "by `-ex`, run on xfauna1x's `-O0` twin, built as the `debug` preset builds it), trimmed: every",
        "address is shown as `0x…`, the source folder is left off the paths, and gdb's lines about its own",
        f"machinery are left out ({', '.join(f'`{t}`' for t in trimmed)}).",
        "",
        "```",
        *native["walkthrough"]["lines"],
        "```",
        "",
    )
    text = "\n".join(native["walkthrough"]["lines"])
    stops = text.count("\nBreakpoint 1, Zvire::Tisk")
    beh = page.of("x86-64", "xfauna1x")["unoptimized"]["calls"]["beh()"]["direct"]
    lines = native["experiments"]["xfauna1x_base_zvuky"]["program"]
    page.add(
        page.claim(
            "<vtable for Pes+16>" in text and "<vtable for Zvire+16>" in text and "<vtable for Kocka+16>" in text,
            "Each object's table pointer names its own type's table, 16 bytes in, at slot [0], although `this` is"
            " a `Zvire *` in all three stops: that pointer is how `Tisk`, the base's code, finds the dog's `Zvuky`.",
        ),
        "",
        page.claim(
            text.count("vtable for 'Zvire'") == 3
            and "[0]: 0x… <Pes::Zvuky() const>" in text.replace("[abi:cxx11]", "")
            and "(Pes) {<Zvire> = {_vptr.Zvire = 0x… <vtable for Pes+16>" in text,
            "`info vtbl` says `vtable for 'Zvire'` even for the dog: it names the part of the object that holds"
            " the table pointer, the `Zvire` part (a subobject, in gdb's words), and `Pes` adds no table pointer"
            " of its own. The entry it lists is what counts: `[0]` holds `Pes::Zvuky` for the dog. Asked for the"
            " whole object (`set print object on`), gdb reads the table pointer and shows `(Pes)`, with the"
            " `Zvire` part inside it.",
        ),
        "",
        page.claim(
            stops == 3 and beh.get(TISK) == 3 and len(lines) == 4,
            "xfauna1x prints four lines but stops in `Tisk` only three times: the global cat's line, the third,"
            " never goes through `Tisk`. The run prints it itself, with `rtl::write_line(kocka.jmeno,"
            " kocka.Kocka::Zvuky())`, a direct call (the `-O0` run above calls `Tisk` three times).",
        ),
        "",
    )


def experiments_section(page, native):
    page.add(
        "## Experiments to try",
        "",
        "Each is a small edit of one program, built from a copy of its folder next to the real one; what",
        "it prints (standard input at its end, every line ended by carriage return and line feed) stands",
        "next to what the program prints. To try one by hand, make the edit in the program's folder, then",
        "build and run it, e.g. `cmake --build build/ci --target fauna && build/ci/fauna/fauna < /dev/null`.",
        "The commands under each experiment build and run the page's own copy instead, which leaves the",
        "program's folder as it is.",
        "",
    )

    def virtual(r):
        kinds = r["tables"]
        return page.claim(
            r["edited"] == r["program"]
            and kinds == {t: [f"{'Zvire' if t == 'Pes' else t}::Zvuky() const"] for t in TYPES}
            and r["sizes"] == {"pes": 32, "kocka": 32}
            and r["edited_sizes"] == {"pes": 40, "kocka": 40},
            "Nothing that it prints changes, but the program does. All three types now get a table: `Zvire`'s"
            " and `Pes`'s slot [0] holds `Zvire::Zvuky` (`Pes` has no `Zvuky` of its own), and `Kocka`'s holds"
            " `Kocka::Zvuky`: `Kocka`'s `Zvuky` overrides `Zvire`'s without the keyword, because it has the same"
            " name and parameters as a virtual one. Each object now carries a table pointer: the global dog and"
            " cat grow from 32 to 40 bytes (their symbols' sizes in the x86-64 build). Yet the cat's line never"
            " went through `Tisk`: the run calls `kocka.Zvuky()` on a `Kocka`, which finds `Kocka::Zvuky` with"
            " or without `virtual`. Late binding shows only where a derived type has its own version and the call"
            " is made through the base, which the next two experiments do.",
        )

    why = {
        "fauna_virtual_zvuky": virtual,
        "fauna_cat_through_tisk": lambda r: page.claim(
            r["edited"][2] == "Kocka   nezname",
            "The cat says \"nezname\" now: `Tisk` is `Zvire`'s code, and without `virtual` its call of `Zvuky` was"
            " bound to `Zvire::Zvuky` when `Tisk` was compiled.",
        ),
        "fauna_virtual_cat_through_tisk": lambda r: page.claim(
            r["edited"][2] == "Kocka   mnouka" and r["edited"][0] == "Pes   nezname",
            "With both edits the cat says \"mnouka\" through `Tisk`: the call goes through the table, and the"
            " cat's table holds `Kocka::Zvuky`. The dog still says \"nezname\": its slot holds `Zvire::Zvuky`.",
        ),
        "fauna1_early_zvuky": lambda r: page.claim(
            r["edited"] == ["pes nezname", "kocka nezname"] and r["tables"] == {},
            "The dog and the cat both say \"nezname\", and no table is left. `Tisk` is `Zvire`'s code, and"
            " without `virtual` its calls of `Zvuky` are bound to `Zvire::Zvuky` when `Tisk` is compiled,"
            " whatever the object.",
        ),
        "xfauna1x_base_zvuky": lambda r: page.claim(
            r["edited"][2] == "Kocka  nezname" and r["edited"][3] == "Kocka  mnouka",
            "The third line says \"nezname\": a call that names its class is bound early, even to the base's"
            " version and even on a cat. The fourth line, a cat through the table, still says \"mnouka\".",
        ),
    }
    for name, experiment in EXPERIMENTS.items():
        result = native["experiments"][name]
        page.add(f"### {experiment['title']}", "", experiment["edit"], "")
        page.add("```sh", f"cmake --build build/ci --target {name} && build/ci/tests/binding/{name} < /dev/null", "```", "")
        page.add(f"| `{experiment['program']}` | with the edit |", "|---|---|")
        for i in range(max(len(result["program"]), len(result["edited"]))):
            cells = [f"`{lines[i]}`" if i < len(lines) else "" for lines in (result["program"], result["edited"])]
            page.add(f"| {cells[0]} | {cells[1]} |")
        page.add("", why[name](result), "")


def facts_command(args):
    with open(args.build) as f:
        build = json.load(f)
    folder = os.path.join(build["source_dir"], "docs", "binding")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"{build['platform']}.json"), "w") as f:
        f.write(dumps(platform_facts(build)))
    return 0


def render_command(args):
    docs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
    text = render(committed_facts(docs))
    with open(os.path.join(docs, "binding.md"), "w") as f:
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
    commands.add_parser("render")
    e = commands.add_parser("edit")
    e.add_argument("--experiment", required=True)
    e.add_argument("--from", required=True)
    e.add_argument("--to", required=True)
    args = parser.parse_args()
    return dict(facts=facts_command, render=render_command, edit=edit)[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
