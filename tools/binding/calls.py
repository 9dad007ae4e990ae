"""calls.py: what the calls of Zvuky and Tisk in a program's machine code are, worked out from
the instructions that binaries.py reads: each call's kind (through the table, by slot, or direct,
naming its function), the instructions that make a call through the table and the part of each
in it (the data flow of an excerpt), the paths that the function's own jumps allow between two
instructions (the walk of branches), the clean-up code that only an exception reaches, and the
words that an inlined Zvuky left behind. From these, what one program's two builds show.
"""

import re

from binaries import ANONYMOUS, base_name, binary_at, unscoped
from names import RUNS, TISK, WORDS, ZVUKY
from writing import PAGE_WORDS

CALLED = f"{ZVUKY}|{re.escape(TISK)}"


def run_calls(binary, program):
    """The calls of Zvuky and Tisk from Tisk and from the program's run, in the order of their
    addresses, a lambda's parts and a function's split-off parts counted with it: how many go
    through the table (by slot), and which functions are called directly; and, for the first call
    of each kind, the instructions that make it."""
    def owner(name):
        return TISK if name == TISK else run_of(program, name)

    found = {}
    for symbol in binary.functions(lambda name: owner(name) is not None):
        function = found.setdefault(owner(base_name(symbol["name"])),
                                    dict(table={}, direct={}, devirtualized={}, excerpts=[]))
        start, end = symbol["address"], binary.end_of(symbol)
        code = binary.instructions(start, end)
        for kind, what, index in calls_in(binary, code, start, end):
            counts = function["table"] if kind == "table" else function["direct"]
            counts[what] = counts.get(what, 0) + 1
            if not any(e["kind"] == kind and e["what"] == what for e in function["excerpts"]):
                lines = excerpt(binary, code, index) if kind == "table" else [[code[index].text, "call", ""]]
                function["excerpts"].append(dict(kind=kind, what=what, lines=lines))
    return found


