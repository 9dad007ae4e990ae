"""binaries.py: reads from a built program what decides its binding: the tables of late-bound
operations of the animal types, the objects' layout, and the calls of Zvuky and Tisk in the
machine code, with the instructions that make each call. Only binutils are used: nm, objdump,
and objdump's reading of the debug information. It reads x86-64, 32-bit x86 and AArch64 code,
whichever the file holds. Nothing that changes from build to build (an address, a path) is kept:
an address is shown as the symbol it falls in.
"""

import bisect
import json
import os
import re
import signal
import subprocess
import tempfile

TYPES = ("Zvire", "Pes", "Kocka")
LATE = ("fauna1", "xfauna1x")
TISK = "Zvire::Tisk() const"
CALLED = r"(Zvire|Pes|Kocka)::Zvuky\(\) const|Zvire::Tisk\(\) const"

# The functions of each program's run that call Tisk or Zvuky in the source.
RUNS = {
    "fauna1": ["main"],
    "xfauna1x": ["beh()"],
    "fauna": ["tri_zvirata()"],
    "fauna_b": ["tri_zvirata()", "main::{lambda()#1}"],
}


def default_signals():
    """In the child before it starts a program: every signal at its default disposition and
    none blocked, whatever the process that started this one had set."""
    signal.pthread_sigmask(signal.SIG_SETMASK, [])
    for number in signal.valid_signals():
        if number in (signal.SIGKILL, signal.SIGSTOP):
            continue
        try:
            signal.signal(number, signal.SIG_DFL)
        except (OSError, ValueError, RuntimeError):
            pass  # the signals that the C library keeps for itself


def run(argv, stdin=subprocess.DEVNULL, text=True, env=None, cwd=None):
    """Runs a program and returns its standard output; a failure ends this script."""
    result = subprocess.run(
        argv,
        stdin=stdin,
        capture_output=True,
        text=text,
        env=env,
        cwd=cwd,
        restore_signals=True,
        preexec_fn=default_signals,
    )
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(map(str, argv))} ended with status {result.returncode}:\n{result.stderr}")
    return result.stdout


def plain(name):
    """A demangled name as a learner reads it: without the library's ABI tag."""
    return name.replace("[abi:cxx11]", "")


def base_name(name):
    """The function that a symbol belongs to: a part split off by the optimizer ("[clone .cold]")
    belongs to the function it came from."""
    return re.sub(r" \[clone [^]]*\]", "", name)


# A place in the source as objdump -l prints it: the file's whole path, which may hold spaces
# and any letter, then the line, and perhaps GCC's discriminator and, for a place that code was
# inlined by, the mangled name of the function there. The path is read by that shape, never up
# to the first space.
PLACE = re.compile(r"^(?:inlined by )?(/.*?):(\d+)(?: \(.*\))?$")


def place(line):
    """(path, line) of a line of objdump -l that names a place in the source, or None."""
    m = PLACE.match(line)
    return (m.group(1), int(m.group(2))) if m else None


def split_operands(text):
    """Operands at the top level: "0x8(%rax,%rbx,1),%rdi" and "x1, [x0, #8]" have two."""
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return parts


class ISA:
    """What both instruction sets answer alike, from what each says of its own syntax."""

    def registers(self, text):
        """The registers that a text names, by gdb's names of the whole registers, in order."""
        return list(dict.fromkeys(n for n in self.mentioned(text) if n))

    def mentioned(self, text):
        return [self.full(self.register(r)) for r in re.findall(self.token, text)]

    def reads(self, ins):
        """The registers that an instruction reads: those that it names, but for the one that it
        only writes."""
        mentioned = self.mentioned(ins.text)
        names = list(dict.fromkeys(n for n in mentioned if n))
        written = None if self.updates(ins) else self.full(self.written(ins))
        if written and mentioned.count(written) == 1:
            names.remove(written)
        return names


