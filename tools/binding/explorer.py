#!/usr/bin/env python3
"""explorer.py: writes docs/explorer/facts.js, what the explorer page shows: for every platform,
program (and experiment) and build, the functions that make the calls of Zvuky, instruction by
instruction, each with its address, the source line and the inlined functions that the debug
information gives it, and the note of its part in a call; the animals' objects and tables; the
sources; and a real run of one late-bound and one early-bound call under the debugger.

  explorer.py BUILD.json...   the build.json of each build that the lesson is made from

The optimized programs carry no line table of their own, so the sources of their run are
compiled once more with the build's own command and -g, which GCC guarantees leaves the code as it
was; each function's instructions are checked to be the same before its lines are taken.
"""

import difflib
import json
import os
import re
import shlex
import sys
import tempfile

import binaries
import record
from binaries import TISK
from notes import annotate

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "explorer", "facts.js")
PLATFORMS = {"x86-64": "x86-64 Linux", "i686-windows": "32-bit Windows", "aarch64-linux": "64-bit ARM Linux"}
ZVUKY = r"(Zvire|Pes|Kocka)::Zvuky\(\) const"
# The sources that a learner reads beside the instructions: the animals, then the run.
FILES = {
    "fauna1": ["zvire.h", "fauna1.cpp"],
    "xfauna1x": ["zvire.h", "xfauna1x.cpp"],
    "fauna": ["zvire.h", "beh.cpp", "fauna.cpp"],
    "fauna_b": ["zvire.h", "beh.cpp", "fauna_b.cpp"],
}
FOLDER = {"fauna1": "fauna1", "xfauna1x": "xfauna1x", "fauna": "fauna", "fauna_b": "fauna"}
# The two calls that the stepper walks: Tisk of the first animal that each run prints, the dog.
STEPPED = {"xfauna1x": "late", "fauna": "early"}
EXPERIMENT_TITLES = {
    "fauna_virtual_zvuky": "fauna, Zvuky made virtual",
    "fauna_cat_through_tisk": "fauna, the cat printed through Tisk",
    "fauna_virtual_cat_through_tisk": "fauna, both edits",
    "fauna1_early_zvuky": "fauna1, virtual taken off Zvuky",
    "xfauna1x_base_zvuky": "xfauna1x, the base's Zvuky named",
}


def hexa(n):
    return f"{n:x}"


def shown_path(path, build, folder):
    """A file of the line table as the learner finds it: within the repository, or a library
    header by its name."""
    if folder and path.startswith(folder + "/"):
        return os.path.basename(path)
    if path.startswith(build["source_dir"] + "/"):
        return os.path.relpath(path, build["source_dir"])
    return os.path.basename(path)


def inline_listing(objdump, path, start=None, end=None):
    """objdump's listing with every level of inlining: for each instruction's address (an offset
    in an object file), the chain of source places from the innermost out, and the function that
    the innermost one is in."""
    bounds = [f"--start-address={start:#x}", f"--stop-address={end:#x}"] if start is not None else []
    text = binaries.run([objdump, "-d", "-l", "--inlines", "-C", "--no-show-raw-insn", *bounds, path])
    found, chain, function, fresh = {}, [], None, False
    symbol = None
    for line in text.splitlines():
        m = re.match(r"^[0-9a-f]+ <(.*)>:$", line)
        if m:
            symbol = binaries.plain(m.group(1))
            found.setdefault(symbol, [])
            chain, fresh = [], False
            continue
        m = re.match(r"^(.*\S)\(\):$|^(.*\S):$", line)
        if m and not line.startswith((" ", "/", "inlined by")):
            function = binaries.plain(m.group(1) or m.group(2))
            continue
        m = re.match(r"^(/\S+):(\d+)(?: \(discriminator \d+\))?$", line)
        if m:
            chain, fresh = [(m.group(1), int(m.group(2)), function)], True
            continue
        m = re.match(r"^inlined by (/\S+):(\d+)", line)
        if m:
            if not fresh:
                chain, fresh = chain[:1], True
            chain.append((m.group(1), int(m.group(2)), None))
            continue
        m = re.match(r"^\s+([0-9a-f]+):\s+(\S+)", line)
        if m and symbol is not None:
            found[symbol].append((int(m.group(1), 16), m.group(2), list(chain)))
            fresh = False
    return found


