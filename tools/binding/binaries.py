"""binaries.py: the reader of a built program. It reads what the file holds: its symbols, its
sections and their bytes (the tables of late-bound operations of the animal types, the texts in
constant data), its instructions, each shown with symbols in place of addresses, the debug
information's layout of the objects and its line table, the libraries that it imports, and the
tools' own names. Only binutils and gdb's reading of the line table are used: nm, objdump, and
objdump's reading of the debug information. It reads x86-64, 32-bit x86 and AArch64 code,
whichever the file holds, and checks it against the platform that the build names. What the
calls in the code are is worked out in calls.py; the source lines beside them in sources.py.
"""

import bisect
import functools
import hashlib
import math
import os
import pickle
import re
import shutil
import signal
import subprocess
import tempfile
import threading

import isa
from isa import Instruction, split_operands
from names import GLOBALS, PLATFORM, TISK, TYPES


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


# Where what the reading tools print is kept from one read to the next (the build folder's
# binding-cache, which page.py facts names), or None: the same tool over the same bytes prints
# the same, so after a learner's edit only what the edit changed is read again. A key is the
# command with the content of every file that it reads and of this reader itself.
CACHE = None
READERS = ("objdump", "nm", "readelf")


def digest(path, known={}):
    """The SHA-256 of a file's bytes, worked out once a process for each state of the file."""
    state = os.stat(path)
    key = (os.path.abspath(path), state.st_mtime_ns, state.st_size)
    if key not in known:
        with open(path, "rb") as f:
            known[key] = hashlib.file_digest(f, "sha256").hexdigest()
    return known[key]


def cached(key, make):
    """make()'s value, kept in CACHE under key with this reader's own code; made again where
    CACHE is off, or where nothing is kept under the key."""
    if CACHE is None or key is None:
        return make()
    name = hashlib.sha256(pickle.dumps((digest(__file__), key))).hexdigest()
    path = os.path.join(CACHE, name[:2], name)
    try:
        with open(path, "rb") as f:
            return pickle.load(f)
    except (OSError, EOFError, pickle.UnpicklingError):
        pass
    value = make()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=os.path.dirname(path), delete=False) as f:
        pickle.dump(value, f)
    os.replace(f.name, path)  # a read that is stopped halfway leaves no half of an entry
    return value


def files_read(argv):
    """The content of each file that a reading tool is given, and of the tool itself, or None
    where the command is not one to keep: another program, or a file of a temporary folder,
    whose entry no later read would find."""
    tool = argv[0] if os.path.isabs(argv[0]) else shutil.which(argv[0])
    if not tool or not any(os.path.basename(tool).endswith(name) for name in READERS):
        return None
    files = [a for a in argv[1:] if os.path.isfile(a)]
    if any(os.path.abspath(f).startswith(tempfile.gettempdir() + os.sep) for f in files):
        return None
    return [digest(tool)] + [digest(f) for f in files]


def run(argv, text=True, env=None, cwd=None):
    """Runs a program, its standard input at its end, and returns its standard output; a failure
    ends this script."""
    if CACHE is not None and env is None and cwd is None:
        read = files_read(argv)
        if read is not None:
            return cached(("run", list(map(str, argv)), read, text), lambda: run_now(argv, text, env, cwd))
    return run_now(argv, text, env, cwd)


