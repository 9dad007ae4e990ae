"""explorer.py: what the explorer page shows (its data is docs/explorer/facts.js). From a build,
by way of binaries.py and the recorder: for every program (and experiment) and build, the
functions that make the calls of Zvuky, instruction by instruction, each with its address, its
source places and the note of its part in a call; where the animals' tables are;
and a real run of one late-bound and one early-bound call under the debugger (record.py). These
go into the committed facts, which facts.py writes.
"""

import json
import os
import re

import binaries
import calls
import claims
import compiler
import record
import experiments as experiments_module
import facts
from experiments import EXPERIMENTS
from names import BUILDS, FILES, FOLDER, TISK, TYPES, WALKS, ZVUKY
from notes import annotate
from sources import changed_lines, compared, shown_path, sources
from writing import PAGE_WORDS

SAY = PAGE_WORDS["explorer"]

# The program whose Tisk each walk steps through, by walk.
STEPPED = {program: walk for walk, program in WALKS.items()}


def hexa(n):
    return f"{n:x}"


def notes_of(binary, code, start, end, devirtualized):
    """The note of each instruction that takes part in a call of Zvuky or Tisk, by index."""
    found = {}
    for kind, what, index in calls.calls_in(binary, code, start, end):
        if kind == "table":
            lines = calls.excerpt(binary, code, index)
            excerpt = dict(kind="table", what=what, lines=lines)
            for offset, (_, note) in enumerate(annotate(excerpt)):
                found[index - len(lines) + 1 + offset] = dict(note=note, role=lines[offset][1], kind="table")
        else:
            kind = "devirtualized" if what in devirtualized else "direct"
            excerpt = dict(kind=kind, what=what, lines=[[code[index].text, "call", ""]])
            found[index] = dict(note=annotate(excerpt)[0][1], role="call", kind=kind, what=what)
    return found


# A template's arguments, to three levels, as the explorer leaves them out of an inlined name.
ARGUMENTS = re.compile(r"<[^<>]*(?:<[^<>]*(?:<[^<>]*>[^<>]*)*>[^<>]*)*>")


def inlined_name(name):
    """The function that code was inlined from, as the explorer names it: without the run's file
    scope and without template arguments, which the source place beside it makes plain."""
    return None if name is None else ARGUMENTS.sub("<…>", binaries.unscoped(name))


def view(binary, build, folder, files, compiled, devirtualized, wanted):
    """One program in one build: its functions, instruction by instruction. An instruction's
    places are the innermost, and those of the program's own files that it was inlined into:
    the library's frames in between are not shown."""
    functions = []
    symbols = binary.functions(wanted)
    starts = {s["address"] for s in symbols}
    for symbol in symbols:
        start, end = symbol["address"], binary.end_of(symbol)
        code = binary.instructions(start, end)
        chains = binary.places(symbol, code, compiled)
        notes = notes_of(binary, code, start, end, devirtualized.get(binaries.base_name(symbol["name"]), {}))
        rows = []
        for i, ins in enumerate(code):
            row = dict(a=hexa(ins.address), t=ins.text)
            if ins.target is not None and (start <= ins.target < end or ins.target in starts):
                row["j"] = hexa(ins.target)
            chain = chains[i]
            if chain:
                at = [[shown_path(p, build, folder), n] for p, n, _ in chain]
                row["at"] = at[:1] + [place for place in at[1:] if place[0] in files]
                # Code inlined into this function names the places that it was inlined by; the
                # function's own code names none.
                if len(chain) > 1:
                    row["in"] = inlined_name(chain[0][2])
            if i in notes:
                row.update(notes[i])
            rows.append(row)
        # The symbol's own name tells a part that the optimizer split off from its function: it is
        # the function's name in the facts (facts.py), and the explorer shows the name and "part".
        functions.append(dict(name=binaries.unscoped(binaries.base_name(symbol["name"])),
                              part=symbol["name"] != binaries.base_name(symbol["name"]), a=hexa(start), code=rows,
                              symbol=binaries.unscoped(symbol["name"])))
    return functions


def table_at(binary):
    """Where each animal type's table is (explorer.js draws the tables from the program's entries,
    calls.program_facts, and these)."""
    return {t: hexa(found[0]["address"]) for t in TYPES for found in [binary.named(lambda n, t=t: n == f"vtable for {t}")] if found}


def describe(binary, value, bias):
    found = binary.symbol_of(value - bias) if value >= bias else None
    symbol = None if found is None else found[0] if not found[1] else f"{found[0]}+{found[1]}"
    return [hexa(value), symbol]