def compiled_with_lines(build, files):
    """The sources compiled again as the build compiled them, with -g: the listing of each
    function with its source places, by function name, from every command that compiles one of
    the files (a file may be compiled for several targets)."""
    database = os.path.join(os.path.dirname(build["path"]), "..", "..", "compile_commands.json")
    with open(database) as f:
        commands = json.load(f)
    listings = []
    with tempfile.TemporaryDirectory() as folder:
        for n, entry in enumerate(c for c in commands if c["file"] in files):
            argv = shlex.split(entry["command"])
            if "-O0" in argv:
                continue
            out = os.path.join(folder, f"{n}.o")
            argv[argv.index("-o") + 1] = out
            binaries.run(argv + ["-g"], cwd=entry["directory"])
            listings.append(inline_listing(build["objdump"], out))
    return listings


def places(binary, build, symbol, code, optimized, folder, compiled):
    """For each instruction of a function: its chain of source places, innermost first, or
    None where no line table gives one."""
    if not optimized:
        listing = inline_listing(build["objdump"], binary.path, symbol["address"], binary.end_of(symbol))
        rows = {a: chain for rows in listing.values() for a, _, chain in rows}
        return [rows.get(ins.address) for ins in code]
    # The object file may pad the function's end for alignment, where the linker put the next
    # function straight after it.
    padding = ("nop", "nopw", "nopl", "xchg", "data16", "cs", "int3", "lea")
    for listing in compiled:
        rows = listing.get(symbol["name"])
        if not rows or len(rows) < len(code):
            continue
        same = [m for _, m, _ in rows[: len(code)]] == [ins.mnemonic for ins in code]
        if same and all(m.startswith(padding) for _, m, _ in rows[len(code) :]):
            return [chain for _, _, chain in rows[: len(code)]]
    return [None] * len(code)


def notes_of(binary, code, start, end, devirtualized):
    """The note of each instruction that takes part in a call of Zvuky or Tisk, by index."""
    found = {}
    for kind, what, index in binary._calls_in(code, start, end):
        if kind == "table":
            lines = binary.excerpt(code, index)
            excerpt = dict(kind="table", what=what, lines=lines)
            for offset, (_, note) in enumerate(annotate(excerpt)):
                found[index - len(lines) + 1 + offset] = dict(note=note, role=lines[offset][1], kind="table")
        else:
            kind = "devirtualized" if what in devirtualized else "direct"
            excerpt = dict(kind=kind, what=what, lines=[[code[index].text, "call", ""]])
            found[index] = dict(note=annotate(excerpt)[0][1], role="call", kind=kind, what=what)
    return found


def view(binary, build, optimized, folder, compiled, devirtualized, wanted):
    """One program in one build: its functions, instruction by instruction."""
    functions = []
    symbols = binary.functions(wanted)
    starts = {s["address"] for s in symbols}
    for symbol in symbols:
        start, end = symbol["address"], binary.end_of(symbol)
        code = binary.instructions(start, end)
        chains = places(binary, build, symbol, code, optimized, folder, compiled)
        notes = notes_of(binary, code, start, end, devirtualized.get(binaries.base_name(symbol["name"]), {}))
        rows = []
        for i, ins in enumerate(code):
            row = dict(a=hexa(ins.address), t=ins.text)
            if ins.target is not None and (start <= ins.target < end or ins.target in starts):
                row["j"] = hexa(ins.target)
            chain = chains[i]
            if chain:
                row["at"] = [[shown_path(p, build, folder), n] for p, n, _ in chain]
                # Code inlined into this function names the places that it was inlined by; the
                # function's own code names none.
                if len(chain) > 1:
                    row["in"] = chain[0][2]
            if i in notes:
                row.update(notes[i])
            rows.append(row)
        functions.append(dict(name=binaries.base_name(symbol["name"]).replace("(anonymous namespace)::", ""),
                              part=symbol["name"] != binaries.base_name(symbol["name"]), a=hexa(start), code=rows))
    return functions


