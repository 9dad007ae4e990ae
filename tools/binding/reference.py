"""reference.py: docs/binding/reference.md, everything that the builds show of the binding, in
full: every table, size, call and excerpt, the listings, the compiler's dump, the debugger's
walkthrough and the experiments. The lesson, docs/binding.md, links here.
"""

import re

import binaries
import claims
from binaries import TISK, TYPES
from experiments import EXPERIMENTS
from notes import annotate
from writing import COMMAND, PLATFORMS, WORDS, Page, dumps

PROGRAMS = ("fauna1", "xfauna1x", "fauna", "fauna_b")
BUILDS = {"optimized": "optimized", "unoptimized": "`-O0`"}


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
    tables_section(page)
    class_dump_section(page, native)
    layout_section(page)
    calls_section(page)
    excerpts_section(page)
    optimized_tisk_section(page)
    listings_section(page)
    pictures_section(page)
    heap_section(page, native)
    differences_section(page)
    walkthrough_section(page, native)
    experiments_section(page, native)
    return page.text()


def linking(facts, platform):
    """How the build links each program, as the imports of its two builds show it."""
    imports = facts[platform]["programs"]["xfauna1x"]["imports"]
    return {kind: ", ".join(f"`{name}`" for name in found) or "nothing: linked statically" for kind, found in imports.items()}