def calls_in(binary, code, start, end):
    """Each call of Zvuky or Tisk in a function's code: (kind, what, index), "direct" with the
    function called, or "table" with the slot."""
    for i, ins in enumerate(code):
        if not (binary.isa.is_call(ins.mnemonic) or binary.isa.is_tail(ins.mnemonic)):
            continue
        if ins.target is not None:
            if start <= ins.target < end:
                continue  # a jump within the function
            name = base_name(binary.name_at(ins.target) or "")
            if re.fullmatch(CALLED, name):
                yield "direct", name, i
            continue
        chain = through_table(binary, code, i)
        if chain:
            yield "table", str(chain["offset"] // binary.pointer), i


def last_write(binary, code, before, register, lowest=0):
    for j in range(before - 1, lowest - 1, -1):
        if binary.isa.written(code[j]) == register:
            return j
    return None


def through_table(binary, code, call):
    """How an indirect call reaches its target through a table, or None: the instruction that
    reads the table pointer out of the object, the one that reads the slot (the call itself
    where it reads the slot as it calls), and the slot's offset in the table. A load from
    the stack frame is a saved pointer, not a table."""
    how = binary.isa.indirect(code[call])
    if how is None:
        return None
    if how[0] == "memory":
        slot, table, offset = call, how[1], how[2]
    else:
        slot = last_write(binary, code, call, how[1])
        load = slot is not None and binary.isa.load(code[slot])
        if not load:
            return None
        table, offset = load[1], load[2]
    if table in binary.isa.frame:
        return None
    # The read of the table pointer out of the object; a sanitizer's check in between may hide
    # it, and the call still takes a slot of a table.
    pointer = last_write(binary, code, slot, table)
    load = pointer is not None and binary.isa.load(code[pointer])
    if not load or load[2] != 0:
        return dict(pointer=None, slot=slot, offset=offset, object=None)
    return dict(pointer=pointer, slot=slot, offset=offset, object=load[1])


def excerpt(binary, code, call):
    """The instructions of a call through the table, from the read of the object's address to
    the call, each with its part in the call: "object", "pointer" (the table pointer, read out
    of the object), "slot", "call", "this" and "return slot" (where it is passed), "again"
    (a value on its way to where it is passed) or "other". "this" is the value that the
    table pointer was read from; the return slot is an address in the caller's frame."""
    chain = through_table(binary, code, call)
    if chain["pointer"] is None:
        return [[code[j].text, "slot" if j == chain["slot"] else "call" if j == call else "other", ""] for j in range(chain["slot"], call + 1)]
    start = chain["pointer"]
    obj_frame = None
    before = last_write(binary, code, start, chain["object"], max(0, start - 3))
    if before is not None:
        load = binary.isa.load(code[before])
        if load and load[1] in binary.isa.frame:
            start, obj_frame = before, load[1:]
    # The optimizer may pass the arguments before it reads the table pointer: the moves of
    # the object's address, or of an address in the frame, just before it belong to the call.
    # A store in between (the end of the name, written) is other work, shown as such.
    k = start - 1
    while k >= max(0, start - 4):
        ins = code[k]
        copy = binary.isa.copy(ins)
        made = binary.isa.address_of_frame(ins)
        if copy and origin(binary, code, k, copy[1], chain["object"]) is not None:
            start = k
        elif made in binary.isa.arguments and last_write(binary, code, call, made, k + 1) is None:
            start = k  # an address in the frame, made where it is passed: the return slot
        elif binary.isa.written(ins) is not None or binary.isa.is_call(ins.mnemonic) or binary.isa.is_jump(ins.mnemonic):
            break
        k -= 1
    values = {chain["object"]: "object"}
    held = []
    for j in range(start, call + 1):
        ins = code[j]
        value = None
        load, copy = binary.isa.load(ins), binary.isa.copy(ins)
        if load and obj_frame and tuple(load[1:]) == obj_frame:
            value = "object"
        elif copy:
            value = values.get(copy[1]) or origin(binary, code, j, copy[1], chain["object"])
        elif binary.isa.address_of_frame(ins):
            value = "local"
        store = binary.isa.store(ins)
        if store and store[1] == "sp":
            value = values.get(store[0])  # an argument placed on the stack
        written = binary.isa.written(ins)
        if written is not None:
            values[written] = value
        held.append((j, value, written))
    # A value is passed where it is last put before the call and read by nothing after.
    lines = []
    for j, value, written in held:
        ins = code[j]
        read_later = written is not None and any(
            (c := binary.isa.copy(code[k])) and c[1] == written or (s := binary.isa.store(code[k])) and s[0] == written
            for k in range(j + 1, call)
        )
        where = binary.isa.destination(ins) or ""
        if j == call:
            role = "call"
        elif j == chain["slot"]:
            role = "slot"
        elif j == chain["pointer"]:
            role = "pointer"
        elif j == start and obj_frame:
            role = "object"
        elif value in ("object", "local") and not read_later:
            role = "this" if value == "object" else "return slot"
        elif value in ("object", "local"):
            role = "again" if value == "object" else "local"
        else:
            role = "other"
        lines.append([ins.text, role, where])
    return lines


def origin(binary, code, before, register, obj):
    """What a register holds at an instruction, where it is plain: "object" for the object's
    register, "local" where it was last set to an address in the frame."""
    if register == obj:
        return "object"
    j = last_write(binary, code, before, register)
    if j is not None and binary.isa.address_of_frame(code[j]) == register:
        return "local"
    return None


def cleanup(binary, code):
    """The instructions that only an exception reaches: what a jump at the end of the normal
    path steps over, up to the call of _Unwind_Resume that hands the exception on. They
    destroy what the line had made and pass the exception to the caller."""
    found = []
    for i, ins in enumerate(code):
        if not (binary.isa.is_tail(ins.mnemonic) and ins.target is not None and ins.target > ins.address):
            continue
        over = [j for j in range(i + 1, len(code)) if code[j].address < ins.target]
        if over and any("_Unwind_Resume" in code[j].text for j in over):
            found += [j for j in over if j not in found]
    return found


def pointer_store(binary, code, chain):
    """Where the object's table pointer was stored before a call through the table reads it:
    (the instruction that made the value stored, the store). Since the last call before the
    read (the one that made the object), the object's address may sit in several registers,
    copies of each other; a 32-bit store may put the table's address there directly."""
    since = max(j for j in range(chain["pointer"]) if binary.isa.is_call(code[j].mnemonic))
    names, grown = {chain["object"]}, True
    while grown:
        grown = False
        for j in range(since, chain["pointer"]):
            copy = binary.isa.copy(code[j])
            if copy and (copy[0] in names or copy[1] in names) and not set(copy) <= names:
                names |= set(copy)
                grown = True
    for j in range(chain["pointer"] - 1, since, -1):
        ins = code[j]
        stored = binary.isa.store(ins)
        if stored and stored[2] == 0 and stored[1] in names:
            return last_write(binary, code, j, stored[0]), j
        memory = binary.isa.name == "x86" and ins.mnemonic.startswith("mov") and binary.isa.memory(ins.operands[-1])
        if not stored and memory and memory[1] == 0 and memory[0] in names:
            return j, j
    return None


def path_between(binary, code, start, end):
    """The calls met on any path from instruction start to instruction end, following the
    function's own jumps: the instructions that could run between the two."""
    index = {ins.address: i for i, ins in enumerate(code)}
    seen, todo, calls = set(), [start + 1], []
    while todo:
        i = todo.pop()
        while i < len(code) and i not in seen and i != end:
            seen.add(i)
            ins = code[i]
            if binary.isa.is_call(ins.mnemonic):
                calls.append(ins.text)
            if binary.isa.is_jump(ins.mnemonic):
                if ins.target in index:
                    todo.append(index[ins.target])
                if binary.isa.is_tail(ins.mnemonic):
                    break
            i += 1
    return sorted(seen), calls


def words(binary, code, words):
    """The instructions that write part of one of the words into memory as an immediate
    value: what is left of a call that the optimizer inlined."""
    found = []
    for ins in code:
        for m in re.finditer(r"[$#](0x[0-9a-f]+)", ins.text):
            value = int(m.group(1), 16)
            raw = value.to_bytes(max(1, (value.bit_length() + 7) // 8), "little")
            if len(raw) >= 4 and all(32 <= b < 127 for b in raw):
                text = raw.decode()
                for word in words:
                    if text in word and [ins.text, text, word] not in found:
                        found.append([ins.text, text, word])
    return found



def run_of(program, name):
    """The function of the run that a symbol belongs to, or None. A lambda's parts (its body,
    and the plain function that rtl::run is given) count as one."""
    name = unscoped(name)
    for function in RUNS[program]:
        if name == function or (function.endswith("}") and name.startswith(function + "::")):
            return function
    return None


def program_facts(program, paths, tools):
    """What one program's two builds show: the tables, entry by entry, every call of Zvuky and
    Tisk from Tisk and the run with the instructions of each kind of call, and the objects'
    layout. A direct call of a function that sits in a table, where the unoptimized build calls
    through the table, is the optimizer's doing: it is filed as devirtualized."""
    facts = {}
    for build in ("optimized", "unoptimized"):
        binary = binary_at(paths[build], tools)
        calls = run_calls(binary, program)
        entries = binary.table_entries()
        facts[build] = dict(entries=entries, calls=calls)
        if build == "unoptimized":
            facts["layout"] = binary.layout()
    in_tables = {f for e in facts["optimized"]["entries"].values() for f in e["slots"]}
    for function, calls in facts["optimized"]["calls"].items():
        unoptimized = facts["unoptimized"]["calls"].get(function, {}).get("direct", {})
        for target in [t for t in calls["direct"] if t in in_tables]:
            extra = calls["direct"][target] - unoptimized.get(target, 0)
            if extra > 0:
                calls["devirtualized"][target] = extra
                calls["direct"][target] -= extra
                if not calls["direct"][target]:
                    del calls["direct"][target]
                    for excerpt in calls["excerpts"]:
                        if excerpt["kind"] == "direct" and excerpt["what"] == target:
                            excerpt["kind"] = "devirtualized"
    return facts


def run_words(binary, program):
    """The sound words that the optimized run writes in place, as numbers: what is left of an
    inlined Zvuky."""
    found = {}
    for symbol in binary.functions(lambda n: run_of(program, n) is not None):
        code = binary.instructions(symbol["address"], binary.end_of(symbol))
        found.setdefault(run_of(program, base_name(symbol["name"])), []).extend(words(binary, code, WORDS))
    return found


def optimized_tisk(build):
    """The optimized fauna1's Tisk, whole: each instruction's offset, its text, the slot of a call
    through the table where it is one, and the text that its address names where it names one."""
    binary = binary_at(build["programs"]["fauna1"]["optimized"], build)
    symbol = binary.named(lambda n: n == TISK)[0]
    code = binary.instructions(symbol["address"], binary.end_of(symbol))
    lines = []
    for i, ins in enumerate(code):
        chain = binary.isa.indirect(ins) and through_table(binary, code, i)
        slot = str(chain["offset"] // binary.pointer) if chain else None
        text = binary.text_at(ins.refers) if ins.refers is not None else None
        lines.append([f"{ins.address - symbol['address']:#x}", ins.text, slot, text])
    return lines


def between_store_and_call(build):
    """In the optimized xfauna1x, for the first animal whose Zvuky is called through the table:
    the instructions from the making of its table pointer to the call, and every call met on any
    path from the table pointer's store to the call."""
    binary = binary_at(build["programs"]["xfauna1x"]["optimized"], build)
    symbol = binary.named(lambda n: n == ANONYMOUS + RUNS["xfauna1x"][0])[0]
    code = binary.instructions(symbol["address"], binary.end_of(symbol))
    for i, ins in enumerate(code):
        chain = binary.isa.indirect(ins) and through_table(binary, code, i)
        if not chain or chain["pointer"] is None:
            continue
        first, store = pointer_store(binary, code, chain)
        seen, met = path_between(binary, code, store, i)
        said = PAGE_WORDS["calls"]["between"]
        notes = {first: said["first"], store: said["store"], chain["pointer"]: said["pointer"], i: said["call"]}
        named = re.findall(r"<(vtable for \w+)\+", " ".join(code[j].text for j in range(first - 1, store + 1)))
        return dict(
            lines=[[code[j].text, notes.get(j, "")] for j in range(first, i + 1)],
            calls=met,
            branches=sum(binary.isa.is_jump(code[j].mnemonic) for j in seen),
            table=named[0] if named else None,
        )
    return None
