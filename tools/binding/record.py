"""record.py: a real run of one call of Zvuky, instruction by instruction, under a debugger: what
each instruction of Tisk read and wrote, in registers and in memory, up to the first instruction
of the Zvuky that it reached. gdb runs the native program; an ARM program runs under qemu-user's
debugger stub, with gdb-multiarch attached. The run is made the same on every machine and in
every folder: the address space laid out without randomization, an empty environment, the
program copied to a path of fixed length, standard input and output on /dev/null.
"""

import json
import os
import shutil
import socket
import subprocess
import tempfile


# The general registers of each instruction set, as gdb names them, and the program counter.
REGISTERS = {
    "x86-64": ["rax", "rbx", "rcx", "rdx", "rsi", "rdi", "rbp", "rsp"] + [f"r{n}" for n in range(8, 16)],
    "aarch64-linux": [f"x{n}" for n in range(31)] + ["sp"],
}
PC = {"x86-64": "rip", "aarch64-linux": "pc"}

# Run inside gdb: steps from the first instruction of the function until the program counter
# has left it for a Zvuky, and writes what every register held before and after each step, and
# the words of memory that a step can touch (around the stack pointer, and the object), read
# before and after it; at the end, the words of every animal's table.
STEPPER = r"""
import gdb, json
arguments = json.loads(ARGUMENTS)
def reg(name):
    return int(gdb.parse_and_eval("$" + name)) & ((1 << 64) - 1)
def regs():
    return {name: reg(name) for name in arguments["registers"] + [arguments["pc"]]}
def words(address, count, size):
    memory = gdb.selected_inferior().read_memory(address, count * size).tobytes()
    return [int.from_bytes(memory[i:i + size], "little") for i in range(0, len(memory), size)]
import time
for command in arguments["setup"]:
    for attempt in range(100):
        try:
            gdb.execute(command, to_string=True)
            break
        except gdb.error:
            # qemu-user may not listen yet: only the connection is tried again.
            if not command.startswith("target remote") or attempt == 99:
                raise
            time.sleep(0.1)
start = int(gdb.parse_and_eval(arguments["function"]).address) & ((1 << 64) - 1)
bias = start - arguments["file_start"]  # where a position-independent program was loaded
gdb.execute(f"tbreak *{start:#x}", to_string=True)
gdb.execute("continue", to_string=True)
steps = []
size = arguments["pointer"]
def peek(state):
    # The words of memory that any instruction of the walk can touch: the frame below the stack
    # pointer and above it, and the object that the function was given.
    found = {}
    for base in (state[arguments["sp"]] - 0x80, this):
        try:
            for i, value in enumerate(words(base, 48, size)):
                found[base + i * size] = value
        except gdb.MemoryError:
            pass
    return found
state = regs()
this = state[arguments["this"]]
end = start + arguments["length"]
while len(steps) < 80:
    pc = state[arguments["pc"]]
    before, memory = state, peek(state)
    gdb.execute("stepi", to_string=True)
    state = regs()
    after = peek(before)
    steps.append(dict(pc=pc, before=before, after=state, memory=memory, memory_after=after))
    pc = state[arguments["pc"]]
    if not start <= pc < end:
        if pc - bias in arguments["stops"]:
            break
        gdb.execute("finish", to_string=True)  # a helper that is not the call: run it through
        state = regs()
        steps[-1]["after"] = state
        steps[-1]["over"] = True
steps.append(dict(pc=state[arguments["pc"]], before=state, after=state, memory={}, memory_after={}))
# A table is read only once the walk has found it: the words of every table of the animals.
tables = {}
for name, address in arguments["tables"].items():
    tables[name] = words(address + bias, 2 + arguments["slots"], size)
with open(arguments["out"], "w") as f:
    json.dump(dict(start=start, bias=bias, steps=[{k: ({str(a): v for a, v in s[k].items()} if k.startswith("memory") else s[k]) for k in s} for s in steps], tables=tables), f)
gdb.execute("kill", to_string=True)
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run_under_gdb(platform, exe, function, file_start, length, stops, tables, slots, pointer, gdb_program, sysroot):
    """Runs the stepper inside gdb and returns what it wrote. The program runs from a copy at a
    path of fixed length, so that nothing of this folder reaches its stack."""
    with tempfile.TemporaryDirectory(prefix="explorer-", dir="/tmp") as folder:
        program = os.path.join(folder, "program")
        shutil.copy(exe, program)
        out = os.path.join(folder, "steps.json")
        setup = ["set confirm off", "set pagination off", "set width 0"]
        qemu = None
        if platform == "aarch64-linux":
            port = free_port()
            # qemu-user runs the program with an empty environment, its own layout fixed by
            # setarch -R, and waits for gdb on the port.
            qemu = subprocess.Popen(
                ["setarch", "-R", "qemu-aarch64", "-L", sysroot, "-g", str(port), program],
                stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
                env={},
            )
            setup = ["set sysroot " + sysroot, f"target remote 127.0.0.1:{port}"] + setup
        else:
            setup += [
                "set startup-with-shell off",
                "set disable-randomization on",
                "unset environment",
                "set inferior-tty /dev/null",
                "set cwd /",
                "starti",
            ]
        arguments = dict(
            setup=setup,
            function=function,
            length=length,
            stops=stops,
            tables=tables,
            registers=REGISTERS[platform],
            pc=PC[platform],
            sp="rsp" if platform == "x86-64" else "sp",
            this="rdi" if platform == "x86-64" else "x0",
            pointer=pointer,
            file_start=file_start,
            slots=slots,
            out=out,
        )
        script = os.path.join(folder, "stepper.py")
        with open(script, "w") as f:
            f.write("ARGUMENTS = " + repr(json.dumps(arguments)) + "\n" + STEPPER)
        argv = [gdb_program, "-nx", "-batch", "-iex", "set debuginfod enabled off", "-x", script, program]
        env = dict(os.environ, LC_ALL="C", DEBUGINFOD_URLS="")
        try:
            said = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True)
        finally:
            if qemu is not None:
                qemu.kill()
                qemu.wait()
        if not os.path.exists(out):
            raise SystemExit(f"record: the debugger recorded nothing of {exe}:\n{said.stdout}{said.stderr}")
        with open(out) as f:
            return json.load(f)