def header_section(page):
    facts = page.facts
    page.add(
        "# Early and late binding in the machine code: the reference",
        "",
        f"<!-- Written by {COMMAND}: rendered by tools/binding/reference.py, where its sentences are, from the facts in docs/binding/*.json; do not edit by hand. -->",
        "",
        "Everything that the builds show of the binding, in full. The lesson, [../binding.md](../binding.md),",
        "teaches it in order; this page is what it links to. Every fact and every instruction here is read",
        "from the programs themselves, each built twice:",
        "",
        "- **optimized**, as the programs ship, by the `ci` (x86-64 Linux), `mingw` (32-bit Windows) and",
        "  `arm64` (64-bit ARM Linux) presets;",
        "- **`-O0`**, unoptimized with debug information: a twin of each program that the same presets",
        "  build beside it, compiled as the `debug` preset compiles (`-O0 -g`, on the compiler's own C++",
        "  library), so that every call stays where the source puts it.",
        "",
        "| build | compiler, as it names itself | optimized flags | fauna1's C++ library, optimized | what the optimized programs import | what the `-O0` twins import |",
        "|---|---|---|---|---|---|",
    )
    for platform, label in PLATFORMS.items():
        f = facts[platform]
        tools = f["toolchain"]
        library = "LLVM's libc++" if f["fauna1_on_libcxx"] else "the compiler's own (libstdc++)"
        link = "`-static -Wl,--gc-sections`" if platform != "i686-windows" else "`-static`"
        flags = " ".join(x for x in f["flags"] if x)
        imports = linking(facts, platform)
        page.add(
            f"| {label} | `{tools['compiler']}` ({tools['target']}) | `{flags}`, linked {link} | {library} "
            f"| {imports['optimized']} | {imports['unoptimized']} |"
        )
    windows = facts["i686-windows"]["programs"]
    page.add(
        "",
        page.claim(
            all(set(windows[p]["imports"][k]) <= {"KERNEL32.dll", "msvcrt.dll"} for p in PROGRAMS for k in BUILDS)
            and all(facts[p]["programs"][prog]["imports"]["unoptimized"] for p in ("x86-64", "aarch64-linux") for prog in PROGRAMS),
            "The Linux `-O0` twins are linked dynamically, against the compiler's C++ library and the C library"
            " (`objdump -p` lists what they need). The 32-bit Windows twins are not: that toolchain links the C++"
            " library statically, and every `.exe`, twin or not, imports only `KERNEL32.dll` and `msvcrt.dll`,"
            " which every Windows has.",
        ),
        "",
        "Every `-O0` twin uses the compiler's own library, fauna1's included. Disassembly and symbols:",
        f"`{facts['x86-64']['toolchain']['binutils']}`, and each cross build's own objdump and nm.",
        f"`{COMMAND}` writes the pages again; the test `binding.page` fails when they no longer show what",
        "the programs do (on another toolchain than the one above it says so and is skipped).",
        "",
        "To see a whole function yourself, with names in place of addresses:",
        "",
        "```sh",
        "objdump -d -C --no-show-raw-insn --disassemble='Zvire::Tisk() const' build/ci/fauna1/fauna1",
        "aarch64-linux-gnu-objdump -d -C --disassemble='Zvire::Tisk() const' build/arm64/fauna1/fauna1",
        "gdb -batch -ex 'disassemble /s Zvire::Tisk' build/ci/tests/binding/fauna1_unoptimized",
        "```",
        "",
    )
    where = facts["x86-64"]["where_tisk_is"]
    page.add(
        page.claim(
            "fauna1/zvire.h" in where["gdb"] and where["objdump_l"] and "fauna1/zvire.h" not in where["objdump_l"],
            "The last puts each source line above its instructions, and names the file that the line is in:"
            f" `Tisk` is in `fauna1/zvire.h`. Ask gdb where a function starts and it says so, too (`gdb -batch -ex"
            f" 'info line Zvire::Tisk' …` prints `{where['gdb']}`). Do not trust `objdump -d -l` for this: the"
            f" objdump above reads the line table of this compiler's DWARF 5 with the wrong file and labels"
            f" `Tisk`'s lines {', '.join(f'`{n}`' for n in where['objdump_l'])}. `readelf --debug-dump=decodedline`"
            " names `zvire.h` as well.",
        ),
        "",
        "The names are shown as the tools show them, demangled, but without the library's ABI tag: gdb and",
        "objdump say `Pes::Zvuky[abi:cxx11]() const`, this page `Pes::Zvuky() const`. The tag `[abi:cxx11]`",
        "marks a function that returns the C++11 `std::string` (the library's second, standard layout of",
        "it), so that it cannot be linked by mistake with code that expects the older one; fauna1's `Zvuky`",
        "returns an `int` and has no tag.",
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
            claims.table_sizes,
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


def class_dump_section(page, native):
    dump = native["class_dump"]
    text = "\n".join(dump)
    page.add(
        "## The compiler's own account of the tables",
        "",
        "GCC prints every class's table, entry by entry, with the table pointer's target and each class's",
        "size, in one command: `-fdump-lang-class` writes it to a file beside the object file. For",
        "xfauna1x, with the build's flags:",
        "",
        "```sh",
        "g++ -O3 -std=c++20 -Irtl -fdump-lang-class -c xfauna1x/xfauna1x.cpp -o /tmp/x.o -dumpdir /tmp/",
        "grep -A12 -E '^(Vtable for|Class) (Zvire|Pes|Kocka)$' /tmp/x.cpp.001l.class",
        "```",
        "",
        "What it prints for the three animals (the compiler's own addresses shown as `0x…`):",
        "",
        "```",
        *dump,
        "```",
        "",
        page.claim(
            all(f"Vtable for {t}" in text and f"{t}::_ZTV{len(t)}{t}: 3 entries" in text for t in TYPES)
            and text.count("vptr=((& ") == 3
            and text.count(") + 16)") == 3
            and text.count("size=40 align=8") == 3,
            "Each table has 3 entries: the offset to the whole object (0), the type's identity (`_ZTI3Pes`,"
            " `typeinfo for Pes`) and, at 16, the type's `Zvuky`. Each class is 40 bytes, and its `vptr` points"
            " 16 bytes into its own table (`+ 16`): at slot [0]. `primary-for Pes` says that the `Zvire` part of"
            " a dog shares the dog's table pointer: there is one table pointer per object.",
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
            claims.table_sizes,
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
                claims.fauna1_calls,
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
                claims.xfauna1x_devirtualized,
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


def optimized_tisk_section(page):
    page.add(
        "## fauna1's optimized Tisk, whole: five calls through the table",
        "",
        "x86-64 Linux, as the program ships. Each instruction has its offset in the function in front, so",
        "that a jump's target (`je <Zvire::Tisk() const+0x70>`) can be found: the line that starts `+0x70`.",
        "",
        "```",
    )
    lines = page.facts["x86-64"]["optimized_tisk"]
    width = max(len(text) for _, text, slot, named in lines if slot is not None or named)
    for offset, text, slot, named in lines:
        note = f"# through the table, slot [{slot}]" if slot is not None else f'# the text "{named}"' if named else ""
        page.add(f"{'+' + offset:>6}  {text.ljust(width)}   {note}".rstrip())
    page.add("```", "")
    tables = [slot for _, _, slot, _ in lines if slot is not None]
    page.add(
        page.claim(
            tables == ["0"] * 5,
            "Five calls through slot [0] (`call *(%rax)`), where the source has three: after the first test the"
            " optimizer gave each path that prints a word its own copy of the next call, so any one run still"
            " makes three. Each call reads the table pointer again (`mov (%rbx),%rax`): the write before it"
            " might, as far as the optimizer can tell, have changed the object.",
        ),
        "",
    )


# A source line whose instructions are about the binding: a call of Zvuky or Tisk, the making
# of an object and its name, and the function's own start.
ABOUT_BINDING = r"Zvuky|Tisk|Inicializuj|postav|new |allocate|^\{$|^void |^int main|^\}$"
# An instruction that makes an object: its constructor, or the store of its table pointer.
MAKES_AN_OBJECT = r"vtable for|<(Zvire|Pes|Kocka)::\1\(\)>"
# An instruction that is a step of the binding: a call of an animal's operation, the making of
# its storage, a use of a table.
BINDING_STEP = r"Zvuky|Tisk|Inicializuj|allocate|postav|vtable for|<(Zvire|Pes|Kocka)::\1\(\)>|call \*|blr"


def listings_section(page):
    page.add(
        "## Source next to machine code: Tisk and the run at `-O0`",
        "",
        "x86-64, the `-O0` twins. Each source line stands above the instructions that came from it, as the",
        "debug information's line table pairs them (`gdb`'s `disassemble /s` shows the same), and each",
        "instruction has its offset in the function in front, so that a jump's target can be found. A line",
        "about something other than the binding (writing the line, converting a `std::string` for it) keeps",
        "only the count of its instructions. An address that names a text is followed by the text.",
        "",
        "A line can come back after the function's `ret` or its last jump: that is **exception clean-up**",
        "code, which only a C++ exception thrown inside the line reaches. It destroys what the line had",
        "made (the temporary `std::string`) and hands the exception on with `_Unwind_Resume`; the normal",
        "path jumps over it. It is marked here as such.",
        "",
    )
    marked = 0
    for program in PROGRAMS:
        facts = page.of("x86-64", program)
        listings, details = facts["listings"], facts["listing_details"]
        for function in [TISK] + binaries.RUNS[program]:
            if function not in listings:
                continue
            detail = details[function]
            cleanup = set(detail["cleanup"])
            page.add(f"<details><summary>{program}: {run_label(function)}</summary>", "", "```")
            for (file, text, instructions), offsets in zip(listings[function], detail["offsets"]):
                rest = all(o in cleanup for o in offsets)
                marked += rest
                head = f"// {file}: {text}" if text else "// (no source line)"
                page.add(head + ("   (exception clean-up)" if rest else ""))
                binding = re.search(ABOUT_BINDING, text) or any(re.search(MAKES_AN_OBJECT, i) for i in instructions)
                if rest or not binding:
                    named = [f'"{s}"' for k, s in detail["strings"].items() if any(k in i for i in instructions)]
                    what = "exception clean-up" if rest else "not about the binding"
                    count = f"{len(instructions)} instruction" + ("s" if len(instructions) > 1 else "")
                    page.add(f"    {'+' + offsets[0]:>6}  … {count}: {what}" + (f", with the text {', '.join(named)}" if named else ""))
                    continue
                # What follows the line's last step of the binding (writing the line, converting its
                # texts, destroying the temporary) is shown as a count.
                steps = [k for k, ins in enumerate(instructions) if re.search(BINDING_STEP, ins) and offsets[k] not in cleanup]
                tail = len(instructions) - steps[-1] - 1 if steps else 0
                if tail > 2 and not any(o in cleanup for o in offsets[steps[-1] + 1 :]):
                    instructions, rest_at = instructions[: steps[-1] + 1], offsets[steps[-1] + 1]
                else:
                    tail = 0
                for k, (offset, ins) in enumerate(zip(offsets, instructions)):
                    if offset in cleanup and (k == 0 or offsets[k - 1] not in cleanup):
                        page.add("    // exception clean-up from here:")
                    named = [s for k, s in detail["strings"].items() if k in ins]
                    page.add(f"    {'+' + offset:>6}  {ins}" + (f'   # the text "{named[0]}"' if named else ""))
                if tail:
                    page.add(f"    {'+' + rest_at:>6}  … {tail} instructions: the rest of the line, not about the binding")
            page.add("```", "", "</details>", "")
    page.claim(marked > 0, "Some lines are marked as exception clean-up.")


# The objects that each late-bound program makes, and their types.
OBJECTS = {
    "fauna1": [("pes", "the dog in main", "Pes"), ("kocka", "the cat in main", "Kocka")],
    "xfauna1x": [
        ("misto_pro_psa", "the global dog", "Pes"),
        ("rtl::allocate", "the heap Zvire", "Zvire"),
        ("misto_pro_kocku", "the global cat", "Kocka"),
        ("rtl::allocate", "the heap cat", "Kocka"),
    ],
}


def pictures_section(page):
    page.add(
        "## The objects and the tables they point at",
        "",
        "From the x86-64 `-O0` twins, offsets in bytes; the lesson draws the dog of xfauna1x",
        "([picture.svg](picture.svg)). Each object's `_vptr.Zvire` points at slot [0] of its type's table, past",
        "the offset and the identity; objects of one class share the one table.",
        "",
        "| program | object | type, size | `_vptr.Zvire` at | `jmeno` at | `_vptr.Zvire` holds | the table's entries |",
        "|---|---|---|---|---|---|---|",
    )
    for program, objects in OBJECTS.items():
        facts = page.of("x86-64", program)
        layout, entries = facts["layout"], facts["unoptimized"]["entries"]
        members = layout["Zvire"]["members"]
        for key, label, typ in objects:
            table = entries[typ]
            step = table["pointer_at"] // 2
            rows = [f"+0: offset {table['offset']}", f"+{step}: `{table['identity']}`"]
            rows += [f"+{table['pointer_at'] + i * step}: **[{i}]** {code(f)}" for i, f in enumerate(table["slots"])]
            page.add(
                f"| `{program}` | {label} (`{key}`) | `{typ}`, {layout[typ]['size']} bytes | +{members['_vptr.Zvire']} | +{members['jmeno']} "
                f"| `vtable for {typ}+{table['pointer_at']}` | {'; '.join(rows)} |"
            )
    page.add(
        "",
        page.claim(
            all(page.of(p, "xfauna1x")[b]["entries"]["Kocka"]["copies"] == 1 for p in PLATFORMS for b in BUILDS),
            "xfauna1x's two cats share `vtable for Kocka`: each build holds one symbol of that name, one table"
            " for the class, and every `Kocka` that a constructor makes points into it.",
        ),
        "",
    )


def heap_section(page, native):
    between, dump = native["between"], native["dump"]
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
            lambda facts: claims.heap_copy(dump),
            "For a heap animal, the name's assignment handles the case where the text overlaps the new"
            " object's storage (`cmp` and a branch above), and on that path it copies a length that is not a"
            " constant, through a pointer that the optimizer cannot tell apart from the object's table"
            " pointer. After the copy it must read the table pointer again, and it calls through the table (the"
            " heap `Zvire` first, then the heap cat):",
        ),
        "",
        "```",
        *[line for line in dump if re.search(claims.VARIABLE_COPY, line) or line.endswith("_vptr.Zvire;") or "OBJ_TYPE_REF" in line],
        "```",
        "",
        "`OBJ_TYPE_REF` is the dump's name for a call through the table; `Pes::Zvuky (...)` is a direct",
        "call. The name's copy and the table pointer may *alias* (reach the same memory) because the heap",
        "storage comes from `rtl::allocate`, whose result the optimizer knows nothing about. The experiments",
        "`xfauna1x_static_zvire` and `xfauna1x_no_name` (below) take away each cause in turn; the lesson",
        "explains them ([../binding.md](../binding.md#devirtualized)).",
        "",
    )


def differences_section(page):
    page.add("## Where the builds differ: 32-bit, 64-bit, and ARM", "")

    def first_table(platform, program, build):
        for excerpt in page.of(platform, program)[build]["calls"][TISK]["excerpts"]:
            if excerpt["kind"] == "table":
                return excerpt["lines"]
        return []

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
            claims.registers,
            "- `this`: in `%rdi` on x86-64, in `%ecx` on 32-bit Windows (its convention for member functions,"
            " thiscall) and in `x0` on ARM, as fauna1's `Tisk` shows.",
        ),
        page.claim(
            claims.registers,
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
        "build and run it, e.g. `cmake --build --preset default --target fauna && build/default/fauna/fauna < /dev/null`.",
        "The commands under each experiment build and run the page's own copy instead, which leaves the",
        "program's folder as it is.",
        "",
    )

    for name, experiment in EXPERIMENTS.items():
        result = native["experiments"][name]
        page.add(f"### {experiment['title']}", "", experiment["edit"], "")
        page.add("```sh", f"cmake --build --preset default --target {name} && build/default/experiments/{name} < /dev/null", "```", "")
        page.add(f"| `{experiment['program']}` | with the edit |", "|---|---|")
        for i in range(max(len(result["program"]), len(result["edited"]))):
            cells = [f"`{lines[i]}`" if i < len(lines) else "" for lines in (result["program"], result["edited"])]
            page.add(f"| {cells[0]} | {cells[1]} |")
        dump = "; ".join(f"`{line}`" for line in result.get("dump", []) if "Zvire::Zvuky (" in line)
        remarks = "; ".join(f"`{line}`" for line in result.get("remarks", []) if "Zvire::Zvuky" in line)
        page.add("", page.claim(lambda facts: claims.experiment(facts, name, "says"), experiment["says"].format(dump=dump, remarks=remarks)), "")