def stepper(build, program, kind):
    """A real run of the call of Zvuky in the -O0 Tisk of the first animal, recorded."""
    platform = build["platform"]
    path = build["programs"][program]["unoptimized"]
    binary = binaries.binary_at(path, build)
    tisk = binary.named(lambda n: n == TISK)[0]
    start, end = tisk["address"], binary.end_of(tisk)
    code = binary.instructions(start, end)
    notes = notes_of(binary, code, start, end, {})
    steps = [dict(a=hexa(ins.address), t=ins.text, **notes.get(i, {})) for i, ins in enumerate(code)]
    zvuky = {s["address"]: s["name"] for s in binary.functions(lambda n: re.fullmatch(ZVUKY, n))}
    result = dict(kind=kind, program=program, function=TISK, a=hexa(start))
    tables = {t: s["address"] for t in TYPES for s in binary.named(lambda n, t=t: n == f"vtable for {t}")[:1]}
    run = record.walk(binary, platform, tisk, sorted(zvuky), tables)
    isa = binary.isa
    bias = run["bias"]
    by_address = {ins.address: (i, ins) for i, ins in enumerate(code)}
    # A register that the walk reads before it writes it, other than those that carry the call
    # (the stack pointer, this, ARM's return address), holds whatever the caller left in it:
    # Tisk only saves it for the caller. Its value is the caller's business, and under wine it
    # is not even the same from run to run, so it is shown as saved, without a number.
    kept = {isa.stack, isa.this, "x30"}
    set_in_walk, saved = set(), set()
    walked = []
    for step in run["steps"]:
        file_pc = step["pc"] - bias
        if file_pc not in by_address:
            walked.append(dict(a=hexa(file_pc), t=f"<{zvuky.get(file_pc) or describe(binary, file_pc, 0)[1]}>", arrived=True,
                               pc=describe(binary, step["pc"], bias)))
            break
        i, ins = by_address[file_pc]
        before, after = step["before"], step["after"]
        reads = []
        for r in isa.reads(ins):
            if r in kept or r in set_in_walk:
                reads.append([r, *describe(binary, before[r], bias)])
            else:
                saved.add(before[r])
                reads.append([r, None, SAY["saved"]])
        writes = [[r, *describe(binary, after[r], bias)] for r in isa.general if after[r] != before[r]]
        destination = isa.full(isa.written(ins))
        if destination and all(w[0] != destination for w in writes):
            writes.insert(0, [destination, *describe(binary, after[destination], bias)])
        memory = isa.memory_operand(ins)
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
        sp = isa.stack
        if after[sp] < before[sp] and ins.mnemonic.startswith(("push", "call")):
            value = step["memory_after"].get(str(after[sp]))
            if value is not None:
                writes.append([f"[{hexa(after[sp])}]", *describe(binary, value, bias)])
        callers = {before[r] for r in isa.reads(ins) if r not in kept and r not in set_in_walk}
        writes = [[w, None, SAY["saved"]] if w.startswith("[") and v is not None and int(v, 16) in callers
                  else [w, v, n] for w, v, n in writes]
        set_in_walk |= {w[0] for w in writes if not w[0].startswith("[")}
        row = dict(steps[i], reads=reads, writes=writes)
        if step.get("over"):
            row["over"] = True
        walked.append(row)
    result.update(recorded=True, bias=hexa(bias), steps=walked,
                  object=describe(binary, run["steps"][0]["before"][isa.this], bias),
                  tables={t: [describe(binary, w, bias) for w in words] for t, words in run["tables"].items()},
                  table_addresses={t: hexa(a + bias) for t, a in tables.items()})
    return result


def base_lines(original, edited, names):
    """For each file, the line of the original that each line of the edited copy stands for,
    by its number (from 1): an edit that adds a line moves the lines below it."""
    found = {}
    for name in names:
        lines = {}
        for tag, i1, i2, j1, j2 in compared(original, edited, name)[2]:
            if tag == "equal" or i2 - i1 == j2 - j1:
                lines.update({j1 + k + 1: i1 + k + 1 for k in range(j2 - j1)})
        found[name] = lines
    return found


def places(fn, row, lines):
    """Each place of an instruction of a view's function: (the function, the source line, the line
    of the caller's own that it was inlined into), in the original's numbers, the innermost first."""
    at = [f"{file}:{(lines or {}).get(file, {}).get(n, n)}" for file, n in row.get("at", [])]
    return [(fn["name"], inner, at[-1] if len(at) > 1 else "") for inner in at]


def calls_by_place(functions, lines=None):
    """Each call of Zvuky or Tisk in a view's functions by its innermost place; several calls at
    one place in their order."""
    found = {}
    for fn in functions:
        for row in fn["code"]:
            if row.get("role") == "call" and row.get("at"):
                found.setdefault(places(fn, row, lines)[0], []).append(
                    ("table", None) if row["kind"] == "table" else ("direct", row["what"]))
    return found


def places_with_code(functions, lines):
    """Every place that some instruction of a view stands for."""
    return {place for fn in functions for row in fn["code"] for place in places(fn, row, lines)}


