"""isa.py: the two instruction sets that the programs are built for, as binutils prints them: x86
(64-bit and 32-bit, in AT&T syntax) and AArch64. What an instruction reads and writes, which
register it names, whether it calls, jumps or loads: each set answers from its own syntax, and
the analysis of the calls (calls.py) asks both alike. A platform's row in tools/names.json names
its set (isa), and of() gives it.
"""

import dataclasses
import re

from names import PLATFORM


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
    """What both instruction sets answer alike, from what each says of its own syntax: the
    mnemonics that call, jump and jump without coming back (a tail call), the operand that an
    instruction writes (DESTINATION), the mnemonics that write none, and those that read the
    register that they write."""

    def is_call(self, mnemonic):
        return re.fullmatch(self.CALL, mnemonic) is not None

    def is_jump(self, mnemonic):
        return re.fullmatch(self.JUMP, mnemonic) is not None

    def is_tail(self, mnemonic):
        return re.fullmatch(self.TAIL, mnemonic) is not None

    def updates(self, ins):
        return ins.mnemonic.startswith(self.UPDATES)

    def written(self, ins):
        """The register that an instruction writes, where it writes one."""
        if not ins.operands or ins.mnemonic.startswith(self.WRITES_NONE):
            return None
        return self.register(ins.operands[self.DESTINATION])

    def destination(self, ins):
        return ins.operands[self.DESTINATION] if ins.operands else None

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
    CALL, JUMP, TAIL = r"call[lq]?", r"j.*", r"jmp[lq]?"
    DESTINATION = -1
    WRITES_NONE = ("cmp", "test", "push", "j", "call")
    UPDATES = ("add", "sub", "and", "or", "xor", "imul", "shl", "shr", "sar", "inc", "dec", "neg", "not", "adc", "sbb")

    def __init__(self, pointer, this):
        wide = "r" if pointer == 8 else "e"
        # The general registers as gdb names them, the program counter, the stack pointer and
        # where `this` arrives (the platform's, by names.json: %rdi, or %ecx by 32-bit
        # Windows' thiscall).
        self.general = [wide + r for r in ("ax", "bx", "cx", "dx", "si", "di", "bp", "sp")]
        self.general += [f"r{n}" for n in range(8, 16)] if pointer == 8 else []
        self.pc, self.stack, self.this = wide + "ip", wide + "sp", this.lstrip("%")

    def full(self, register):
        """gdb's name of the whole register that a part of it belongs to (%al, %eax: $rax)."""
        if register is None:
            return None
        name = register if register[1:].isdigit() else self.general[0][0] + register
        return name if name in self.general else None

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
    pc, stack = "pc", "sp"
    CALL, JUMP, TAIL = r"blr?", r"br?|cbn?z|tbn?z|b\..*", r"br?"
    DESTINATION = 0
    WRITES_NONE = ("st", "cmp", "tst", "b", "cb", "tb", "ret")
    UPDATES = ()

    def __init__(self, pointer, this):
        self.this = this

    @staticmethod
    def full(register):
        return None if register is None else register if register == "sp" else "x" + register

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


# Each instruction set by the name that a platform's row of tools/names.json gives it.
SETS = {isa.name: isa for isa in (X86, AArch64)}


def of(name):
    """The instruction set that a platform's row names, for its word and the register of this."""
    row = PLATFORM[name]
    if row["isa"] not in SETS:
        raise SystemExit(f"isa: the platform {name} of tools/names.json names the instruction set {row['isa']},"
                         f" which isa.py does not read (it reads {', '.join(SETS)})")
    return SETS[row["isa"]](row["word"], row["registers"]["this"])


@dataclasses.dataclass(eq=False)
class Instruction:
    address: int
    mnemonic: str
    operands: list
    text: str  # as shown: addresses replaced by the symbols they fall in
    target: int | None  # a direct branch's target
    refers: int | None  # the address that a rip-relative operand names