def objects(binary, layout):
    """The animals as the picture draws them: each type's size and members, and its table."""
    entries = binary.table_entries()
    types = {}
    for typ in binaries.TYPES:
        found = binary.named(lambda n: n == f"vtable for {typ}")
        table = entries.get(typ)
        if table:
            table = dict(table, address=hexa(found[0]["address"]), words=[
                ["offset to the whole object", str(table["offset"])],
                ["type's identity", table["identity"]],
            ] + [[f"[{i}]", slot] for i, slot in enumerate(table["slots"])])
        types[typ] = dict(layout.get(typ, {}), table=table)
    return types


def symbol_of(binary, value):
    """The symbol that an address falls in, as "vtable for Pes+16", or None. An absolute symbol
    (a PE file's version numbers, an import's ordinal) is a number, not a place."""
    if not hasattr(binary, "places"):
        binary.places = sorted({s["address"] for s in binary.symbols if s["kind"] not in "aAU"})
    places = binary.places
    if not places or value < places[0] or value > places[-1] + 0x10000:
        return None
    best = max(a for a in places if a <= value)
    names = [s for s in binary.symbols if s["address"] == best and s["kind"] not in "aAU"]
    names.sort(key=lambda s: (s["name"].startswith("."), s["kind"] not in "TtWw"))
    name = names[0]["name"]
    return name if value == best else f"{name}+{value - best}"


def operand_registers(platform, text):
    """The registers that an instruction's text names, by the names of the whole registers."""
    if platform == "i686-windows":
        names = []
        for r in re.findall(r"%(\w+)", text):
            full = {"ax": "eax", "al": "eax", "bx": "ebx", "bl": "ebx", "cx": "ecx", "cl": "ecx", "dx": "edx", "dl": "edx"}.get(r, r)
            if full in record.REGISTERS[platform] and full not in names:
                names.append(full)
        return names
    if platform == "aarch64-linux":
        return sorted({("sp" if r == "sp" else "x" + r[1:]) for r in re.findall(r"\b([xw]\d+|sp)\b", text)}, key=text.find)
    names = []
    for r in re.findall(r"%(\w+)", text):
        m = re.fullmatch(r"r(\d+)[dwb]?", r)
        full = f"r{m.group(1)}" if m else {"eax": "rax", "ebx": "rbx", "ecx": "rcx", "edx": "rdx", "esi": "rsi",
                                           "edi": "rdi", "ebp": "rbp", "esp": "rsp"}.get(r, r)
        if full in record.REGISTERS["x86-64"] and full not in names:
            names.append(full)
    return names


# x86 instructions that read the register that they write.
UPDATES = ("add", "sub", "and", "or", "xor", "imul", "shl", "shr", "sar", "inc", "dec", "neg", "not", "adc", "sbb")


def written_register(platform, ins):
    """The register that an instruction names as its destination, where it names one."""
    if not ins.operands:
        return None
    if platform == "aarch64-linux":
        if ins.mnemonic.startswith(("st", "cmp", "tst", "cb", "tb", "b", "ret")):
            return None
        operand = ins.operands[0]
    else:
        if ins.mnemonic.startswith(("cmp", "test", "push", "call", "j")) or len(ins.operands) < 2:
            return None
        operand = ins.operands[-1]
    names = operand_registers(platform, operand) if re.fullmatch(r"%\w+|[xw]\d+|sp", operand) else []
    return names[0] if names else None


def read_registers(platform, ins):
    """The registers that an instruction reads: those that its operands name, but for the one
    that it only writes (the destination, last in AT&T syntax and first in ARM's)."""
    names = operand_registers(platform, ins.text)
    if not ins.operands:
        return names
    if platform == "aarch64-linux":
        written = None if ins.mnemonic.startswith(("st", "cmp", "tst", "cb", "tb", "b", "ret")) else ins.operands[0]
    else:
        keeps = ins.mnemonic.startswith(("cmp", "test", "push", "call", "j") + UPDATES)
        written = None if keeps or len(ins.operands) < 2 else ins.operands[-1]
    if written and re.fullmatch(r"%\w+|[xw]\d+|sp", written):
        only = operand_registers(platform, written)
        if only and ins.text.count(written) == 1:
            names = [n for n in names if n != only[0]]
    return names


