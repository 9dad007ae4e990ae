"""page.py: docs/binding.md, written from the facts that binding.py reads from the programs,
with the experiments' outputs and the debugger's walkthrough. Each sentence that explains what
the facts show is checked against them first: when the programs no longer do what the text
says, the page is not written.
"""

import os
import re

import binaries

PLATFORMS = {"x86-64": "x86-64 Linux", "i686-windows": "32-bit Windows"}
PROGRAMS = ("fauna1", "xfauna1x", "fauna", "fauna_b")
BUILDS = {"optimized": "optimized", "unoptimized": "unoptimized (`-O0`)"}

# One-line edits that a learner would try, each built from a copy of the program's folder.
EXPERIMENTS = {
    "fauna_virtual_zvuky": dict(
        program="fauna",
        file="zvire.h",
        edits=[
            (
                '    std::string Zvuky() const { return "nezname"; }',
                '    virtual std::string Zvuky() const { return "nezname"; }',
                1,
            )
        ],
        title="Make fauna's `Zvuky` virtual",
        edit="In `fauna/zvire.h`, `Zvire`'s `std::string Zvuky() const` becomes `virtual std::string Zvuky() const`.",
    ),
    "fauna1_early_zvuky": dict(
        program="fauna1",
        file="zvire.h",
        edits=[
            ("virtual int Zvuky() const", "int Zvuky() const", 1),
            ("int Zvuky() const override", "int Zvuky() const", 2),
        ],
        title="Take `virtual` off fauna1's `Zvuky`",
        edit="In `fauna1/zvire.h`, `virtual int Zvuky() const` becomes `int Zvuky() const` (and `Pes` and `Kocka` "
        "lose their `override`, which the compiler refuses once there is nothing to override).",
    ),
    "xfauna1x_base_zvuky": dict(
        program="xfauna1x",
        file="xfauna1x.cpp",
        edits=[("kocka.Kocka::Zvuky()", "kocka.Zvire::Zvuky()", 1)],
        title="Name the base's `Zvuky` in xfauna1x's third line",
        edit="In `xfauna1x/xfauna1x.cpp`, `kocka.Kocka::Zvuky()` becomes `kocka.Zvire::Zvuky()`.",
    ),
}


def experiments(build):
    """What each experiment prints, next to what its program prints, with standard input at its end."""
    found = {}
    for name, experiment in build["experiments"].items():
        program = build["programs"][experiment["program"]]["optimized"]
        found[name] = dict(
            program=binaries.run([program], text=False).decode().splitlines(),
            edited=binaries.run([experiment["exe"]], text=False).decode().splitlines(),
        )
    return found


