"""binaries.py: reads from a built program what decides its binding: the tables of late-bound
operations of the animal types, the objects' layout, and the calls of Zvuky and Tisk in the
machine code. Only binutils are used: nm, objdump, and objdump's reading of the debug
information. Nothing that changes from build to build (an address, a path) is kept.
"""

import re
import signal
import subprocess

TYPES = ("Zvire", "Pes", "Kocka")
LATE = ("fauna1", "xfauna1x")
TISK = "Zvire::Tisk() const"

# The functions of each program's run that call Tisk or Zvuky in the source.
RUNS = {
    "fauna1": ["main"],
    "xfauna1x": ["beh()"],
    "fauna": ["tri_zvirata()"],
    "fauna_b": ["tri_zvirata()", "main::{lambda()#1}"],
}


# The registers that address the stack frame.
FRAME = ("%rbp", "%rsp", "%ebp", "%esp")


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


def run(argv, stdin=subprocess.DEVNULL, text=True, env=None):
    """Runs a program and returns its standard output; a failure ends this script."""
    result = subprocess.run(
        argv,
        stdin=stdin,
        capture_output=True,
        text=text,
        env=env,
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


class Binary:
    def __init__(self, path, tools):
        self.path = path
        self.objdump = tools["objdump"]
        self.pointer = 4 if tools["platform"] == "i686-windows" else 8
        mangled = self._symbols(tools["nm"], [])
        demangled = self._symbols(tools["nm"], ["-C"])
        # Symbols by address; several names can share one (an alias, a section's own symbol).
        self.symbols = []
        for (address, size, kind, raw), (_, _, _, name) in zip(mangled, demangled):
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

    def tables(self):
        """For each animal type with a table of late-bound operations: the function in each
        slot, in slot order. The first two entries of a table, the offset to the whole object
        and the type's identity, are not operations."""
        tables = {}
        for typ in TYPES:
            found = self.named(lambda name: name == f"vtable for {typ}")
            if not found:
                continue
            start = found[0]["address"]
            data = self.read(start, self.end_of(found[0]))
            words = [int.from_bytes(data[i : i + self.pointer], "little") for i in range(0, len(data), self.pointer)]
            tables[typ] = [self.name_at(word) or "(no function)" for word in words[2:]]
        return tables

    def layout(self):
        """From the debug information: each animal type's size, and where its members sit."""
        dump = run([self.objdump, "--dwarf=info", self.path])
        layout, stack = {}, []
        for line in dump.splitlines():
            die = re.match(r"^ <(\d+)><[0-9a-f]+>: Abbrev Number: \d+ \((DW_TAG_\w+)\)", line)
            if die:
                depth = int(die.group(1))
                del stack[depth:]
                stack.append(dict(tag=die.group(2), attributes={}))
                continue
            attribute = re.match(r"^\s+<[0-9a-f]+>\s+(DW_AT_\w+)\s*: (.*)$", line)
            if attribute and stack:
                # A name kept in the string section reads "(indirect string, offset: 0x1f): jmeno",
                # or "(indexed string: 0x4): jmeno" in DWARF 5.
                value = re.sub(r"^\((?:indirect|indexed) [^)]*\): ", "", attribute.group(2))
                stack[-1]["attributes"][attribute.group(1)] = value.strip()
                self._note(stack, layout)
        return layout

    @staticmethod
    def _note(stack, layout):
        # Called after every attribute: a type is taken once its name and size are known, a
        # member once its name and place are.
        die = stack[-1]
        a = die["attributes"]
        if die["tag"] in ("DW_TAG_class_type", "DW_TAG_structure_type") and len(stack) == 2:
            if a.get("DW_AT_name") in TYPES and "DW_AT_byte_size" in a and "DW_AT_declaration" not in a:
                layout.setdefault(a["DW_AT_name"], dict(size=int(a["DW_AT_byte_size"]), members={}))
        elif die["tag"] == "DW_TAG_member" and len(stack) == 3 and "DW_AT_data_member_location" in a:
            owner = stack[-2]["attributes"]
            typ = layout.get(owner.get("DW_AT_name"))
            if typ is not None and stack[-2]["tag"] in ("DW_TAG_class_type", "DW_TAG_structure_type"):
                name = a.get("DW_AT_name")
                if name is not None:
                    typ["members"].setdefault(name, int(a["DW_AT_data_member_location"]))

    def calls(self, wanted):
        """The calls of Zvuky and Tisk in each function whose name passes the test (the parts
        that the optimizer split off counted with it), in the order of their addresses: how many
        go through the table (by slot), and which functions are called directly."""
        found = {}
        for symbol in self.named(lambda name: wanted(base_name(name))):
            if symbol["kind"] not in "TtWw":
                continue
            function = found.setdefault(base_name(symbol["name"]), dict(table={}, direct={}))
            for kind, what in self._calls_in(symbol["address"], self.end_of(symbol)):
                counts = function["table"] if kind == "table" else function["direct"]
                counts[what] = counts.get(what, 0) + 1
        return found

    def _calls_in(self, start, end):
        bounds = [f"--start-address={start:#x}", f"--stop-address={end:#x}"]
        listing = run([self.objdump, "-d", "--no-show-raw-insn", *bounds, self.path])
        instructions = []
        for line in listing.splitlines():
            m = re.match(r"^\s+[0-9a-f]+:\s+(?:(?:notrack|bnd|rex\.\w+)\s+)*(\S+)\s*(.*?)\s*$", line)
            if m:
                instructions.append((m.group(1), m.group(2)))
        for i, (mnemonic, operand) in enumerate(instructions):
            if not re.fullmatch(r"(call|jmp)[lq]?", mnemonic):
                continue
            direct = re.match(r"^([0-9a-f]+)\b", operand)
            if direct:
                target = int(direct.group(1), 16)
                if start <= target < end:
                    continue  # a jump within the function
                name = self.name_at(target) or ""
                if re.fullmatch(r"(Zvire|Pes|Kocka)::Zvuky\(\) const|Zvire::Tisk\(\) const", base_name(name)):
                    yield "direct", base_name(name)
                continue
            slot = self._slot(operand, instructions[:i])
            if slot is not None:
                yield "table", slot

    def _slot(self, operand, before):
        """The slot of the table that an indirect call takes its target from: a load from the
        table pointer plus the slot's offset, in the call itself or as the last write of the
        register that the call takes (the sanitizers put their checks in between). A load from
        the stack frame is a saved pointer, not a table."""
        memory = re.fullmatch(r"\*(-?0x[0-9a-f]+)?\((%\w+)\)", operand)
        if memory:
            return int(memory.group(1) or "0", 16) // self.pointer + 1
        register = re.fullmatch(r"\*%[re]?(\w+)", operand)
        if register:
            written = re.compile(r"(?:^|,)%[re]?" + register.group(1) + "$")
            for mnemonic, earlier in reversed(before):
                if written.search(earlier) and not mnemonic.startswith(("cmp", "test")):
                    load = re.fullmatch(r"(-?0x[0-9a-f]+)?\((%\w+)\),%\w+", earlier)
                    if mnemonic.startswith("mov") and load and load.group(2) not in FRAME:
                        return int(load.group(1) or "0", 16) // self.pointer + 1
                    return None
        return None