def memory_operand(platform, ins):
    """(base register, offset, is the destination) of an instruction's plain memory operand."""
    operands = ins.operands
    for n, operand in enumerate(operands):
        if platform == "aarch64-linux":
            m = re.fullmatch(r"\[(x\d+|sp)(?:, #(-?(?:0x)?[0-9a-f]+))?\]!?", operand)
            if m:
                store = ins.mnemonic.startswith("st")
                return m.group(1), int(m.group(2) or "0", 0), store
        else:
            m = re.fullmatch(r"\*?(-?0x[0-9a-f]+)?\(%(\w+)\)", operand)
            if m:
                base = operand_registers(platform, "%" + m.group(2))
                return base[0], int(m.group(1) or "0", 16), n == len(operands) - 1 and not ins.mnemonic.startswith(("cmp", "test", "call", "jmp", "push"))
    return None


def describe(binary, value, bias):
    symbol = symbol_of(binary, value - bias) if value >= bias else None
    return [hexa(value), symbol]


def stepper(build, program, kind):
    """A real run of the call of Zvuky in the -O0 Tisk of the first animal, recorded."""
    platform = build["platform"]
    path = build["programs"][program]["unoptimized"]
    binary = binaries.Binary(path, build)
    tisk = binary.named(lambda n: n == TISK)[0]
    start, end = tisk["address"], binary.end_of(tisk)
    code = binary.instructions(start, end)
    notes = notes_of(binary, code, start, end, {})
    steps = [dict(a=hexa(ins.address), t=ins.text, **notes.get(i, {})) for i, ins in enumerate(code)]
    zvuky = {s["address"]: s["name"] for s in binary.functions(lambda n: re.fullmatch(ZVUKY, n))}
    result = dict(kind=kind, program=program, function=TISK, a=hexa(start))
    tools = {"x86-64": ("gdb", ""), "aarch64-linux": ("gdb-multiarch", "/usr/aarch64-linux-gnu"),
             "i686-windows": ("gdb-multiarch", "")}
    tables = {t: s["address"] for t in binaries.TYPES for s in binary.named(lambda n, t=t: n == f"vtable for {t}")[:1]}
    run = record.run_under_gdb(platform, path, f"'{TISK}'", start, end - start, sorted(zvuky), tables,
                               max((len(t["slots"]) for t in binary.table_entries().values()), default=0), binary.pointer,
                               *tools[platform])
    if run is None:
        result.update(recorded=False, steps=steps[: last_call(notes) + 1])
        return result
    bias = run["bias"]
    by_address = {ins.address: (i, ins) for i, ins in enumerate(code)}
    # A register that the walk reads before it writes it, other than those that carry the call
    # (the stack pointer, this, ARM's return address), holds whatever the caller left in it:
    # Tisk only saves it for the caller. Its value is the caller's business, and under wine it
    # is not even the same from run to run, so it is shown as saved, without a number.
    kept = {record.SP[platform], record.THIS[platform], "x30"}
    set_in_walk, saved = set(), set()
    walked = []
    for step in run["steps"]:
        file_pc = step["pc"] - bias
        if file_pc not in by_address:
            walked.append(dict(a=hexa(file_pc), t=f"<{zvuky.get(file_pc, symbol_of(binary, file_pc))}>", arrived=True,
                               pc=describe(binary, step["pc"], bias)))
            break
        i, ins = by_address[file_pc]
        before, after = step["before"], step["after"]
        reads = []
        for r in read_registers(platform, ins):
            if r in kept or r in set_in_walk:
                reads.append([r, *describe(binary, before[r], bias)])
            else:
                saved.add(before[r])
                reads.append([r, None, SAVED])
        writes = [[r, *describe(binary, after[r], bias)] for r in record.REGISTERS[platform]
                  if after[r] != before[r]]
        destination = written_register(platform, ins)
        if destination and all(w[0] != destination for w in writes):
            writes.insert(0, [destination, *describe(binary, after[destination], bias)])
        memory = None if ins.mnemonic.startswith("lea") else memory_operand(platform, ins)
        if memory:
            address = before[memory[0]] + memory[1]
            old, new = step["memory"].get(str(address)), step["memory_after"].get(str(address))
            if old is None:
                for name, words in run["tables"].items():
                    table = tables[name] + bias
                    if table <= address < table + len(words) * binary.pointer:
                        old = new = words[(address - table) // binary.pointer]
            where = f"[{hexa(address)}]"
            if old is not None and not memory[2]:
                reads.append([where, *describe(binary, old, bias)])
            if new is not None and memory[2]:
                writes.append([where, *describe(binary, new, bias)])
        sp = record.SP[platform]
        if after[sp] < before[sp] and ins.mnemonic.startswith(("push", "call")):
            value = step["memory_after"].get(str(after[sp]))
            if value is not None:
                writes.append([f"[{hexa(after[sp])}]", *describe(binary, value, bias)])
        callers = {before[r] for r in read_registers(platform, ins) if r not in kept and r not in set_in_walk}
        writes = [[w, None, SAVED] if w.startswith("[") and v is not None and int(v, 16) in callers else [w, v, n]
                  for w, v, n in writes]
        set_in_walk |= {w[0] for w in writes if not w[0].startswith("[")}
        row = dict(steps[i], reads=reads, writes=writes)
        if step.get("over"):
            row["over"] = True
        walked.append(row)
    result.update(recorded=True, bias=hexa(bias), steps=walked,
                  object=describe(binary, run["steps"][0]["before"][record.THIS[platform]], bias),
                  tables={t: [describe(binary, w, bias) for w in words] for t, words in run["tables"].items()},
                  table_addresses={t: hexa(a + bias) for t, a in tables.items()})
    return result


SAVED = "the caller's value, saved for it: no part of the call"


def last_call(notes):
    calls = [i for i, n in notes.items() if n["role"] == "call"]
    return calls[0] if calls else max(notes, default=0)


def sources(build, folder, names):
    found = {}
    for name in names:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path) as f:
                found[name] = f.read().splitlines()
    return found