WALKTHROUGH = [
    "break Zvire::Tisk",
    "run < /dev/null > /dev/null",
    "p *this",
    "info vtbl this",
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


def walkthrough(build):
    """gdb's own words for xfauna1x's three calls of Tisk, without what changes from run to run
    (addresses, the process number) or from folder to folder (the source folder)."""
    exe = build["programs"]["xfauna1x"]["unoptimized"]
    argv = ["gdb", "-nx", "-batch", "-iex", "set debuginfod enabled off"]
    for option in ("set width 0", "set height 0", "set style enabled off", "set confirm off"):
        argv += ["-ex", option]
    for command in WALKTHROUGH:
        argv += ["-ex", f"echo (gdb) {command}\\n", "-ex", command]
    env = dict(os.environ, DEBUGINFOD_URLS="", LC_ALL="C")
    text = binaries.run(argv + [exe], env=env)
    lines = []
    for line in text.splitlines():
        if re.match(r"^\[(Thread debugging|Inferior \d+ \(process)|^Using host libthread_db", line):
            continue
        line = line.replace(build["source_dir"] + "/", "")
        line = re.sub(r"0x[0-9a-f]+", "0x…", line)
        lines.append(line.rstrip())
    return lines


class Page:
    def __init__(self, facts):
        self.facts = facts
        self.lines = []

    def claim(self, holds, text):
        """A sentence of the page that states a fact of the code: it must hold."""
        if not holds:
            raise SystemExit(f"page: this no longer holds, mend tests/binding/page.py: {text}")
        return text

    def add(self, *lines):
        self.lines.extend(lines)

    def of(self, platform, program):
        return self.facts[platform]["programs"][program]


def code(name):
    return f"`{name.replace(' const', '').replace('()', '')}`"


def table_cell(tables, typ):
    if typ not in tables:
        return "no table"
    return ", ".join(f"slot {i + 1}: {code(f)}" for i, f in enumerate(tables[typ]))


def calls_cell(calls, function):
    if function not in calls:
        return "no code of its own: inlined where it is called"
    found = calls[function]
    parts = [f"{n}× through the table, slot {slot}" for slot, n in sorted(found["table"].items())]
    parts += [f"{n}× direct: {code(target)}" for target, n in sorted(found["direct"].items())]
    return ", ".join(parts) if parts else "no call left: inlined"


def render(facts):
    page = Page(facts)
    native = facts["x86-64"]
    compilers = ", ".join(f"{facts[p]['compiler'].replace('GNU', 'GCC')} for {PLATFORMS[p]}" for p in PLATFORMS)
    page.add(
        "# Early and late binding in the machine code",
        "",
        "<!-- Written by scripts/binding-page.sh from the built programs; do not edit by hand. -->",
        "",
        "This page shows what the compiler made of the binding that each program teaches. Every fact on it",
        "is read from the programs themselves, as the `ci` preset builds them for x86-64 Linux and the",
        "`mingw` preset for 32-bit Windows, each optimized (the programs as they ship) and unoptimized",
        f"(`-O0 -g`, as the `debug` preset builds them). Compilers: {compilers}. `scripts/binding-page.sh`",
        "writes it again; the test `binding.page` fails when it no longer shows what the programs do.",
        "",
        "## How a late-bound call is made",
        "",
        "A class with a virtual operation gets a *table of late-bound operations* (a vtable): one table for",
        "the class, made by the compiler, with a slot for each virtual operation, holding the class's own",
        "version of it. Every object of the class carries a pointer to its class's table, which its",
        "constructor stores. A late-bound call reads the table pointer out of the object, takes the",
        "function from the slot, and calls it: a call **through the table**. The object itself decides",
        "which function runs. An early-bound call names its function in the machine code: a **direct**",
        "call. Or the optimizer copies the function's body into the caller, and no call is left: the call",
        "is **inlined**.",
        "",
    )
    tables_section(page)
    layout_section(page)
    calls_section(page)
    differences_section(page)
    pictures_section(page)
    walkthrough_section(page, native)
    experiments_section(page, native)
    return "\n".join(page.lines).rstrip() + "\n"


def tables_section(page):
    page.add(
        "## Which animals have a table, and what is in it",
        "",
        "| program | build | `Zvire` | `Pes` | `Kocka` |",
        "|---|---|---|---|---|",
    )
    for program in PROGRAMS:
        for build, label in BUILDS.items():
            for platform, platform_label in PLATFORMS.items():
                tables = page.of(platform, program)[build]["tables"]
                cells = " | ".join(table_cell(tables, typ) for typ in binaries.TYPES)
                page.add(f"| `{program}` | {label}, {platform_label} | {cells} |")
    fauna1 = page.of("x86-64", "fauna1")
    only_zvuky = all(
        slots == [f"{typ}::Zvuky() const"]
        for platform in PLATFORMS
        for program in ("fauna1", "xfauna1x")
        for build in BUILDS
        for typ, slots in page.of(platform, program)[build]["tables"].items()
    )
    no_tables = all(
        not page.of(platform, program)[build]["tables"]
        for platform in PLATFORMS
        for program in ("fauna", "fauna_b")
        for build in BUILDS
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
            "Zvire" not in fauna1["optimized"]["tables"] and "Zvire" in fauna1["unoptimized"]["tables"],
            "The optimized `fauna1` has no table for `Zvire`: the program never makes a `Zvire`. The"
            " constructor of `Pes` first runs the one of `Zvire`, which stores `Zvire`'s table pointer, and"
            " then stores `Pes`'s over it; the optimizer drops the first store, nothing refers to `Zvire`'s"
            " table any more, and the compiler does not make it. Unoptimized, the first store stays, and so"
            " does the table.",
        ),
        "",
        page.claim(
            no_tables,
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
        parts.append(f"table pointer at {members['_vptr.Zvire']}")
    parts.append(f"`jmeno` at {members.get('jmeno')}")
    return ", ".join(parts)


def layout_section(page):
    page.add(
        "## How big the objects are, and where the table pointer sits",
        "",
        "From the debug information of the unoptimized build; the optimizer does not change the layout.",
        "",
        "| program | type | " + " | ".join(PLATFORMS.values()) + " |",
        "|---|---|" + "---|" * len(PLATFORMS),
    )
    for program in PROGRAMS:
        for typ in binaries.TYPES:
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
            "In the late-bound programs the table pointer is the first thing in the object, and `jmeno` follows"
            " it; in the early-bound ones there is no table pointer and `jmeno` starts the object.",
        ),
        page.claim(
            pointer == {"x86-64": 8, "i686-windows": 4},
            "The table pointer is a pointer: 8 bytes on x86-64, 4 on 32-bit Windows.",
        ),
        page.claim(
            string == {"x86-64": 32, "i686-windows": 24},
            "In `xfauna1x`, `fauna` and `fauna_b`, `jmeno` is a `std::string`: 32 bytes on x86-64, 24 on 32-bit"
            " Windows (a pointer, a length, and room for a short text in place).",
        ),
        page.claim(
            all(zvire(p, "fauna1")["size"] - zvire(p, "fauna1")["members"]["jmeno"] == 8 for p in PLATFORMS),
            "In `fauna1` it is an array of 8 characters on both.",
        ),
        page.claim(
            all(
                len({page.of(p, prog)["layout"][t]["size"] for t in binaries.TYPES}) == 1
                for p in PLATFORMS
                for prog in PROGRAMS
            ),
            "`Pes` and `Kocka` add no data, so each is exactly as big as `Zvire`: a derived object is a `Zvire`"
            " whose table pointer names another table.",
        ),
        "",
    )


