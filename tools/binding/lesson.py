"""lesson.py: docs/binding.md, the lesson: what late binding is in the machine, in the order that a
learner needs it. First the picture of an object and its table, then the late-bound call beside
the early-bound one with a key to reading them, the experiments, what the optimizer makes of the
calls and why, the platforms side by side, and gdb. Everything in full is in the reference,
docs/binding/reference.md. Each sentence that states a fact of the build is checked against the
facts, as the reference's are.
"""

import re

from binaries import TISK, TYPES
from experiments import EXPERIMENTS
from notes import annotate
from writing import COMMAND, PLATFORMS, Page

REFERENCE = "binding/reference.md"

# The Czech names of the programs, in English.
NAMES = [
    ("`Zvire`", "animal"),
    ("`Pes`", "dog"),
    ("`Kocka`", "cat"),
    ("`jmeno`", "name"),
    ("`Inicializuj`", "initialize: in xfauna1x the constructor"),
    ("`Zvuky`", "sounds: the operation that gives the animal's sound"),
    ("`Tisk`", "print: writes the animal's line"),
    ('"steka", "mnouka", "nezname"', "barks, meows, unknown"),
    ("`misto_pro_psa`, `misto_pro_kocku`", "room for the dog, room for the cat"),
    ("`beh`, `tri_zvirata`, `zvuk`, `postav`", "run, three animals, sound, set up"),
]


def anchor(page, name, title):
    page.add(f'<a id="{name}"></a>', "", f"## {title}", "")


def block(lines):
    width = max(len(text) for text, _ in lines)
    return ["```", *[f"{text.ljust(width)}   # {note}".rstrip(" #") for text, note in lines], "```"]


def first(excerpts, kind):
    return next((e for e in excerpts if e["kind"] == kind), None)


def render(facts):
    page = Page(facts)
    native = facts["x86-64"]
    intro(page)
    picture(page, native)
    two_calls(page, native)
    experiments(page, native)
    devirtualized(page, native)
    inlined(page, native)
    platforms(page)
    gdb(page, native)
    page.add(
        "## Everything else",
        "",
        f"[The reference]({REFERENCE}) holds everything that the builds show, in full and checked the same",
        "way: every table and object size on every platform, every call of `Zvuky` counted, the",
        "instructions of each kind of call in each build, fauna1's optimized `Tisk` with its five calls,",
        "`Tisk` and each run at `-O0` line by line, the compiler's own account of the tables",
        "(`-fdump-lang-class`) and of the run, the whole gdb session, and each experiment's output.",
    )
    return page.text()


def intro(page):
    page.add(
        "# Early and late binding in the machine code",
        "",
        f"<!-- Written by {COMMAND}: rendered by tools/binding/lesson.py, where its sentences are, from the facts in docs/binding/*.json; do not edit by hand. -->",
        "",
        "The programs print their animals' lines through `Tisk`, the base class's code. In fauna1 and",
        "xfauna1x the dog's line says the dog's sound: `Zvuky` is `virtual`, **late-bound**, and the object",
        "itself decides which version runs. In fauna the dog's line says \"nezname\": `Zvuky` is not",
        "virtual, it is **early-bound**, and the call in `Tisk` was fixed when `Tisk` was compiled. This",
        "page shows what that difference is in the machine: in the objects, and in the instructions of",
        "one call. Everything on it is read from the programs that the build makes.",
        "",
        "The names in the code are Czech:",
        "",
        "| name | in English |",
        "|---|---|",
        *[f"| {czech} | {english} |" for czech, english in NAMES],
        "",
    )