def paired_calls(base, edited, lines):
    """Each call of the program's optimized build beside the same call of the experiment, by its
    place, with what became of it (claims.CHANGES names each)."""
    before, after = calls_by_place(base), calls_by_place(edited, lines)
    code = places_with_code(edited, lines)
    pairs = []
    for key in sorted(before.keys() | after.keys()):
        old, new = before.get(key, []), after.get(key, [])
        for i in range(max(len(old), len(new))):
            was, now = (old[i] if i < len(old) else None), (new[i] if i < len(new) else None)
            pairs.append(dict(fn=key[0], line=key[1], caller=key[2], was=call_text(was), now=call_text(now),
                              change=claims.change(was, now, key in code)))
    return pairs


def call_text(call):
    if call is None:
        return None
    kind, what = call
    return SAY["table"] if kind == "table" else SAY["direct"].format(what=what)


def platform_facts(build, programs, experiments):
    """What the explorer alone shows of one build, beside the facts of its programs and experiments
    that the pages are made from and that it shows too: each view's functions kept as facts.py
    keeps them."""
    result = dict(views={}, steppers={}, experiments={})
    if binaries.CACHE is not None:
        # Every listing compiled at once, side by side, into the cache that the reads below take
        # them from.
        folders = [os.path.join(build["source_dir"], FOLDER[p]) for p in build["programs"]]
        folders += [e["sources"] for e in build["experiments"].values()]
        compiler.compiled_with_lines(build, [os.path.join(d, n) for d in folders for n in os.listdir(d) if n.endswith(".cpp")])
    for program in build["programs"]:
        views = program_views(build, program, programs[program])
        result["views"].update({f"{program}/{key}": shown for key, shown in views.items()})
        if program in STEPPED:
            result["steppers"][STEPPED[program]] = stepper(build, program, STEPPED[program])
    # An experiment is viewed as a program is, in both its builds, each beside the same build of
    # its program: what became of each call (pairs).
    for name, experiment in build["experiments"].items():
        program = experiment["program"]
        folder = experiment["sources"]
        original_folder = os.path.join(build["source_dir"], FOLDER[program])
        numbers = base_lines(original_folder, folder, FILES[program])
        for key, shown in program_views(build, program, experiments[name], experiment, folder).items():
            shown["pairs"] = paired_calls(result["views"][f"{program}/{key}"]["functions"], shown["functions"], numbers)
            result["views"][f"{name}/{key}"] = shown
        changed = changed_lines(original_folder, folder, FILES[program])
        result["experiments"][name] = dict(
            program=program,
            title=EXPERIMENTS[name]["name"],
            question=experiments_module.sentence(EXPERIMENTS[name], "question"),
            # The sources as a difference from the program's: only the files of the edit.
            sources={n: lines for n, lines in sources(folder, FILES[program]).items() if n in changed},
            changed=changed,
        )
    for v in result["views"].values():
        v["functions"] = facts.store_functions(v["functions"])
    return result


def program_views(build, program, read, paths=None, folder=None):
    """The explorer's two views of one program, optimized and -O0, by build, beside the facts of the
    program that calls.program_facts reads; of an experiment of it, from the experiment's builds
    (paths) and its copy of the program's folder."""
    folder = folder or os.path.join(build["source_dir"], FOLDER[program])
    compiled = compiled_folder(build, folder)
    views = {}
    for key in BUILDS:
        binary = binaries.binary_at((paths or build["programs"][program])[key], build)
        devirtualized = {f: c["devirtualized"] for f, c in read[key]["calls"].items()}
        functions = view(binary, build, folder, FILES[program], compiled if key == "optimized" else None,
                         devirtualized_by_symbol(devirtualized), wanted_of(program))
        views[key] = dict(functions=functions, table_at=table_at(binary), library=binary.library())
    return views


def compiled_folder(build, folder, known={}):
    """The listings of a program folder's sources compiled again (compiler.compiled_with_lines),
    made once a process: fauna and fauna_b share their folder."""
    if folder not in known:
        files = [os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".cpp")]
        known[folder] = compiler.compiled_with_lines(build, files)
    return known[folder]


def wanted_of(program):
    return lambda n: n == TISK or calls.run_of(program, n) is not None or re.fullmatch(ZVUKY, n) is not None


def devirtualized_by_symbol(devirtualized):
    """The devirtualized calls, by the function of the run that they are in; the run's functions
    are named without their namespace, as calls.run_of names them."""
    return {**devirtualized, **{binaries.ANONYMOUS + f: c for f, c in devirtualized.items()}}


# A mangled C++ name, with or without the underscore that a PE file's objdump strips.
MANGLED = re.compile(r'"(_{0,2}Z(?:N|K|L|St|\d)\w*)"')


def demangled_labels(facts):
    """Stops the explorer's data at a label that a learner would read mangled."""
    for platform, f in facts.items():
        # Its own part, and the calls and tables of the builds that it draws.
        shown = [f["explorer"]] + [r[b] for r in [*f["programs"].values(), *f.get("experiments", {}).values()] for b in BUILDS]
        found = MANGLED.search(json.dumps(shown, ensure_ascii=False))
        if found:
            raise SystemExit(f"explorer: the {platform} facts name {found.group(1)} mangled: the reader"
                             f" (tools/binding/binaries.py) must demangle it, then read the facts again")