def calls_section(page):
    page.add(
        "## Every call of Zvuky, from Tisk and from the run",
        "",
        "Counted in the machine code: a call instruction that the optimizer copied into two paths counts",
        "twice. A call of `Tisk` is listed where `Tisk` keeps code of its own.",
        "",
    )
    for program in PROGRAMS:
        page.add(f"### {program}", "", "| function | " + " | ".join(
            f"{b}, {p}" for b in BUILDS for p in PLATFORMS.values()) + " |", "|---|" + "---|" * 4)
        for function in [binaries.TISK] + binaries.RUNS[program]:
            cells = " | ".join(
                calls_cell(page.of(p, program)[b]["calls"], function) for b in BUILDS for p in PLATFORMS
            )
            label = "the lambda in `main`" if "lambda" in function else code(function)
            page.add(f"| {label} | {cells} |")
        page.add("")
        explain_calls(page, program)


def explain_calls(page, program):
    native = page.of("x86-64", program)
    opt, unopt = native["optimized"]["calls"], native["unoptimized"]["calls"]
    tisk = binaries.TISK
    if program == "fauna1":
        page.add(
            page.claim(
                unopt[tisk]["table"] == {"1": 3}
                and opt.get(tisk, {}).get("table", {}).get("1", 0) >= 3
                and opt["main"]["direct"] == {tisk: 2},
                "`Tisk` asks `Zvuky` three times, once before each test, and each call goes through slot 1 of the"
                " table. The optimizer keeps them late-bound: `Tisk` is one function for every animal, and which"
                " `Zvuky` answers is known only from the object. `main` calls `Tisk` on a `Pes` and on a `Kocka`"
                " whose types the optimizer knows, but it keeps `Tisk` apart instead of copying it into `main`"
                " twice, so inside `Tisk` the type is unknown again.",
            ),
            "",
        )
    elif program == "xfauna1x":
        beh = opt.get("beh()", {})
        page.add(
            page.claim(
                unopt[tisk]["table"] == {"1": 1} and unopt["beh()"]["direct"].get("Kocka::Zvuky() const") == 1,
                "Unoptimized, `Tisk` calls `Zvuky` through the table, and the run calls `Tisk` for three animals;"
                " the third line's `kocka.Kocka::Zvuky()` names its function and is a direct call, bound early.",
            ),
            page.claim(
                tisk not in opt
                and beh.get("direct") == {"Pes::Zvuky() const": 1}
                and beh.get("table") == {"1": 2},
                "Optimized, `Tisk` is copied into the run, and there the optimizer knows more. The global dog lives"
                " at an address fixed when the program is linked: the optimizer sees the store of `Pes`'s table"
                " pointer and, with nothing in between that could change it, the read of it in `Tisk`, so it knows"
                " which function sits in the slot and calls `Pes::Zvuky` directly. A heap animal's address comes"
                " from `rtl::allocate` only while the program runs. Between the store of its table pointer and"
                " the read, setting `jmeno` may call into the C++ library (when, as far as the optimizer can"
                " tell, the name text could overlap the new object), and that call might have changed the table"
                " pointer. So for the heap `Zvire` and the heap `Kocka` it reads the table and calls through it,"
                " as the source says. The cat's own `Zvuky` on the third line is inlined: no call is left.",
            ),
            "",
        )
    else:
        runs = binaries.RUNS[program]
        page.add(
            page.claim(
                not unopt[tisk]["table"]
                and unopt[tisk]["direct"] == {"Zvire::Zvuky() const": 1}
                and all(not opt.get(r, {}).get("table") and not opt.get(r, {}).get("direct") for r in runs),
                "Unoptimized, `Tisk` calls `Zvire::Zvuky` directly: the call was bound when `Tisk` was compiled,"
                " for every animal, and there is no table to go through. Optimized, nothing is left to call:"
                " `Zvire::Zvuky` and `Kocka::Zvuky` only make a fixed word, and the optimizer builds the word in"
                " place.",
            ),
            "",
        )