def picture(page, native):
    late = native["programs"]["xfauna1x"]
    layout, entries = late["layout"], late["unoptimized"]["entries"]
    early = native["programs"]["fauna"]["layout"]
    members = layout["Zvire"]["members"]
    pes = entries["Pes"]
    step = pes["pointer_at"] // 2
    anchor(page, "picture", "1. An object and its table")
    page.add(
        "![xfauna1x's global dog: at +0 its table pointer, which points 16 bytes into the dog's table, at"
        " slot [0], which names Pes::Zvuky; at +8 its name. Beside it fauna's dog: only its name, no table.](binding/picture.svg)",
        "",
        page.claim(
            members == {"_vptr.Zvire": 0, "jmeno": 8}
            and layout["Pes"]["size"] == layout["Zvire"]["size"] == 40
            and pes["pointer_at"] == 16
            and pes["slots"] == ["Pes::Zvuky() const"]
            and all(entries[t]["slots"] == [f"{t}::Zvuky() const"] for t in TYPES),
            "Because `Zvire` has a `virtual` operation, every object of it and of the classes derived from it"
            " starts with a hidden field, the **table pointer** (gdb calls it `_vptr.Zvire`): 8 bytes at +0, with"
            " `jmeno` after it at +8. The compiler makes one **table** for each class (a *vtable*), and the"
            " table pointer of every dog holds the address of the dog's table. The table starts with two entries"
            f" that are not operations (at +0 the offset to the whole object, {pes['offset']}; at +{step} the class's"
            " identity, `typeinfo for Pes`) and then one **slot** for each virtual operation: here one, **slot [0]**,"
            f" at +{pes['pointer_at']}, with the address of `Pes::Zvuky`. The table pointer points at the slot, not at"
            f" the table's start: gdb shows it as `<vtable for Pes+{pes['pointer_at']}>`. A cat's table has"
            " `Kocka::Zvuky` in the same slot, and a plain `Zvire`'s `Zvire::Zvuky`.",
        ),
        "",
        page.claim(
            "_vptr.Zvire" not in early["Zvire"]["members"] and early["Pes"]["size"] == 32,
            "fauna's dog has none of this: it is its `jmeno` and nothing more, 32 bytes (the size of a"
            " `std::string`). Nothing in fauna is `virtual`, so no object needs to know its class while the"
            " program runs.",
        ),
        "",
        "To see it happen, open [the explorer](explorer/index.html) in the browser, straight from the file: it",
        "draws these objects and tables from the same build, and steps through the late-bound call and the",
        "early-bound one with the values of a real run under the debugger.",
        "",
        "How the dog gets there, in `xfauna1x/xfauna1x.cpp` and `xfauna1x/zvire.h`:",
        "",
        "- `rtl::Storage<Pes> misto_pro_psa;` is room for one dog in static storage: bytes, all zeros, and no",
        "  dog yet. `rtl::` is the programs' small run-time layer (`rtl/rtl.h`).",
        "- `Pes::Inicializuj(misto_pro_psa)` is xfauna1x's constructor, in place. Inside it, `new (misto.bytes) Typ`",
        "  is a *placement new*: it takes no memory, it constructs a `Pes` on the bytes that are already there,",
        "  and that is the moment the table pointer is stored. Then `zvire->jmeno = text;` sets the name.",
        "- `Kocka::Inicializuj()`, without an argument, is the *allocating constructor*: not a C++ constructor",
        "  but a function that does a constructor's job on new storage. It gets zero-filled heap storage from",
        "  `rtl::allocate<Kocka>()` (the run-time layer's `calloc`, which ends the run if memory runs out) and",
        "  then constructs in place there.",
        "- `rtl::write_line(a, b)` writes the two texts and a line end, then checks the I/O; `rtl::run` runs",
        "  `beh` (the run) between the start-up and the shutdown; `rtl::skip_line()` waits for a line of input.",
        "",
    )


# What an instruction of the early-bound call in fauna's -O0 Tisk does, by its shape (x86-64).
EARLY_ROLES = [
    (r"^lea -0x[0-9a-f]+\(%rbp\),%(\w+)$", "local", "the address of `zvuk`, in Tisk's frame: where Zvuky builds its string (lea makes an address, reads nothing)"),
    (r"^mov -0x[0-9a-f]+\(%rbp\),%(\w+)$", "object", "this, the object's address, which -O0 keeps in the frame"),
    (r"^mov %(\w+),%rsi$", "this", "this, passed in %rsi"),
    (r"^mov %(\w+),%rdi$", "return slot", "the hidden return slot, passed in %rdi"),
    (r"^call <Zvire::Zvuky\(\) const>$", "call", "the call, naming its function: bound when Tisk was compiled"),
]


def early_call(page, native):
    """The instructions of fauna's -O0 Tisk for the line that calls Zvuky, each with its note."""
    groups = native["programs"]["fauna"]["listings"][TISK]
    line = next((g for g in groups if "Zvuky()" in g[1]), None)
    page.claim(line is not None, "fauna's -O0 Tisk has a line that calls Zvuky")
    notes = []
    for ins in line[2]:
        role = next(((r, note) for pattern, r, note in EARLY_ROLES if re.match(pattern, ins)), None)
        page.claim(role is not None, f"fauna's Tisk calls Zvuky with the instructions that the lesson explains (not: {ins})")
        notes.append((ins, role[1].replace("`", "")))
    return line, notes