def platform_facts(build):
    platform = build["platform"]
    result = dict(label=PLATFORMS[platform], views={}, steppers={}, experiments={})
    for program, paths in build["programs"].items():
        folder = os.path.join(build["source_dir"], FOLDER[program])
        files = [os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".cpp")]
        compiled = compiled_with_lines(build, files)
        facts = binaries.program_facts(program, paths, build)
        wanted = wanted_of(program)
        for optimized, key in ((True, "optimized"), (False, "unoptimized")):
            binary = binaries.Binary(paths[key], build)
            devirtualized = {f: c["devirtualized"] for f, c in facts[key]["calls"].items()}
            result["views"][f"{program}/{key}"] = dict(
                functions=view(binary, build, optimized, folder, compiled, devirtualized_by_symbol(devirtualized), wanted),
                types=objects(binary, facts["layout"]),
                calls=facts[key]["calls"],
            )
        if program in STEPPED:
            result["steppers"][STEPPED[program]] = stepper(build, program, STEPPED[program])
    for name, experiment in build["experiments"].items():
        program = experiment["program"]
        folder = os.path.join(os.path.dirname(build["path"]), f"{name}_sources")
        files = [os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(".cpp")]
        binary = binaries.Binary(experiment["exe"], build)
        original = build["programs"][program]["optimized"]
        calls = binary.calls(lambda n, p=program: n == TISK or binaries.run_of(p, n) is not None)
        calls = {(TISK if f == TISK else binaries.run_of(program, f)): c for f, c in calls.items()}
        layout = binaries.program_facts(program, build["programs"][program], build)["layout"]
        edited_layout = edited_types(binary, layout)
        original_folder = os.path.join(build["source_dir"], FOLDER[program])
        result["experiments"][name] = dict(
            program=program,
            title=EXPERIMENT_TITLES.get(name, name),
            functions=view(binary, build, True, folder, compiled_with_lines(build, files), {}, wanted_of(program)),
            types=objects(binary, edited_layout),
            calls={f: dict(table=c["table"], direct=c["direct"]) for f, c in calls.items()},
            sources=sources(build, folder, FILES[program]),
            changed=changed_lines(original_folder, folder, FILES[program]),
            prints=binaries.run([experiment["exe"]], text=False).decode().splitlines(),
            original_prints=binaries.run([original], text=False).decode().splitlines(),
            sizes=global_sizes(binary),
            original_sizes=global_sizes(binaries.Binary(original, build)),
        )
    return result