def run_now(argv, text, env, cwd):
    # A function run in the child is not safe beside other threads (the child could deadlock
    # before it starts the program), so the compiles that run side by side go without it: they
    # are the compiler and objdump, which no inherited signal changes, not the programs.
    alone = threading.current_thread() is threading.main_thread()
    result = subprocess.run(
        argv,
        stdin=subprocess.DEVNULL,
        capture_output=True,
        text=text,
        env=env,
        cwd=cwd,
        restore_signals=True,
        preexec_fn=default_signals if alone else None,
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


# The unnamed namespace of the runs' functions and global animals, which the names table leaves off.
ANONYMOUS = "(anonymous namespace)::"


def unscoped(name):
    return name.replace(ANONYMOUS, "")


# A place in the source as objdump -l prints it: the file's whole path, which may hold spaces
# and any letter, then the line, and perhaps GCC's discriminator and, for a place that code was
# inlined by, the mangled name of the function there. The path is read by that shape, never up
# to the first space.
PLACE = re.compile(r"^(?:inlined by )?(/.*?):(\d+)(?: \(.*\))?$")


def place(line):
    """(path, line) of a line of objdump -l that names a place in the source, or None."""
    m = PLACE.match(line)
    return (m.group(1), int(m.group(2))) if m else None



def binary_at(path, tools):
    """The program at the path as Binary reads it, once a process for each state of the file:
    a build's facts ask for the same program several times (its calls, Tisk whole, the path from
    a store to a call)."""
    key = (os.path.abspath(path), digest(path), tools["platform"], tools["objdump"], tools["nm"])
    if key not in READ:
        READ[key] = Binary(path, tools)
    return READ[key]


READ = {}


class Binary:
    def __init__(self, path, tools):
        self.path = path
        self.objdump = tools["objdump"]
        # The platform's word and registers, once its architecture is the file's own.
        platform = PLATFORM[tools["platform"]]
        header = run([self.objdump, "-f", path])
        found = re.search(r"^architecture: ([^,\n]+)", header, re.M)
        if not found or found.group(1) != platform["architecture"]:
            raise SystemExit(f"binaries: {path} is built for {found and found.group(1)}, not for {tools['platform']}"
                             f" ({platform['architecture']})")
        self.pointer = platform["word"]
        # Where in a table an object's table pointer points: slot [0], after the offset to the
        # whole object and the type's identity.
        self.table_pointer_at = platform["table_pointer_at"]
        self.isa = isa.of(tools["platform"])
        self.symbols = cached(("symbols", digest(shutil.which(tools["nm"]) or tools["nm"]), path, digest(path)),
                              lambda: self._all_symbols(tools["nm"]))
        self.addresses = sorted({s["address"] for s in self.symbols})

    def _all_symbols(self, nm):
        mangled = self._symbols(nm, [])
        demangled = self._symbols(nm, ["-C"])
        # Symbols by address; several names can share one (an alias, a section's own symbol).
        # An absolute symbol (a PE file's version numbers, an import's ordinal) is a number, not
        # a place, and is left out.
        symbols = []
        for (address, size, kind, raw), (_, _, _, name) in zip(mangled, demangled):
            if kind not in "aA":
                symbols.append(dict(address=address, size=size, kind=kind, raw=raw, name=plain(name)))
        symbols.sort(key=lambda s: s["address"])
        return symbols

    def _symbols(self, nm, options):
        symbols = []
        for line in run([nm, "-p", "-S", "--defined-only", *options, self.path]).splitlines():
            m = re.match(r"^([0-9a-f]+) (?:([0-9a-f]+) )?(\S) (.*)$", line)
            if m:
                size = int(m.group(2), 16) if m.group(2) else None
                symbols.append((int(m.group(1), 16), size, m.group(3), m.group(4)))
        return symbols

    def named(self, predicate):
        """The symbols whose demangled name passes the test, the first of each address."""
        found = {}
        for s in self.symbols:
            if predicate(s["name"]):
                found.setdefault(s["address"], s)
        return list(found.values())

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
                slots=[self.name_at(word) or "(no function)" for word in words[self.table_pointer_at // self.pointer :]],
                pointer_at=self.table_pointer_at,
                copies=len(found),
            )
        return tables

    def layout(self):
        """From the debug information: each animal type's size, where its members sit, and each
        member's type and size as the source declares it."""
        tool = digest(shutil.which(self.objdump) or self.objdump)
        return cached(("layout", tool, self.path, digest(self.path)), self._layout)

    def _layout(self):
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
            bounds = [sub["attributes"] for sub in entry["children"]]
            counts = [int(b["DW_AT_count"]) if "DW_AT_count" in b else int(b["DW_AT_upper_bound"]) + 1
                      for b in bounds if "DW_AT_count" in b or "DW_AT_upper_bound" in b]
            return inner + "".join(f"[{n}]" for n in counts), None if each is None else each * math.prod(counts)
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
                name = (f"{s['DW_AT_name']}::" if "DW_AT_name" in s else ANONYMOUS) + name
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
            # A rip-relative operand: objdump names the address in its comment.
            rip = re.match(r"([0-9a-f]+) <(.*)>$", comment.strip()) if "(%rip)" in rest else None
            if branch:
                target = int(branch.group(1), 16)
                shown = f"<{plain(branch.group(2))}>"
            else:
                # An address that objdump names: the name alone ("adrp x0, <vtable for Pes>").
                shown = re.sub(r"\b[0-9a-f]+ <(.*)>$", lambda k: f"<{plain(k.group(1))}>", rest)
                if rip:
                    shown = re.sub(r"-?0x[0-9a-f]+\(%rip\)", f"<{plain(rip.group(2))}>(%rip)", rest)
                # An absolute address in x86 code: the symbol that it falls in.
                elif self.isa.name == "x86":
                    shown = re.sub(r"(\$?)0x([0-9a-f]{5,})\b", lambda k: k.group(1) + self.symbolic(int(k.group(2), 16), k.group(0)), rest)
            found.append(Instruction(address, mnemonic, split_operands(rest), f"{mnemonic} {shown}".strip(), target,
                                     rip and int(rip.group(1), 16)))
        return found

    def functions(self, wanted):
        """The code symbols whose function passes the test: a part that the optimizer split off
        counts with the function it came from."""
        return [
            s for s in self.named(lambda name: wanted(base_name(name))) if s["kind"] in "TtWw"
        ]

    @functools.cached_property
    def line_table(self):
        """The debug information's line table: the rows (address, file name, line), by address,
        and their addresses. objdump's decoded form names each file without its folder, and the
        name may hold spaces. A program without one stops the reader: its pages would tie no
        instruction to a line."""
        rows = []
        for line in run([self.objdump, "--dwarf=decodedline", self.path]).splitlines():
            m = re.match(r"^(.*?\S)\s+(\d+|-)\s+(0x[0-9a-f]+)\b", line)
            if m:
                rows.append((int(m.group(3), 16), m.group(1), None if m.group(2) == "-" else int(m.group(2))))
        if not rows:
            raise SystemExit(f"binaries: {self.path} has no line table: build it with debug information")
        rows.sort(key=lambda r: (r[0], r[2] is not None))
        return rows, [r[0] for r in rows]

    def line_at(self, address):
        """The row of the line table that an address falls under, or None before its first."""
        rows, addresses = self.line_table
        i = bisect.bisect_right(addresses, address) - 1
        return rows[i] if i >= 0 else None

    @functools.cached_property
    def read_only(self):
        """(start, end) of each section that holds constant data, as objdump -h lists them."""
        lines = run([self.objdump, "-h", self.path]).splitlines()
        found = []
        for line, flags in zip(lines, lines[1:]):
            m = re.match(r"^\s*\d+ (\S+)\s+([0-9a-f]+)\s+([0-9a-f]+)", line)
            if m and "READONLY" in flags and "DATA" in flags and "DEBUGGING" not in flags:
                found.append((int(m.group(3), 16), int(m.group(3), 16) + int(m.group(2), 16)))
        return found

    def text_at(self, address):
        """The zero-ended printable text that starts at the address in constant data, or None."""
        if not any(start <= address < end for start, end in self.read_only):
            return None
        # objdump lines its rows up from the first address asked for; read() counts from 16s.
        row = address - address % 16
        data = self.read(row, row + 80)[address - row :]
        end = data.find(b"\0")
        if end <= 0 or not all(32 <= b < 127 for b in data[:end]):
            return None
        return data[:end].decode()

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

# A mangled name that has lost its leading underscore: objdump -l on a PE file takes the DWARF's
# linkage name as a symbol, strips the underscore that the format prefixes, and then cannot
# demangle what is left ("ZNK5Zvire4TiskEv").
UNDERSCORE_LOST = re.compile(r"Z(?:N|L|St|\d)\w*")


@functools.cache
def demangled(name):
    """The name as a learner reads it, also where objdump left it mangled."""
    if not UNDERSCORE_LOST.fullmatch(name):
        return name
    found = run(["c++filt", "_" + name]).strip()
    return name if found == "_" + name else found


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
            function = plain(demangled(m.group(1) or m.group(2)))
            continue
        m = re.match(r"^\s+([0-9a-f]+):\s+(\S+)", line)
        if m and symbol is not None:
            found[symbol].append((int(m.group(1), 16), m.group(2), list(chain)))
            fresh = False
    return found


def global_sizes(binary):
    """The size of each of the run's global animals (and their rooms) that the program has."""
    wanted = {ANONYMOUS + n for n in GLOBALS}
    return {unscoped(s["name"]): s["size"] for s in binary.named(lambda n: n in wanted)}


def first_line(argv):
    return run(argv).splitlines()[0].strip()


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


def imports(build, program):
    """The shared libraries that each build of a program needs when it starts: ELF's NEEDED, a
    PE file's DLL names; none for a program linked statically."""
    found = {}
    for kind, path in build["programs"][program].items():
        text = run([build["objdump"], "-p", path])
        needed = re.findall(r"^\s+NEEDED\s+(\S+)$|^\s+DLL Name: (\S+)$", text, re.M)
        found[kind] = sorted({"".join(pair) for pair in needed})
    return found


def where_tisk_is(build):
    """Which file each tool names for the -O0 fauna1's Tisk: gdb's reading of the line table, and
    the file names that objdump -d -l prints above its instructions."""
    exe = build["programs"]["fauna1"]["unoptimized"]
    env = dict(os.environ, DEBUGINFOD_URLS="", LC_ALL="C")
    said = run(["gdb", "-nx", "-batch", "-ex", f"info line {TISK.partition('(')[0]}", exe], env=env)
    gdb = said.strip().splitlines()[-1]
    gdb = re.sub(r"0x[0-9a-f]+", "0x…", gdb.replace(build["source_dir"] + "/", ""))
    listing = run([build["objdump"], "-d", "-l", "-C", f"--disassemble={TISK}", exe])
    named = sorted({os.path.relpath(where[0], build["source_dir"]) for where in map(place, listing.splitlines()) if where})
    return dict(gdb=gdb, objdump_l=named)