def two_calls(page, native):
    late = native["programs"]["xfauna1x"]["unoptimized"]["calls"][TISK]
    excerpt = first(late["excerpts"], "table")
    listing = native["programs"]["xfauna1x"]["listings"][TISK]
    source = next((g for g in listing if "Zvuky()" in g[1]), None)
    page.claim(source is not None and excerpt is not None, "xfauna1x's -O0 Tisk calls Zvuky through the table")
    early_line, early_notes = early_call(page, native)
    roles = [role for _, role, _ in excerpt["lines"]]
    anchor(page, "two-calls", "2. The late-bound call and the early-bound one")
    page.add(
        "Both programs have the same `Tisk`, written once in `Zvire`, and its first line asks for the",
        "animal's sound. Below is what the compiler made of that line, at `-O0` (unoptimized, so that every",
        "call stays where the source puts it) on x86-64 Linux. First the key to reading it.",
        "",
    )
    key(page, native)
    page.add(
        f"**Late-bound**, xfauna1x (`{source[0]}`: `{source[1].split('//')[0].strip()}`):",
        "",
        *block(annotate(excerpt)),
        "",
        page.claim(
            roles == ["object", "pointer", "slot", "local", "again", "this", "return slot", "call"],
            "Three reads make the call: the object's address from the frame, then **the table pointer** out of"
            " the object (`mov (%rax),%rax`: the first 8 bytes of the object), then **slot [0]** out of the table"
            " (`mov (%rax),%rcx`: the first 8 bytes where the table pointer points). The call `call *%rcx` goes to"
            " whatever address the slot held: for the dog `Pes::Zvuky`, for a cat `Kocka::Zvuky`. The same"
            " instructions serve every animal; the object decides.",
        ),
        "",
        f"**Early-bound**, fauna (`{early_line[0]}`: `{early_line[1].split('//')[0].strip()}`):",
        "",
        *block(early_notes),
        "",
        "No table pointer, no slot: the call names `Zvire::Zvuky`, and every animal gets it. That is why",
        "fauna's dog says \"nezname\".",
        "",
        page.claim(
            [r for _, r, _ in excerpt["lines"] if r in ("this", "return slot")] == ["this", "return slot"]
            and excerpt["lines"][5][2] == "%rsi"
            and excerpt["lines"][6][2] == "%rdi",
            "Why `this` goes in `%rsi` here, when fauna1's `Tisk` passes it in `%rdi`: fauna1's `Zvuky` returns an"
            " `int`, which comes back in a register. xfauna1x's returns a `std::string`, an object that the caller"
            " makes room for: the caller passes the address of that room (`zvuk`, in its frame) as a hidden first"
            " argument, the **return slot**, in `%rdi`, and `this` moves to the second argument's register,"
            " `%rsi`.",
        ),
        "",
    )