class X86(ISA):
    """AT&T syntax, as binutils prints x86 code: the destination comes last."""

    name = "x86"
    frame = ("bp", "sp")
    # Where an argument can be passed in a register: x86-64's first four, and 32-bit thiscall's
    # %ecx (the same names once the width is dropped).
    arguments = ("di", "si", "dx", "cx")
    token = r"%\w+"
    # Instructions that read the register that they write.
    UPDATES = ("add", "sub", "and", "or", "xor", "imul", "shl", "shr", "sar", "inc", "dec", "neg", "not", "adc", "sbb")

    def __init__(self, pointer):
        wide = "r" if pointer == 8 else "e"
        # The general registers as gdb names them, the program counter, the stack pointer and
        # where `this` arrives: in %rdi on x86-64, in %ecx by 32-bit Windows' thiscall.
        self.general = [wide + r for r in ("ax", "bx", "cx", "dx", "si", "di", "bp", "sp")]
        self.general += [f"r{n}" for n in range(8, 16)] if pointer == 8 else []
        self.pc, self.stack, self.this = wide + "ip", wide + "sp", "rdi" if pointer == 8 else "ecx"

    def full(self, register):
        """gdb's name of the whole register that a part of it belongs to (%al, %eax: $rax)."""
        if register is None:
            return None
        name = register if register[1:].isdigit() else self.general[0][0] + register
        return name if name in self.general else None

    def updates(self, ins):
        return ins.mnemonic.startswith(self.UPDATES)

    @staticmethod
    def register(operand):
        m = re.fullmatch(r"%([re]?)(\w+?)([dwb]?)", operand)
        if not m:
            return None
        name = m.group(2)
        if name.startswith("r") or name.isdigit():  # %r8 .. %r15
            return "r" + name.lstrip("r")
        if len(name) == 2 and name[0] in "abcd" and name[1] in "lh":
            return name[0] + "x"  # %al is part of %rax
        return name

    def memory(self, operand):
        """(base register, offset) of a plain memory operand."""
        m = re.fullmatch(r"\*?(-?0x[0-9a-f]+)?\((%\w+)\)", operand)
        if not m:
            return None
        return self.register(m.group(2)), int(m.group(1) or "0", 16)

    @staticmethod
    def is_call(mnemonic):
        return re.fullmatch(r"call[lq]?", mnemonic) is not None

    @staticmethod
    def is_jump(mnemonic):
        return mnemonic.startswith("j")

    @staticmethod
    def is_tail(mnemonic):
        return re.fullmatch(r"jmp[lq]?", mnemonic) is not None

    def written(self, ins):
        """The register that an instruction writes, where it writes one."""
        if not ins.operands or ins.mnemonic.startswith(("cmp", "test", "push", "j", "call")):
            return None
        return self.register(ins.operands[-1])

    def destination(self, ins):
        return ins.operands[-1] if ins.operands else None

    def memory_operand(self, ins):
        """(base register by gdb's name, offset, whether it is written) of the plain memory
        operand that an instruction reads or writes; an address only computed (lea) is none."""
        if ins.mnemonic.startswith("lea"):
            return None
        for n, operand in enumerate(ins.operands):
            memory = self.memory(operand)
            if memory:
                last = n == len(ins.operands) - 1
                return self.full(memory[0]), memory[1], last and not ins.mnemonic.startswith(("cmp", "test", "call", "jmp", "push"))
        return None

    def load(self, ins):
        """(destination, base, offset) of a load of one word from memory into a register."""
        if len(ins.operands) == 2 and ins.mnemonic.startswith("mov") and not ins.mnemonic.startswith("movs"):
            memory, dest = self.memory(ins.operands[0]), self.register(ins.operands[1])
            if memory and dest:
                return dest, *memory
        return None

    def store(self, ins):
        """(source register, base, offset) of a store of a register into memory."""
        if len(ins.operands) == 2 and ins.mnemonic.startswith("mov"):
            source, memory = self.register(ins.operands[0]), self.memory(ins.operands[1])
            if source and memory:
                return source, *memory
        return None

    def copy(self, ins):
        """(destination, source) of a move from register to register."""
        if len(ins.operands) == 2 and ins.mnemonic.startswith("mov"):
            source, dest = self.register(ins.operands[0]), self.register(ins.operands[1])
            if source and dest:
                return dest, source
        return None

    def address_of_frame(self, ins):
        """The register that gets the address of a place in the frame (lea -0x40(%rbp),%rax)."""
        if ins.mnemonic.startswith("lea") and len(ins.operands) == 2:
            memory = self.memory(ins.operands[0])
            if memory and memory[0] in self.frame:
                return self.register(ins.operands[1])
        return None

    def indirect(self, ins):
        """How an indirect call finds its target: ("memory", base, offset) or ("register", r)."""
        operand = ins.operands[0] if ins.operands else ""
        if not operand.startswith("*"):
            return None
        memory = self.memory(operand)
        if memory:
            return ("memory", *memory)
        register = self.register(operand[1:])
        return ("register", register) if register else None


class AArch64(ISA):
    """The A64 syntax that binutils prints: the destination comes first."""

    name = "aarch64"
    frame = ("sp", "29")
    arguments = ("0", "1", "2", "3", "8")  # x8: the return slot
    token = r"\b(?:[xw]\d+|sp)\b"
    general = [f"x{n}" for n in range(31)] + ["sp"]
    pc, stack, this = "pc", "sp", "x0"

    @staticmethod
    def full(register):
        return None if register is None else register if register == "sp" else "x" + register

    @staticmethod
    def updates(ins):
        return False

    @staticmethod
    def register(operand):
        m = re.fullmatch(r"([xw])(\d+)|(sp)", operand)
        if not m:
            return None
        return m.group(3) or m.group(2)

    def memory(self, operand):
        m = re.fullmatch(r"\[(\w+)(?:, #(-?(?:0x)?[0-9a-f]+))?\]", operand)
        if not m:
            return None
        return self.register(m.group(1)), int(m.group(2) or "0", 0)

    @staticmethod
    def is_call(mnemonic):
        return mnemonic in ("bl", "blr")

    @staticmethod
    def is_jump(mnemonic):
        return mnemonic in ("b", "br", "cbz", "cbnz", "tbz", "tbnz") or mnemonic.startswith("b.")

    @staticmethod
    def is_tail(mnemonic):
        return mnemonic in ("b", "br")

    def written(self, ins):
        if not ins.operands or ins.mnemonic.startswith(("st", "cmp", "tst", "b", "cb", "tb", "ret")):
            return None
        return self.register(ins.operands[0])

    def destination(self, ins):
        return ins.operands[0] if ins.operands else None

    def memory_operand(self, ins):
        for operand in ins.operands:
            memory = self.memory(operand.rstrip("!"))  # "[sp, #-32]!" moves sp first
            if memory:
                return self.full(memory[0]), memory[1], ins.mnemonic.startswith("st")
        return None

    def load(self, ins):
        if ins.mnemonic in ("ldr", "ldur") and len(ins.operands) == 2:
            dest, memory = self.register(ins.operands[0]), self.memory(ins.operands[1])
            if dest and memory and ins.operands[0].startswith("x"):
                return dest, *memory
        return None

    def store(self, ins):
        # "str x2, [x22], #8" stores at x22 and then moves x22 on.
        post = len(ins.operands) == 3 and ins.operands[2].startswith("#")
        if ins.mnemonic in ("str", "stur") and (len(ins.operands) == 2 or post):
            source, memory = self.register(ins.operands[0]), self.memory(ins.operands[1])
            if source and memory:
                return source, *memory
        return None

    def copy(self, ins):
        if ins.mnemonic == "mov" and len(ins.operands) == 2:
            dest, source = self.register(ins.operands[0]), self.register(ins.operands[1])
            if dest and source:
                return dest, source
        return None

    def address_of_frame(self, ins):
        if ins.mnemonic == "add" and len(ins.operands) == 3 and self.register(ins.operands[1]) in self.frame:
            return self.register(ins.operands[0])
        return None

    def indirect(self, ins):
        if ins.mnemonic in ("blr", "br"):
            register = self.register(ins.operands[0])
            return ("register", register) if register else None
        return None