def differences_section(page):
    page.add("## Where the 32-bit and the 64-bit builds differ", "")
    differences = []
    for program in PROGRAMS:
        for build in BUILDS:
            a, b = (page.of(p, program)[build] for p in PLATFORMS)
            if a["tables"] != b["tables"]:
                differences.append(f"the tables of `{program}` ({build})")
            for function in sorted(set(a["calls"]) | set(b["calls"])):
                if a["calls"].get(function) != b["calls"].get(function):
                    differences.append(f"the calls in {code(function)} of `{program}` ({build})")
    page.add(
        "- The sizes: a pointer, and so the table pointer and every slot of a table, takes 8 bytes on x86-64",
        "  and 4 on 32-bit Windows, and a `std::string` takes 32 bytes and 24.",
        "- The call itself has the same shape: `call *(%rax)` on x86-64 and `call *(%eax)` on 32-bit, each",
        "  calling the function in the first slot of the table whose address the register holds.",
        "- The names: the `.exe` spells every C++ name with one more underscore in front (`__ZTV3Pes` for",
        "  `_ZTV3Pes`, `vtable for Pes`) and records no symbol sizes, so a table ends where the next symbol",
        "  begins.",
    )
    if differences:
        page.add("- What the optimizer did differs in " + "; ".join(differences) + ": see the tables above.")
    else:
        page.add("- Which tables exist, what is in them and how every call is bound are the same in both.")
    page.add("")