def key(page, native):
    words = native["programs"]["xfauna1x"]["words"]["beh()"]
    mnou = next((w for w in words if w[1] == "mnou"), None)
    page.claim(mnou is not None, "the optimized xfauna1x writes \"mnou\" as a number")
    number = int(re.search(r"\$0x([0-9a-f]+)", mnou[0]).group(1), 16)
    stored = " ".join(f"{b:02x}" for b in number.to_bytes(4, "little"))
    page.claim(bytes.fromhex(stored.replace(" ", "")).decode() == mnou[1], "the number's bytes, little end first, are the letters")
    page.add('<a id="key"></a>', "", "### How to read an instruction", "")
    page.add(
        "One line is one instruction: its name, then its operands. The disassembler, `objdump`, prints x86",
        "in the AT&T notation and ARM in its own, and the two put the operands in opposite orders.",
        "",
        "| you see | it means |",
        "|---|---|",
        "| `mov %rdx,%rsi` | x86: **source first, destination last**: copy `%rdx` into `%rsi` |",
        "| `ldr x1, [x19]` | ARM: **destination first**: load into `x1` from memory at the address in `x19` |",
        "| `%rax`, `%rdi`, `%eax` | an x86 register (`%e…` is the 32-bit one); on ARM `x0` … `x30`, and `sp` |",
        "| `(%rax)`, ARM `[x0]` | memory: the 8 bytes (4 on 32-bit) at the address that the register holds |",
        "| `-0x48(%rbp)`, ARM `[sp, #56]` | memory at the register plus an offset: here a place in the function's frame, where it keeps its local variables (`%rbp` holds the frame's address) |",
        "| `lea -0x40(%rbp),%rax` | compute the address `%rbp - 0x40` into `%rax`, read no memory |",
        "| `call *%rcx`, `call *(%rax)`, ARM `blr x1` | an **indirect** call: to the address in `%rcx`, or the address stored at `(%rax)` |",
        "| `call <Zvire::Zvuky() const>`, ARM `bl <…>` | a **direct** call: the target is written in the instruction |",
        "| `$0xa`, ARM `#0x40` | a constant (here 10, 64); numbers are hexadecimal |",
        "| `<vtable for Pes+0x10>` | objdump's name for an address: 16 bytes into `vtable for Pes` |",
        "",
        f"Letters can be numbers: the optimized xfauna1x writes its cat's word with `{mnou[0]}`. x86 stores the",
        f"lowest byte of a number first (*little end first*), so the bytes in memory are `{stored}`, the",
        f"letters `{' '.join(mnou[1])}`: \"{mnou[1]}\" is the number's digits read in reverse, two at a time.",
        "",
        "Registers of a call, on x86-64 Linux: the first arguments go in `%rdi`, `%rsi`, `%rdx` and `%rcx`, in",
        "that order, and a result comes back in `%rax`. A member function's `this` is its first argument.",
        "",
    )


def experiment_rows(page, native):
    """One row for each experiment: what it changes, what it shows, and each claim checked."""
    results = native["experiments"]
    order = ["fauna1_early_zvuky", "fauna_cat_through_tisk", "fauna_virtual_zvuky", "fauna_virtual_cat_through_tisk",
             "xfauna1x_base_zvuky", "xfauna1x_static_zvire", "xfauna1x_no_name"]
    page.claim(sorted(order) == sorted(EXPERIMENTS) == sorted(results), "the lesson shows every experiment")
    return [(name, EXPERIMENTS[name], page.claim(EXPERIMENTS[name]["holds"](results[name]), EXPERIMENTS[name]["short"]))
            for name in order]


def experiments(page, native):
    anchor(page, "experiments", "3. Experiments: change one line, see the binding change")
    page.add(
        "Each experiment is one small edit of one program. The build makes a copy of the program's folder",
        "with the edit and builds it beside the real one, so you can run it without touching the source:",
        "",
        "```sh",
        "cmake --preset default && cmake --build --preset default --target fauna1_early_zvuky",
        "build/default/experiments/fauna1_early_zvuky < /dev/null",
        "```",
        "",
        "Or make the edit yourself in the program's folder and build the program",
        "(`cmake --build --preset default --target fauna1 && build/default/fauna1/fauna1 < /dev/null`).",
        "",
        "| experiment (its target) | the edit | what it shows |",
        "|---|---|---|",
    )
    for name, experiment, shows in experiment_rows(page, native):
        edit = experiment["edit"].replace("|", "\\|")
        page.add(f"| {experiment['title']} (`{name}`) | {edit} | {shows} |")
    page.add("", f"Each experiment's output, line by line beside the program's, is in [the reference]({REFERENCE}#experiments-to-try).", "")