def wanted_of(program):
    return lambda n: n == TISK or binaries.run_of(program, n) is not None or re.fullmatch(ZVUKY, n) is not None


def devirtualized_by_symbol(devirtualized):
    """The devirtualized calls, by the function of the run that they are in; the run's functions
    are named without their namespace, as binaries.run_of names them."""
    return {**devirtualized, **{f"(anonymous namespace)::{f}": c for f, c in devirtualized.items()}}


def edited_types(binary, layout):
    """The objects of an edited program, which has no debug information of its own: a table
    that the edit brought in puts a table pointer before the name."""
    if binary.tables() and not any("_vptr.Zvire" in t.get("members", {}) for t in layout.values()):
        grown = {}
        for typ, t in layout.items():
            members = {"_vptr.Zvire": 0, **{m: o + binary.pointer for m, o in t["members"].items()}} if typ == "Zvire" else {}
            grown[typ] = dict(size=t["size"] + binary.pointer, members=members)
        return grown
    if not binary.tables() and any("_vptr.Zvire" in t.get("members", {}) for t in layout.values()):
        return {typ: dict(size=t["size"] - binary.pointer, members={m: o - binary.pointer for m, o in t["members"].items() if m != "_vptr.Zvire"})
                for typ, t in layout.items()}
    return layout


def global_sizes(binary):
    return {s["name"].replace("(anonymous namespace)::", ""): s["size"]
            for s in binary.named(lambda n: re.fullmatch(r"\(anonymous namespace\)::(pes|kocka|misto_pro_psa|misto_pro_kocku)", n))}


def changed_lines(original, edited, names):
    """The lines of each edited file that differ from the original, by their number (from 1)."""
    changed = {}
    for name in names:
        with open(os.path.join(original, name)) as f:
            old = f.read().splitlines()
        with open(os.path.join(edited, name)) as f:
            new = f.read().splitlines()
        numbers = []
        for tag, _, _, j1, j2 in difflib.SequenceMatcher(a=old, b=new, autojunk=False).get_opcodes():
            if tag != "equal":
                numbers += list(range(j1 + 1, j2 + 1))
        if numbers:
            changed[name] = dict(lines=numbers, was={str(n): old[n - 1] for n in numbers if n - 1 < len(old)})
    return changed


def main():
    facts = dict(platforms={}, sources={})
    for path in sys.argv[1:]:
        with open(path) as f:
            build = json.load(f)
        build["path"] = os.path.abspath(path)
        facts["platforms"][build["platform"]] = platform_facts(build)
        for program, folder in FOLDER.items():
            facts["sources"][program] = sources(build, os.path.join(build["source_dir"], folder), FILES[program])
    text = json.dumps(facts, indent=None, sort_keys=True, ensure_ascii=False, separators=(",", ":"))
    # One platform's view per line, so that a change reads as a change of lines.
    text = text.replace('{"experiments":', '\n{"experiments":')
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write("// facts.js: what the explorer shows, written by tools/binding/explorer.py; do not edit.\n")
        f.write("window.EXPLORER = " + text + ";\n")
    print(f"explorer: {os.path.relpath(OUT)} written")


if __name__ == "__main__":
    main()