class Instruction:
    def __init__(self, address, mnemonic, operands, text, target):
        self.address = address
        self.mnemonic = mnemonic
        self.operands = operands
        self.text = text  # as shown: addresses replaced by the symbols they fall in
        self.target = target  # a direct branch's target
        self.refers = None  # the address that a rip-relative operand names


class Binary:
    def __init__(self, path, tools):
        self.path = path
        self.objdump = tools["objdump"]
        header = run([self.objdump, "-f", path])
        self.pointer = 4 if re.search(r"architecture: i386(,|$)", header, re.M) else 8
        self.isa = AArch64() if "aarch64" in header else X86(self.pointer)
        mangled = self._symbols(tools["nm"], [])
        demangled = self._symbols(tools["nm"], ["-C"])
        # Symbols by address; several names can share one (an alias, a section's own symbol).
        # An absolute symbol (a PE file's version numbers, an import's ordinal) is a number, not
        # a place, and is left out.
        self.symbols = []
        for (address, size, kind, raw), (_, _, _, name) in zip(mangled, demangled):
            if kind not in "aA":
                self.symbols.append(dict(address=address, size=size, kind=kind, raw=raw, name=plain(name)))
        self.symbols.sort(key=lambda s: s["address"])
        self.addresses = sorted({s["address"] for s in self.symbols})

    def _symbols(self, nm, options):
        symbols = []
        for line in run([nm, "-p", "-S", "--defined-only", *options, self.path]).splitlines():
            m = re.match(r"^([0-9a-f]+) (?:([0-9a-f]+) )?(\S) (.*)$", line)
            if m:
                size = int(m.group(2), 16) if m.group(2) else None
                symbols.append((int(m.group(1), 16), size, m.group(3), m.group(4)))
        return symbols

    def named(self, predicate):
        """The symbols whose demangled name passes the test, one for each address."""
        seen, found = set(), []
        for s in self.symbols:
            if predicate(s["name"]) and s["address"] not in seen:
                seen.add(s["address"])
                found.append(s)
        return found

    def library(self):
        """The C++ library that the program was built on, by the names it carries: libc++ keeps
        its names in std::__1."""
        return "libc++" if self.named(lambda n: "std::__1::" in n) else "libstdc++"

    def name_at(self, address):
        """The name of what starts at the address: a function's own name before a section's."""
        names = [s for s in self.symbols if s["address"] == address]
        names.sort(key=lambda s: (s["name"].startswith("."), s["kind"] not in "TtWw"))
        return names[0]["name"] if names else None

    def end_of(self, symbol):
        """Where a symbol's contents end: its size where the format records one, and never past
        the next symbol (a PE file records no sizes)."""
        later = [a for a in self.addresses if a > symbol["address"]]
        end = later[0] if later else symbol["address"] + (symbol["size"] or 0)
        if symbol["size"]:
            end = min(end, symbol["address"] + symbol["size"])
        return end

    def read(self, start, end):
        """The bytes of the file image from start to end."""
        dump = run([self.objdump, "-s", f"--start-address={start:#x}", f"--stop-address={end:#x}", self.path])
        data = bytearray()
        sections = 0
        for line in dump.splitlines():
            # Only the first section that holds the range: the debug information's sections
            # number their contents from 0 and can seem to hold any small address.
            sections += line.startswith("Contents of section ")
            if sections > 1:
                break
            m = re.match(r"^ ([0-9a-f]{4,}) (.{35})  ", line)
            if not m:
                continue
            row, words = int(m.group(1), 16), m.group(2)
            for i in range(16):
                column = i * 2 + i // 4
                pair = words[column : column + 2]
                if pair.strip() and start <= row + i < end:
                    data.append(int(pair, 16))
        return bytes(data)

    def table_entries(self):
        """Each animal type's table of late-bound operations, entry by entry: the offset from
        this part to the whole object, the type's identity, then one slot for each late-bound
        operation, numbered from 0 as gdb numbers them. The object's table pointer points at
        slot 0."""
        tables = {}
        for typ in TYPES:
            found = self.named(lambda name: name == f"vtable for {typ}")
            if not found:
                continue
            start = found[0]["address"]
            data = self.read(start, self.end_of(found[0]))
            words = [int.from_bytes(data[i : i + self.pointer], "little") for i in range(0, len(data), self.pointer)]
            identity = self.name_at(words[1]) if words[1] else None
            tables[typ] = dict(
                offset=words[0],
                identity=identity or "0",
                slots=[self.name_at(word) or "(no function)" for word in words[2:]],
                pointer_at=2 * self.pointer,
                copies=len(found),
            )
        return tables

    def tables(self):
        """For each animal type with a table: the function in each slot, in slot order."""
        return {typ: table["slots"] for typ, table in self.table_entries().items()}

    def layout(self):
        """From the debug information: each animal type's size, where its members sit, and each
        member's type and size as the source declares it."""
        dump = run([self.objdump, "--dwarf=info", self.path])
        dies, stack = {}, []
        for line in dump.splitlines():
            die = re.match(r"^ <(\d+)><([0-9a-f]+)>: Abbrev Number: \d+ \((DW_TAG_\w+)\)", line)
            if die:
                depth = int(die.group(1))
                del stack[depth:]
                entry = dict(tag=die.group(3), attributes={}, children=[],
                             parent=stack[-1] if stack else None)
                if stack:
                    stack[-1]["children"].append(entry)
                dies[int(die.group(2), 16)] = entry
                stack.append(entry)
                continue
            attribute = re.match(r"^\s+<[0-9a-f]+>\s+(DW_AT_\w+)\s*: (.*)$", line)
            if attribute and stack:
                # A name kept in the string section reads "(indirect string, offset: 0x1f): jmeno",
                # or "(indexed string: 0x4): jmeno" in DWARF 5.
                value = re.sub(r"^\((?:indirect|indexed) [^)]*\): ", "", attribute.group(2))
                stack[-1]["attributes"][attribute.group(1)] = value.strip()
        layout = {}
        for entry in dies.values():
            a = entry["attributes"]
            parent = entry["parent"]
            if (entry["tag"] not in ("DW_TAG_class_type", "DW_TAG_structure_type") or parent is None
                    or parent["tag"] != "DW_TAG_compile_unit" or a.get("DW_AT_name") not in TYPES
                    or "DW_AT_byte_size" not in a or "DW_AT_declaration" in a or a["DW_AT_name"] in layout):
                continue
            members, fields = {}, {}
            for child in entry["children"]:
                c = child["attributes"]
                if child["tag"] == "DW_TAG_member" and "DW_AT_data_member_location" in c and "DW_AT_name" in c:
                    members[c["DW_AT_name"]] = int(c["DW_AT_data_member_location"])
                    typ = self._type(dies, c.get("DW_AT_type"))
                    fields[c["DW_AT_name"]] = dict(type=typ[0], size=typ[1])
            layout[a["DW_AT_name"]] = dict(size=int(a["DW_AT_byte_size"]), members=members, fields=fields)
        return layout

    def _type(self, dies, reference):
        """A type of the debug information by its C++ spelling and its size in bytes: char[8],
        std::string. An inline namespace (libc++'s std::__1, libstdc++'s __cxx11) is left out,
        as a reader of the source writes the name."""
        found = re.match(r"<0x([0-9a-f]+)>", reference or "")
        entry = found and dies.get(int(found.group(1), 16))
        if not entry:
            return "void", None
        a, tag = entry["attributes"], entry["tag"]
        size = int(a["DW_AT_byte_size"]) if re.fullmatch(r"\d+", a.get("DW_AT_byte_size", "")) else None
        if tag == "DW_TAG_array_type":
            inner, each = self._type(dies, a.get("DW_AT_type"))
            counts = []
            for sub in entry["children"]:
                s = sub["attributes"]
                if "DW_AT_count" in s:
                    counts.append(int(s["DW_AT_count"]))
                elif "DW_AT_upper_bound" in s:
                    counts.append(int(s["DW_AT_upper_bound"]) + 1)
            total = each
            for count in counts:
                total = None if total is None else total * count
            return inner + "".join(f"[{n}]" for n in counts), total
        if tag in ("DW_TAG_pointer_type", "DW_TAG_reference_type"):
            inner = self._type(dies, a.get("DW_AT_type"))[0]
            return inner + (" *" if tag == "DW_TAG_pointer_type" else " &"), size or self.pointer
        if tag in ("DW_TAG_const_type", "DW_TAG_volatile_type"):
            inner, each = self._type(dies, a.get("DW_AT_type"))
            return ("const " if tag == "DW_TAG_const_type" else "volatile ") + inner, each
        if tag == "DW_TAG_subroutine_type":
            return "function", None
        name = a.get("DW_AT_name", "?")
        scope = entry["parent"]
        while scope is not None and scope["tag"] != "DW_TAG_compile_unit":
            s = scope["attributes"]
            if "DW_AT_export_symbols" not in s and s.get("DW_AT_name") not in ("__1", "__cxx11"):
                name = s.get("DW_AT_name", "(anonymous namespace)") + "::" + name
            scope = scope["parent"]
        if size is None and tag == "DW_TAG_typedef":
            size = self._type(dies, a.get("DW_AT_type"))[1]
        return name, size

    def symbol_of(self, address):
        """(name, offset) of the symbol that an address falls in, or None for a number beyond the
        program's symbols (a word's letters, a count)."""
        if not self.addresses or address > self.addresses[-1] + 0x10000 or address < self.addresses[0]:
            return None
        start = self.addresses[bisect.bisect_right(self.addresses, address) - 1]
        return self.name_at(start), address - start

    def symbolic(self, address, otherwise):
        """An address as the symbol it falls in: "<vtable for Pes+0x10>"; a number beyond the
        program's symbols stays as it is."""
        found = self.symbol_of(address)
        if found is None:
            return otherwise.lstrip("$")
        name, offset = found
        return f"<{name}>" if not offset else f"<{name}+{offset:#x}>"

    def instructions(self, start, end):
        """The instructions from start to end, each shown with symbols in place of addresses."""
        bounds = [f"--start-address={start:#x}", f"--stop-address={end:#x}"]
        listing = run([self.objdump, "-d", "-C", "--no-show-raw-insn", *bounds, self.path])
        found = []
        for line in listing.splitlines():
            m = re.match(r"^\s+([0-9a-f]+):\s+(?:(?:notrack|bnd|rex\.\w+)\s+)*(\S+)\s*(.*?)\s*$", line)
            if not m:
                continue
            address, mnemonic, rest = int(m.group(1), 16), m.group(2), m.group(3)
            rest, _, comment = rest.partition("#" if self.isa.name == "x86" else "//")
            rest = rest.strip()
            target = None
            branch = re.match(r"^([0-9a-f]+) <(.*)>$", rest)
            if branch:
                target = int(branch.group(1), 16)
                shown = f"<{plain(branch.group(2))}>"
            else:
                # An address that objdump names: the name alone ("adrp x0, <vtable for Pes>").
                shown = re.sub(r"\b[0-9a-f]+ <(.*)>$", lambda k: f"<{plain(k.group(1))}>", rest)
                # A rip-relative operand: objdump names the address in its comment.
                named = re.search(r"[0-9a-f]+ <(.*)>$", comment.strip())
                if named and "(%rip)" in rest:
                    shown = re.sub(r"-?0x[0-9a-f]+\(%rip\)", f"<{plain(named.group(1))}>(%rip)", rest)
                # An absolute address in x86 code: the symbol that it falls in.
                elif self.isa.name == "x86":
                    shown = re.sub(r"(\$?)0x([0-9a-f]{5,})\b", lambda k: k.group(1) + self.symbolic(int(k.group(2), 16), k.group(0)), rest)
            operands = split_operands(rest)
            text = f"{mnemonic} {shown}".strip()
            ins = Instruction(address, mnemonic, operands, text, target)
            named = re.match(r"^([0-9a-f]+) <", comment.strip())
            if named and "(%rip)" in rest:
                ins.refers = int(named.group(1), 16)
            found.append(ins)
        return found

    def functions(self, wanted):
        """The code symbols whose function passes the test: a part that the optimizer split off
        counts with the function it came from."""
        return [
            s for s in self.named(lambda name: wanted(base_name(name))) if s["kind"] in "TtWw"
        ]

    def calls(self, wanted):
        """The calls of Zvuky and Tisk in each function whose name passes the test, in the order
        of their addresses: how many go through the table (by slot), and which functions are
        called directly; and, for the first call of each kind, the instructions that make it."""
        found = {}
        for symbol in self.functions(wanted):
            function = found.setdefault(base_name(symbol["name"]), dict(table={}, direct={}, excerpts=[]))
            start, end = symbol["address"], self.end_of(symbol)
            code = self.instructions(start, end)
            for kind, what, index in self.calls_in(code, start, end):
                counts = function["table"] if kind == "table" else function["direct"]
                counts[what] = counts.get(what, 0) + 1
                if not any(e["kind"] == kind and e["what"] == what for e in function["excerpts"]):
                    lines = self.excerpt(code, index) if kind == "table" else [[code[index].text, "call", ""]]
                    function["excerpts"].append(dict(kind=kind, what=what, lines=lines))
        return found

    def calls_in(self, code, start, end):
        """Each call of Zvuky or Tisk in a function's code: (kind, what, index), "direct" with the
        function called, or "table" with the slot."""
        for i, ins in enumerate(code):
            if not (self.isa.is_call(ins.mnemonic) or self.isa.is_tail(ins.mnemonic)):
                continue
            if ins.target is not None:
                if start <= ins.target < end:
                    continue  # a jump within the function
                name = base_name(self.name_at(ins.target) or "")
                if re.fullmatch(CALLED, name):
                    yield "direct", name, i
                continue
            chain = self.chain(code, i)
            if chain:
                yield "table", str(chain["offset"] // self.pointer), i

    def last_write(self, code, before, register, lowest=0):
        for j in range(before - 1, lowest - 1, -1):
            if self.isa.written(code[j]) == register:
                return j
        return None

    def chain(self, code, call):
        """How an indirect call reaches its target through a table, or None: the instruction that
        reads the table pointer out of the object, the one that reads the slot (the call itself
        where it reads the slot as it calls), and the slot's offset in the table. A load from
        the stack frame is a saved pointer, not a table."""
        how = self.isa.indirect(code[call])
        if how is None:
            return None
        if how[0] == "memory":
            slot, table, offset = call, how[1], how[2]
        else:
            slot = self.last_write(code, call, how[1])
            load = slot is not None and self.isa.load(code[slot])
            if not load:
                return None
            table, offset = load[1], load[2]
        if table in self.isa.frame:
            return None
        # The read of the table pointer out of the object; a sanitizer's check in between may hide
        # it, and the call still takes a slot of a table.
        pointer = self.last_write(code, slot, table)
        load = pointer is not None and self.isa.load(code[pointer])
        if not load or load[2] != 0:
            return dict(pointer=None, slot=slot, offset=offset, object=None)
        return dict(pointer=pointer, slot=slot, offset=offset, object=load[1])

    def excerpt(self, code, call):
        """The instructions of a call through the table, from the read of the object's address to
        the call, each with its part in the call: "object", "pointer" (the table pointer, read out
        of the object), "slot", "call", "this" and "return slot" (where it is passed), "again"
        (a value on its way to where it is passed) or "other". "this" is the value that the
        table pointer was read from; the return slot is an address in the caller's frame."""
        chain = self.chain(code, call)
        if chain["pointer"] is None:
            return [[code[j].text, "slot" if j == chain["slot"] else "call" if j == call else "other", ""] for j in range(chain["slot"], call + 1)]
        start = chain["pointer"]
        obj_frame = None
        before = self.last_write(code, start, chain["object"], max(0, start - 3))
        if before is not None:
            load = self.isa.load(code[before])
            if load and load[1] in self.isa.frame:
                start, obj_frame = before, load[1:]
        # The optimizer may pass the arguments before it reads the table pointer: the moves of
        # the object's address, or of an address in the frame, just before it belong to the call.
        # A store in between (the end of the name, written) is other work, shown as such.
        k = start - 1
        while k >= max(0, start - 4):
            ins = code[k]
            copy = self.isa.copy(ins)
            made = self.isa.address_of_frame(ins)
            if copy and self._origin(code, k, copy[1], chain["object"]) is not None:
                start = k
            elif made in self.isa.arguments and self.last_write(code, call, made, k + 1) is None:
                start = k  # an address in the frame, made where it is passed: the return slot
            elif self.isa.written(ins) is not None or self.isa.is_call(ins.mnemonic) or self.isa.is_jump(ins.mnemonic):
                break
            k -= 1
        values = {chain["object"]: "object"}
        held = []
        for j in range(start, call + 1):
            ins = code[j]
            value = None
            load, copy = self.isa.load(ins), self.isa.copy(ins)
            if load and obj_frame and tuple(load[1:]) == obj_frame:
                value = "object"
            elif copy:
                value = values.get(copy[1]) or self._origin(code, j, copy[1], chain["object"])
            elif self.isa.address_of_frame(ins):
                value = "local"
            store = self.isa.store(ins)
            if store and store[1] == "sp":
                value = values.get(store[0])  # an argument placed on the stack
            written = self.isa.written(ins)
            if written is not None:
                values[written] = value
            held.append((j, value, written))
        # A value is passed where it is last put before the call and read by nothing after.
        lines = []
        for j, value, written in held:
            ins = code[j]
            read_later = written is not None and any(
                (c := self.isa.copy(code[k])) and c[1] == written or (s := self.isa.store(code[k])) and s[0] == written
                for k in range(j + 1, call)
            )
            where = self.isa.destination(ins) or ""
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

    def _origin(self, code, before, register, obj):
        """What a register holds at an instruction, where it is plain: "object" for the object's
        register, "local" where it was last set to an address in the frame."""
        if register == obj:
            return "object"
        j = self.last_write(code, before, register)
        if j is not None and self.isa.address_of_frame(code[j]) == register:
            return "local"
        return None

    def line_table(self):
        """The debug information's line table: (address, file name, line), by address. objdump's
        decoded form names each file without its folder, and the name may hold spaces. A program
        without one stops the reader: its pages would tie no instruction to a line."""
        rows = []
        for line in run([self.objdump, "--dwarf=decodedline", self.path]).splitlines():
            m = re.match(r"^(.*?\S)\s+(\d+|-)\s+(0x[0-9a-f]+)\b", line)
            if m:
                rows.append((int(m.group(3), 16), m.group(1), None if m.group(2) == "-" else int(m.group(2))))
        if not rows:
            raise SystemExit(f"binaries: {self.path} has no line table: build it with debug information")
        return sorted(rows, key=lambda r: (r[0], r[2] is not None))

    def line_at(self, address):
        """The row of the line table that an address falls under, or None before its first: the
        table is read once for the program."""
        if not hasattr(self, "_line_rows"):
            self._line_rows = self.line_table()
            self._line_addresses = [r[0] for r in self._line_rows]
        i = bisect.bisect_right(self._line_addresses, address) - 1
        return self._line_rows[i] if i >= 0 else None

    def listing(self, symbol, folders):
        """A function's instructions grouped under the source line each came from, as the line
        table pairs them: [[file, text of the line, [instructions]]], a file looked for in the
        folders in turn (the program's own, then the run-time layer's); and what a reader needs
        to follow them: each instruction's offset in the function, group by group (a jump names
        its target by offset); the offsets of the exception clean-up code; and the text that an
        instruction's address names, where it names a zero-ended text."""
        code = self.instructions(symbol["address"], self.end_of(symbol))
        named = self._named_groups(code, folders)
        offsets = [[f"{ins.address - symbol['address']:#x}" for ins in g[4]] for g in named]
        at = {}
        for ins in code:
            if ins.refers is not None:
                text = self.text_at(ins.refers)
                if text is not None:
                    at[ins.text[ins.text.index("<") : ins.text.index(">") + 1]] = text
        return dict(
            groups=[g[:3] for g in named],
            offsets=offsets,
            cleanup=[f"{code[j].address - symbol['address']:#x}" for j in self.cleanup(code)],
            strings=at,
        )

    def cleanup(self, code):
        """The instructions that only an exception reaches: what a jump at the end of the normal
        path steps over, up to the call of _Unwind_Resume that hands the exception on. They
        destroy what the line had made and pass the exception to the caller."""
        found = []
        for i, ins in enumerate(code):
            if not (self.isa.is_tail(ins.mnemonic) and ins.target is not None and ins.target > ins.address):
                continue
            over = [j for j in range(i + 1, len(code)) if code[j].address < ins.target]
            if over and any("_Unwind_Resume" in code[j].text for j in over):
                found += [j for j in over if j not in found]
        return found

    def read_only(self):
        """(start, end) of each section that holds constant data, as objdump -h lists them."""
        if not hasattr(self, "_read_only"):
            self._read_only = []
            lines = run([self.objdump, "-h", self.path]).splitlines()
            for line, flags in zip(lines, lines[1:]):
                m = re.match(r"^\s*\d+ (\S+)\s+([0-9a-f]+)\s+([0-9a-f]+)", line)
                if m and "READONLY" in flags and "DATA" in flags and "DEBUGGING" not in flags:
                    start = int(m.group(3), 16)
                    self._read_only.append((start, start + int(m.group(2), 16)))
        return self._read_only

    def text_at(self, address):
        """The zero-ended printable text that starts at the address in constant data, or None."""
        if not any(start <= address < end for start, end in self.read_only()):
            return None
        # objdump lines its rows up from the first address asked for; read() counts from 16s.
        row = address - address % 16
        data = self.read(row, row + 80)[address - row :]
        end = data.find(b"\0")
        if end <= 0 or not all(32 <= b < 127 for b in data[:end]):
            return None
        return data[:end].decode()

    def _named_groups(self, code, folders):
        groups = []
        for ins in code:
            row = self.line_at(ins.address)
            file, number = (row[1], row[2]) if row else ("", None)
            text, shown = "", file
            for folder in folders:
                path = os.path.join(folder, file)
                if number is not None and os.path.isfile(path):
                    with open(path) as f:
                        text = f.read().splitlines()[number - 1].strip()
                    shown = os.path.join(os.path.basename(folder), file)
                    break
            else:
                if number is not None:
                    raise SystemExit(f"binaries: {file}, a source of {self.path}, is in none of {', '.join(folders)}")
            where = (file, number)
            if groups and groups[-1][3] == where:
                groups[-1][2].append(ins.text)
                groups[-1][4].append(ins)
            else:
                groups.append([shown, text, [ins.text], where, [ins]])
        return groups

    def places(self, symbol, code, compiled=None):
        """For each instruction of a function: its chain of source places, innermost first, each
        (path, line, function), or None where the line table gives none. An optimized program
        carries no line table: its places come from the same sources compiled again with -g
        (compiled_with_lines), and the function's instructions must be the same there. A
        function with no instruction tied to a line stops the reader."""
        if compiled is None:
            listing = inline_listing(self.objdump, self.path, symbol["address"], self.end_of(symbol))
            rows = {a: chain for rows in listing.values() for a, _, chain in rows}
            found = [self._as_the_line_table_says(ins.address, rows.get(ins.address)) for ins in code]
        else:
            found = [None] * len(code)
            # Either side may pad the function's end for alignment: the object file where the
            # linker put the next function straight after it, the program where a PE file, which
            # records no sizes, ends a part only at the next symbol.
            padding = ("nop", "nopw", "nopl", "xchg", "data16", "cs", "int3", "lea")
            mnemonics = [ins.mnemonic for ins in code]
            for listing in compiled:
                rows = listing.get(symbol["name"])
                if not rows:
                    continue
                n = min(len(rows), len(code))
                same = [m for _, m, _ in rows[:n]] == mnemonics[:n]
                if same and all(m.startswith(padding) for m in [m for _, m, _ in rows[n:]] + mnemonics[n:]):
                    found = [chain for _, _, chain in rows[:n]] + [None] * (len(code) - n)
                    break
        if not any(found):
            raise SystemExit(f"binaries: no instruction of {symbol['name']} in {self.path} is tied to a line of the source")
        return found

    def _as_the_line_table_says(self, address, chain):
        """A chain of places whose innermost file is the one that the line table names. objdump
        -l (binutils 2.40) can name the wrong file of a DWARF 5 unit for a function that another
        file defines: fauna1's -O0 Zvire::Tisk, from zvire.h, comes out as fauna1.cpp's. The
        decoded line table names the right one, in the folder of the unit's own file."""
        row = self.line_at(address) if chain else None
        if row is None or row[2] is None:
            return chain
        _, file, line = row
        path, _, function = chain[0]
        if os.path.basename(path) == file:
            return chain
        right = os.path.join(os.path.dirname(path), file)
        if not os.path.isfile(right):
            raise SystemExit(f"binaries: the line table puts {address:#x} of {self.path} in {file}, "
                             f"which is not beside {path}")
        return [(right, line, function)] + chain[1:]

    def pointer_store(self, code, chain):
        """Where the object's table pointer was stored before a call through the table reads it:
        (the instruction that made the value stored, the store). Since the last call before the
        read (the one that made the object), the object's address may sit in several registers,
        copies of each other; a 32-bit store may put the table's address there directly."""
        since = max(j for j in range(chain["pointer"]) if self.isa.is_call(code[j].mnemonic))
        names, grown = {chain["object"]}, True
        while grown:
            grown = False
            for j in range(since, chain["pointer"]):
                copy = self.isa.copy(code[j])
                if copy and (copy[0] in names or copy[1] in names) and not set(copy) <= names:
                    names |= set(copy)
                    grown = True
        for j in range(chain["pointer"] - 1, since, -1):
            ins = code[j]
            stored = self.isa.store(ins)
            if stored and stored[2] == 0 and stored[1] in names:
                return self.last_write(code, j, stored[0]), j
            memory = self.isa.name == "x86" and ins.mnemonic.startswith("mov") and self.isa.memory(ins.operands[-1])
            if not stored and memory and memory[1] == 0 and memory[0] in names:
                return j, j
        return None

    def path_between(self, code, start, end):
        """The calls met on any path from instruction start to instruction end, following the
        function's own jumps: the instructions that could run between the two."""
        index = {ins.address: i for i, ins in enumerate(code)}
        seen, todo, calls = set(), [start + 1], []
        while todo:
            i = todo.pop()
            while i < len(code) and i not in seen and i != end:
                seen.add(i)
                ins = code[i]
                if self.isa.is_call(ins.mnemonic):
                    calls.append(ins.text)
                if self.isa.is_jump(ins.mnemonic):
                    if ins.target in index:
                        todo.append(index[ins.target])
                    if self.isa.is_tail(ins.mnemonic):
                        break
                i += 1
        return sorted(seen), calls

    def words(self, code, words):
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


def inline_listing(objdump, path, start=None, end=None):
    """objdump's listing with every level of inlining: for each function, each instruction's
    address (an offset in an object file), its mnemonic, and the chain of source places from the
    innermost out, (path, line, function), the function named only for the innermost."""
    bounds = [f"--start-address={start:#x}", f"--stop-address={end:#x}"] if start is not None else []
    text = run([objdump, "-d", "-l", "--inlines", "-C", "--no-show-raw-insn", *bounds, path])
    found, chain, function, fresh = {}, [], None, False
    symbol = None
    for line in text.splitlines():
        m = re.match(r"^[0-9a-f]+ <(.*)>:$", line)
        if m:
            symbol = plain(m.group(1))
            found.setdefault(symbol, [])
            chain, fresh = [], False
            continue
        where = place(line)
        if where and line.startswith("inlined by "):
            if not fresh:
                chain, fresh = chain[:1], True
            chain.append((*where, None))
            continue
        if where:
            chain, fresh = [(*where, function)], True
            continue
        m = re.match(r"^(.*\S)\(\):$|^(.*\S):$", line)
        if m and not line.startswith((" ", "/", "inlined by")):
            function = plain(m.group(1) or m.group(2))
            continue
        m = re.match(r"^\s+([0-9a-f]+):\s+(\S+)", line)
        if m and symbol is not None:
            found[symbol].append((int(m.group(1), 16), m.group(2), list(chain)))
            fresh = False
    return found


def command_words(command):
    """The words of a command of compile_commands.json, as make and then the shell take them.
    CMake's Makefile generator writes a `$` there as make has it, `$$`, and a path that holds one
    between double quotes as `\\$`, which shlex, unlike the shell, keeps as it is: the shell
    itself splits it."""
    said = subprocess.run(["sh", "-c", 'printf "%s\\0" ' + command.replace("$$", "$")], capture_output=True, check=True)
    return [os.fsdecode(word) for word in said.stdout.split(b"\0")[:-1]]


def compiled_with_lines(build, files):
    """The sources compiled again as the build compiled them, with -g, which GCC guarantees
    leaves the code as it was: the inline listing of each function of the object files, from
    every command that compiles one of the files (a file may be compiled for several targets)."""
    database = os.path.join(build["binary_dir"], "compile_commands.json")
    with open(database) as f:
        commands = json.load(f)
    listings = []
    with tempfile.TemporaryDirectory() as folder:
        for n, entry in enumerate(c for c in commands if c["file"] in files):
            argv = command_words(entry["command"])
            if "-O0" in argv:
                continue
            out = os.path.join(folder, f"{n}.o")
            argv[argv.index("-o") + 1] = out
            run(argv + ["-g"], cwd=entry["directory"])
            listings.append(inline_listing(build["objdump"], out))
    if not listings:
        raise SystemExit(f"binaries: no command of {database} compiles {', '.join(files)}")
    return listings


def global_sizes(binary, names=("pes", "kocka", "misto_pro_psa", "misto_pro_kocku")):
    """The size of each of the run's global animals (and their rooms) that the program has."""
    wanted = {f"(anonymous namespace)::{n}" for n in names}
    return {s["name"].replace("(anonymous namespace)::", ""): s["size"] for s in binary.named(lambda n: n in wanted)}


def run_of(program, name):
    """The function of the run that a symbol belongs to, or None. A lambda's parts (its body,
    and the plain function that rtl::run is given) count as one."""
    name = name.replace("(anonymous namespace)::", "")
    for function in RUNS[program]:
        if name == function or (function.endswith("}") and name.startswith(function + "::")):
            return function
    return None


def run_calls(binary, program):
    """The calls of Zvuky and Tisk from Tisk and from the program's run, a lambda's parts and a
    function's split-off parts counted with it."""
    calls = {}
    found = binary.calls(lambda name: name == TISK or run_of(program, name) is not None)
    for name, counts in found.items():
        function = TISK if name == TISK else run_of(program, name)
        merged = calls.setdefault(function, dict(table={}, direct={}, devirtualized={}, excerpts=[]))
        for kind in ("table", "direct"):
            for what, n in counts[kind].items():
                merged[kind][what] = merged[kind].get(what, 0) + n
        merged["excerpts"] += counts["excerpts"]
    return calls


def program_facts(program, paths, tools):
    """What one program's two builds show: the tables, entry by entry, every call of Zvuky and
    Tisk from Tisk and the run with the instructions of each kind of call, and the objects'
    layout. A direct call of a function that sits in a table, where the unoptimized build calls
    through the table, is the optimizer's doing: it is filed as devirtualized."""
    facts = {}
    for build in ("optimized", "unoptimized"):
        binary = Binary(paths[build], tools)
        calls = run_calls(binary, program)
        entries = binary.table_entries()
        facts[build] = dict(tables={t: e["slots"] for t, e in entries.items()}, entries=entries, calls=calls)
        if build == "unoptimized":
            facts["layout"] = binary.layout()
    in_tables = {f for slots in facts["optimized"]["tables"].values() for f in slots}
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