def devirtualized(page, native):
    beh = native["programs"]["xfauna1x"]["optimized"]["calls"]["beh()"]
    dump = native["dump"]
    static = native["experiments"]["xfauna1x_static_zvire"]
    no_name = native["experiments"]["xfauna1x_no_name"]
    dog = [line for line in dump if "misto_pro_psa" in line]
    heap = [line for line in dump if line.startswith("_") and "rtl::allocate" in line][:1]
    variable = [line for line in dump if re.search(r"__builtin_memcpy \(.*, [A-Za-z_]\w*\);$", line)][:1]
    reread = [line for line in dump if line.endswith("._vptr.Zvire;")][:1]
    table_call = [line for line in dump if "OBJ_TYPE_REF" in line][:1]
    anchor(page, "devirtualized", "4. What the optimizer does with a late-bound call: devirtualized")
    page.add(
        page.claim(
            beh["devirtualized"] == {"Pes::Zvuky() const": 1}
            and beh["table"] == {"0": 2}
            and TISK not in native["programs"]["xfauna1x"]["optimized"]["calls"],
            "The optimized xfauna1x copies `Tisk` into the run, `beh`, once for each animal. There, for the"
            " global dog, the call of `Zvuky` is no longer made through the table: it names `Pes::Zvuky`, the"
            " function that the dog's slot holds. The call is **devirtualized**: still the dog's own version,"
            " but found when the program was compiled. For the `Zvire` and the cat on the heap, the run still"
            " reads the table pointer and calls through the slot, as at `-O0`:",
        ),
        "",
        *block(annotate(first(beh["excerpts"], "devirtualized"))),
        "",
        *block(annotate(first(beh["excerpts"], "table"))),
        "",
        "The optimizer may call a function by name only when it can prove which table the object's",
        "table pointer names at that moment. For the dog it can: the dog lives in `misto_pro_psa`, a",
        "global whose every byte the optimizer can follow. It has just stored the dog's table pointer",
        "there, and the name is copied to a known place past it, 8 bytes in. Its own dump of the run",
        "(`-fdump-tree-optimized`, the same source and flags) shows the copy to `misto_pro_psa + 8B` and then",
        "the direct call:",
        "",
        "```",
        *dog,
        "```",
        "",
        "(`D.…` stands for a number that GCC gives an unnamed member of `std::string`; it changes with the",
        "library's headers, so the page leaves it out.)",
        "",
        page.claim(
            bool(dog) and bool(heap) and bool(variable) and bool(reread) and bool(table_call),
            "For a heap animal it cannot. Its storage comes from `rtl::allocate`, a function in another file:"
            " the optimizer does not see what it does, so it knows nothing about the address that comes back"
            " (`rtl::allocate` is *opaque* to it). The name's copy into that storage is done through pointers, with"
            " a length that is not a constant, and a pointer that the optimizer cannot tell apart from the"
            " object's own address might reach the table pointer. Two pointers that may reach the same memory"
            " **alias** each other; after a write through one, whatever was read through the other must be read"
            " again. So after the copy the optimizer reads the table pointer again (`_vptr.Zvire`) and calls"
            " through it (`OBJ_TYPE_REF` is the dump's name for a call through the table):",
        ),
        "",
        "```",
        *heap,
        *variable,
        *reread,
        *table_call,
        "```",
        "",
        "Two experiments test those two reasons, each by removing one:",
        "",
        page.claim(
            static["edited"] == static["program"]
            and static["calls"]["beh()"]["direct"].get("Zvire::Zvuky() const") == 1
            and static["calls"]["beh()"]["table"] == {"0": 1}
            and any("Zvire::Zvuky (&misto_pro_zvire" in line for line in static["dump"]),
            "- **The storage.** With the `Zvire` in static storage instead of the heap (`xfauna1x_static_zvire`),"
            " its call becomes direct, like the dog's; the cat, still on the heap, is still called through the"
            " table. The dump: `" + next((line for line in static["dump"] if "Zvire::Zvuky (" in line), "") + "`.",
        ),
        page.claim(
            not no_name["calls"]["beh()"]["table"]
            and not no_name["calls"]["beh()"]["direct"]
            and any("converting indirect call" in line and "Zvire::Zvuky" in line for line in no_name["remarks"])
            and any(line.startswith("zvire.h") and "Inlined virtual std::string Zvire::Zvuky" in line for line in no_name["remarks"]),
            "- **The name's copy.** Without the copy (`xfauna1x_no_name`), nothing writes between the store of"
            " the table pointer and the call, and both heap calls become direct and are then inlined. The"
            " compiler's remarks (`-fopt-info-optimized`) say so: `"
            + next((line for line in no_name["remarks"] if "converting indirect call" in line and "Zvire::Zvuky" in line), "")
            + "`, then `"
            + next((line for line in no_name["remarks"] if line.startswith("zvire.h") and "Inlined virtual std::string Zvire::Zvuky" in line), "")
            + "`.",
        ),
        "",
        "To see the dump and the remarks yourself:",
        "",
        "```sh",
        "g++ -O3 -std=c++20 -Irtl -fdump-tree-optimized -fopt-info-optimized -c xfauna1x/xfauna1x.cpp \\",
        "    -o /tmp/x.o -dumpdir /tmp/ 2>&1 | grep -E 'indirect call|Inlin[a-z]* virtual'",
        "grep -E '__builtin_memcpy|_vptr\\.Zvire;|OBJ_TYPE_REF|= \\w+::Zvuky \\(' /tmp/x.cpp.*.optimized",
        "```",
        "",
        page.claim(
            all(facts_of["programs"]["fauna1"]["optimized"]["calls"][TISK]["table"] == {"0": 5} for facts_of in page.facts.values())
            and all(facts_of["programs"]["fauna1"]["optimized"]["calls"]["main"]["direct"] == {TISK: 2} for facts_of in page.facts.values()),
            "fauna1 is the other case: its optimized `Tisk` keeps all its calls through the table. `Tisk` stays one"
            " function, which `main` calls twice, for the dog and for the cat (`call <Zvire::Tisk() const>`), and"
            " inside it the object could be either.",
        ),
        "",
    )