def pictures_section(page):
    page.add(
        "## Pictures: an object, its table, and the function in each slot",
        "",
        "From the x86-64 unoptimized build; every box that names a function is a slot's content.",
        "",
    )
    for program in binaries.LATE:
        facts = page.of("x86-64", program)
        layout, tables = facts["layout"], facts["unoptimized"]["tables"]
        zvire = layout["Zvire"]
        page.add(f"### {program}", "", "```mermaid", "flowchart LR")
        for typ in binaries.TYPES:
            key = typ.lower()
            page.add(
                f'    subgraph {key}["a {typ}: {layout[typ]["size"]} bytes"]',
                "        direction TB",
                f'        {key}_vptr["table pointer, at {zvire["members"]["_vptr.Zvire"]}"]',
                f'        {key}_jmeno["jmeno, at {zvire["members"]["jmeno"]}"]',
                "    end",
            )
            for i, function in enumerate(tables[typ]):
                page.add(
                    f'    {key}_vptr --> {key}_table["table for {typ}: slot {i + 1}"]',
                    f'    {key}_table --> {key}_slot{i + 1}["{function.replace(" const", "").replace("()", "")}"]',
                )
        page.add("```", "")


def walkthrough_section(page, native):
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
        "`info vtbl this` the table that the pointer names, and `bt` who called `Tisk`. The first stop is",
        "the global dog, the second the `Zvire` on the heap, the third the `Kocka` that the allocating",
        "constructor made on the heap. This is gdb's own output (addresses shown as `0x…`):",
        "",
        "```",
        *native["walkthrough"],
        "```",
        "",
    )
    text = "\n".join(native["walkthrough"])
    page.add(
        page.claim(
            "<vtable for Pes+" in text and "<vtable for Zvire+" in text and "<vtable for Kocka+" in text,
            "Each object's table pointer names its own type's table, although `this` is a `Zvire *` in all three"
            " stops: that pointer is how `Tisk`, the base's code, finds the dog's `Zvuky`. The pointer points"
            " past the first two entries of the table (the offset to the whole object and the type's"
            " identity), at slot 1.",
        ),
        "",
    )


def experiments_section(page, native):
    page.add(
        "## Experiments to try",
        "",
        "Each is a small edit of one program, built from a copy of its folder next to the real one; what",
        "it prints (standard input at its end, every line ended by carriage return and line feed) stands",
        "next to what the program prints.",
        "",
    )
    why = {
        "fauna_virtual_zvuky": lambda r: page.claim(
            r["edited"] == r["program"],
            "Nothing changes. `Zvire` now has a table, but its one slot still leads to `Zvire::Zvuky`"
            " for the dog and the general animal: `Pes` has no `Zvuky` of its own to put there. The cat's"
            " line never went through `Tisk`: the run calls `kocka.Zvuky()` on a `Kocka`, which finds"
            " `Kocka::Zvuky` with or without `virtual`. Late binding shows only where a derived type has its"
            " own version and the call is made through the base.",
        ),
        "fauna1_early_zvuky": lambda r: page.claim(
            r["edited"] == ["pes nezname", "kocka nezname"],
            "The dog and the cat both say \"nezname\". `Tisk` is `Zvire`'s code, and without `virtual` its"
            " calls of `Zvuky` are bound to `Zvire::Zvuky` when `Tisk` is compiled, whatever the object.",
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
        page.add(f"| `{experiment['program']}` | with the edit |", "|---|---|")
        for i in range(max(len(result["program"]), len(result["edited"]))):
            cells = [f"`{lines[i]}`" if i < len(lines) else "" for lines in (result["program"], result["edited"])]
            page.add(f"| {cells[0]} | {cells[1]} |")
        page.add("", why[name](result), "")