def inlined(page, native):
    beh = native["programs"]["xfauna1x"]["optimized"]["calls"]["beh()"]
    words = native["programs"]["xfauna1x"]["words"]["beh()"]
    remark = next((line for line in native["remarks"] if "Inlining virtual std::string Kocka::Zvuky" in line), None)
    anchor(page, "inlined", "5. Inlined: no call left at all")
    page.add(
        page.claim(
            "Kocka::Zvuky() const" not in beh["direct"] and "Kocka::Zvuky() const" not in beh["devirtualized"]
            and any(w[2] == "mnouka" for w in words) and remark is not None,
            "xfauna1x's third line, `rtl::write_line(kocka.jmeno, kocka.Kocka::Zvuky())`, names the function it"
            " calls: `Kocka::` makes the call early-bound even though `Zvuky` is virtual. The function is small (it"
            " only makes the word \"mnouka\"), so the optimizer copies its body into the caller instead of calling"
            " it: the call is **inlined**. In the optimized run no call of `Kocka::Zvuky` is left; what is left is the word, written"
            " into the frame as numbers (the key above reads them):",
        ),
        "",
        *block([(text, f'"{part}" of "{word}"') for text, part, word in words if word == "mnouka"]),
        "",
        f"The compiler's remark says it: `{remark.rstrip('.')}`.",
        "",
        page.claim(
            all(not calls.get("table") and not calls.get("direct")
                for f in page.facts.values() for p in ("fauna", "fauna_b")
                for calls in f["programs"][p]["optimized"]["calls"].values() if calls),
            "In fauna and fauna_b every call of `Zvuky` is early-bound, and the optimized runs have none left:"
            " all are inlined, on every platform. The experiment without the name copy above shows that a"
            " late-bound call can be inlined too, once the optimizer has devirtualized it.",
        ),
        "",
    )


def platforms(page):
    facts = page.facts

    def table_excerpt(platform, program, build, function):
        found = facts[platform]["programs"][program][build]["calls"][function]["excerpts"]
        return first(found, "table")["lines"]

    def role(platform, program, build, function, wanted):
        return [where.lstrip("*") for _, r, where in table_excerpt(platform, program, build, function) if r == wanted]

    def line(platform, program, build, function, wanted):
        return [text for text, r, _ in table_excerpt(platform, program, build, function) if r == wanted]

    this = {p: role(p, "fauna1", "optimized", TISK, "this") for p in PLATFORMS}
    slot = {p: role(p, "xfauna1x", "optimized", "beh()", "return slot") for p in PLATFORMS}
    moved = {p: role(p, "xfauna1x", "optimized", "beh()", "this") for p in PLATFORMS}
    slot_line = {p: line(p, "xfauna1x", "optimized", "beh()", "return slot") for p in PLATFORMS}
    target = {p: {e["pointer_at"] for e in facts[p]["programs"]["xfauna1x"]["unoptimized"]["entries"].values()} for p in PLATFORMS}
    calls = {p: {b: table_excerpt(p, "fauna1", b, TISK)[-1][0] for b in ("optimized", "unoptimized")} for p in PLATFORMS}
    pointer = {p: facts[p]["programs"]["fauna1"]["layout"]["Zvire"]["members"]["jmeno"] for p in PLATFORMS}
    page.claim(
        this == {"x86-64": ["%rdi"], "i686-windows": ["%ecx"], "aarch64-linux": ["x0"]}
        and slot == {"x86-64": ["%rdi"], "i686-windows": ["%ecx"], "aarch64-linux": ["x8"]}
        and moved == {"x86-64": ["%rsi"], "i686-windows": ["(%esp)"], "aarch64-linux": ["x0"]}
        and len(slot_line["i686-windows"]) == 1
        and re.fullmatch(r"lea 0x[0-9a-f]+\(%esp\),%ecx", slot_line["i686-windows"][0])
        and target == {"x86-64": {16}, "i686-windows": {8}, "aarch64-linux": {16}}
        and pointer == {"x86-64": 8, "i686-windows": 4, "aarch64-linux": 8},
        "the platforms table",
    )
    anchor(page, "platforms", "6. Where the platforms differ")
    page.add(
        "The same programs, built for 32-bit Windows and 64-bit ARM Linux, bind every call the same way; the",
        "instructions differ. Read from each platform's build:",
        "",
        "| | x86-64 Linux | 32-bit Windows | 64-bit ARM Linux |",
        "|---|---|---|---|",
        "| a pointer, the table pointer, a table entry | " + " | ".join(f"{pointer[p]} bytes" for p in PLATFORMS) + " |",
        "| the table pointer points at slot [0], into the table | " + " | ".join(f"+{next(iter(target[p]))}" for p in PLATFORMS) + " |",
        "| `this` (fauna1's `Zvuky`, returns an `int`) | " + " | ".join(f"`{this[p][0]}`" for p in PLATFORMS) + " |",
        "| the return slot of a `std::string` (xfauna1x, optimized) | "
        + " | ".join(f"`{slot[p][0]}`" + (f" (`{slot_line[p][0]}`)" if p == "i686-windows" else "") for p in PLATFORMS) + " |",
        "| … and `this` beside it | " + " | ".join(f"`{moved[p][0]}`" for p in PLATFORMS) + " |",
        "| the call through the table, optimized | " + " | ".join(f"`{calls[p]['optimized']}`" for p in PLATFORMS) + " |",
        "| the call through the table, `-O0` | " + " | ".join(f"`{calls[p]['unoptimized']}`" for p in PLATFORMS) + " |",
        "",
        "32-bit Windows passes a member function's `this` in `%ecx` (its *thiscall* convention); with a return",
        "slot, GCC puts the slot there and `this` on the stack, at `(%esp)`. ARM has a register just for the",
        "return slot, `x8`, so `this` stays in `x0`. x86 can call through memory in one instruction",
        "(`call *(%rax)`: read the slot and call it); ARM always loads the slot into a register first",
        "(`ldr x1, [x1]`) and calls the register (`blr x1`).",
        "",
    )


def gdb(page, native):
    lines = native["walkthrough"]["lines"]
    start = lines.index("(gdb) p *this")
    shown = lines[start : start + 5]
    page.claim(
        shown[1].startswith("$1 = {_vptr.Zvire = 0x… <vtable for Pes+16>, jmeno = ")
        and shown[2] == "(gdb) info vtbl this"
        and shown[4] == "[0]: 0x… <Pes::Zvuky[abi:cxx11]() const>",
        "gdb shows the dog's table pointer and slot [0]",
    )
    anchor(page, "gdb", "7. See it in gdb")
    page.add(
        "Build the programs unoptimized with debug information, and stop in `Tisk`:",
        "",
        "```sh",
        "cmake --workflow --preset debug",
        "gdb build/debug/xfauna1x/xfauna1x",
        "(gdb) break Zvire::Tisk",
        "(gdb) run < /dev/null",
        "(gdb) p *this",
        "(gdb) info vtbl this",
        "(gdb) continue",
        "```",
        "",
        "At the first stop, the global dog (addresses shown as `0x…`):",
        "",
        "```",
        *shown,
        "```",
        "",
        "`p *this` shows the table pointer, naming the dog's table 16 bytes in, and the name; `info vtbl`",
        "reads slot [0] through it: `Pes::Zvuky`. (gdb says `vtable for 'Zvire'` because the table pointer is",
        "a field of the `Zvire` part of the dog; `[abi:cxx11]` marks a function that returns the standard",
        "library's C++11 `std::string`.) `continue` goes on to the heap `Zvire`, then to the heap cat, each with",
        "its own table. `disassemble /s` shows the instructions of section 2 under their source lines.",
        f"The whole session is in [the reference]({REFERENCE}#walking-through-it-in-gdb).",
        "",
    )
