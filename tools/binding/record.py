"""record.py: the runs of the programs: what a program prints; gdb's walkthrough of xfauna1x's
calls of Tisk; and a real run of one call of Zvuky, instruction by instruction, under a debugger: what
each instruction of Tisk read and wrote, in registers and in memory, up to the first instruction
of the Zvuky that it reached. gdb runs the native program; an ARM program runs under qemu-user's
debugger stub and a Windows program under wine's (winedbg), with gdb-multiarch attached: what a
platform's row in tools/names.json says that its programs run under picks the way. The run
is made the same on every machine and in every folder: the address space laid out without
randomization, an empty environment, the program copied to a path of fixed length, standard input
and output on /dev/null.
"""

import json
import os
import re
import shlex
import shutil
import subprocess
import tempfile

from binaries import run
from names import PLATFORM, TISK

WALKTHROUGH = [
    f"break {TISK.partition('(')[0]}",  # gdb's name of Tisk, which a signature would not find
    "run < /dev/null > /dev/null",
    "p *this",
    "info vtbl this",
    "set print object on",
    "p *this",
    "set print object off",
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
# What gdb prints about its own machinery rather than the program: left off the transcript.
GDB_NOISE = r"^\[(Thread debugging|Inferior \d+ \(process)|^Using host libthread_db"


def prints(exe):
    """The lines that a program prints with standard input at its end, without their line ends."""
    return run([exe], text=False).decode().splitlines()


def walkthrough(build):
    """gdb's own words for xfauna1x's three calls of Tisk, without what changes from run to run
    (addresses, the process number) or from folder to folder (the source folder), and the lines
    about gdb's own machinery, which are kept apart."""
    exe = build["programs"]["xfauna1x"]["unoptimized"]
    argv = ["gdb", "-nx", "-batch", "-iex", "set debuginfod enabled off"]
    for option in ("set width 0", "set height 0", "set style enabled off", "set confirm off"):
        argv += ["-ex", option]
    for command in WALKTHROUGH:
        argv += ["-ex", f"echo (gdb) {command}\\n", "-ex", command]
    env = dict(os.environ, DEBUGINFOD_URLS="", LC_ALL="C")
    text = run(argv + [exe], env=env)
    lines, trimmed = [], []
    for line in text.splitlines():
        line = line.replace(build["source_dir"] + "/", "")
        line = re.sub(r"0x[0-9a-f]+", "0x…", line).rstrip()
        if re.match(GDB_NOISE, line):
            trimmed.append(re.sub(r"(process|Inferior) \d+", r"\1 N", line))
            continue
        lines.append(line)
    return dict(lines=lines, trimmed=sorted(set(trimmed)))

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


def private_network():
    """The command that runs a command in a network namespace of its own, with only a loopback
    in it, or None where this machine cannot make one. As any user, the namespace comes with a
    user namespace of its own, mapped to root inside it (unshare -rn), which most kernels allow;
    as root, a network namespace alone. ip is in /usr/sbin, which a user's PATH often lacks."""
    ip = shutil.which("ip", path=os.pathsep.join([os.environ.get("PATH", ""), "/usr/sbin", "/sbin"]))
    if ip is None or shutil.which("unshare") is None:
        return None
    for argv in (["unshare", "--net", "--map-root-user"], ["unshare", "--net"]):
        probe = subprocess.run(argv + [ip, "link", "set", "lo", "up"], capture_output=True)
        if probe.returncode == 0:
            return argv + ["sh", "-c", f'{shlex.quote(ip)} link set lo up && exec "$@"', "sh"]
    return None


# Where private_network finds none, what the machine lacks and how to give it one.
NO_NAMESPACE = (
    "record: no network namespace of its own can be made here, and wine's debugger stub must listen in one, out of"
    " reach of the network and of other users. `unshare -rn true` shows why: where it fails as you, the kernel"
    " allows no unprivileged user namespace (as root: `sysctl -w kernel.unprivileged_userns_clone=1`, or"
    " `sysctl -w user.max_user_namespaces=10000`, or on Ubuntu 24.04"
    " `sysctl -w kernel.apparmor_restrict_unprivileged_userns=0`); or run scripts/binding-page.sh as root;"
    " `ip` (Debian: iproute2) and `unshare` (util-linux) are needed too"
)


def natively(row, folder, program, setup, env):
    """gdb starts the program itself, with the address space laid out without randomization and
    an empty environment."""
    setup = setup + ["set startup-with-shell off", "set disable-randomization on", "unset environment",
                     "set inferior-tty /dev/null", "set cwd /", "starti"]
    return [], setup, env, lambda: None


def under_qemu(row, folder, program, setup, env):
    """qemu-user runs the program with an empty environment, its own layout fixed by setarch -R,
    and waits for gdb on a socket in this run's folder."""
    stub = os.path.join(folder, "stub")
    qemu = subprocess.Popen(["setarch", "-R", row["emulator"], "-L", row["sysroot"], "-g", stub, program],
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env={})

    def end():
        qemu.kill()
        qemu.wait()
    return [], ["set sysroot " + row["sysroot"], f"target remote {stub}"] + setup, env, end


def under_wine(row, folder, program, setup, env):
    """winedbg starts the program stopped and serves gdb on the row's port; gdb starts it, in a
    network namespace of its own, and reaches it there."""
    wrap = private_network()
    if wrap is None:
        # Without the walk the explorer would show half of what it shows elsewhere.
        raise SystemExit(NO_NAMESPACE)
    # Wine copies its whole environment into the program's heap, and its sockets belong to its
    # server, which must start in the namespace too: a prefix of this run's own, at a path of
    # fixed length, and an environment of nothing else.
    env = dict(PATH="/usr/bin:/bin", HOME=folder, LC_ALL="C", WINEPREFIX=os.path.join(folder, "wine"),
               WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    name, port = os.path.basename(program), row["port"]
    start = f"shell cd {folder} && winedbg --gdb --no-start --port {port} {name} </dev/null >/dev/null 2>&1 &"

    def end():
        # The run's own wine server ends winedbg and the program with it, also where the
        # debugger was ended by the timeout and could not end them itself.
        subprocess.run(["wineserver", "-k"], env=env, stdin=subprocess.DEVNULL, capture_output=True)
    return wrap, ["set architecture " + row["architecture"], start, f"target remote 127.0.0.1:{port}"] + setup, env, end


# How a platform's run is recorded, by what its row of tools/names.json says that its programs
# run under: nothing (gdb runs the native program), qemu-user or wine.
RECORDERS = {"": natively, "qemu-user": under_qemu, "wine": under_wine}


def walk(binary, platform, symbol, stops, tables):
    """Runs the stepper inside gdb over the function of the symbol, up to the first of the
    addresses of stops that it reaches, and returns what it wrote; tables are the addresses of
    the animals' tables, read at the end. The program runs from a copy at a path of fixed length,
    so that nothing of this folder reaches its stack. No debugger stub listens where another
    user of the machine or the network could reach it: qemu-user's is a socket in this run's
    own folder, and wine's a port in a network namespace with nothing else in it."""
    exe, isa, row = binary.path, binary.isa, PLATFORM[platform]
    if row["runs_under"] not in RECORDERS:
        raise SystemExit(f"record: the platform {platform} of tools/names.json runs under {row['runs_under']},"
                         f" and record.py records runs only under {', '.join(r or 'nothing' for r in RECORDERS)}")
    slots = max((len(t["slots"]) for t in binary.table_entries().values()), default=0)
    needed = [row["debugger"], *row["records_with"]]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if missing:
        # A page written without the values that another machine records would not be the same.
        raise SystemExit(f"record: {', '.join(missing)} needed to record the run on {platform}"
                         f" (Debian: {', '.join(row['packages'] or needed)})")
    with tempfile.TemporaryDirectory(prefix="explorer-", dir="/tmp") as folder:
        program = os.path.join(folder, "program" + os.path.splitext(exe)[1])
        shutil.copy(exe, program)
        out = os.path.join(folder, "steps.json")
        setup = ["set confirm off", "set pagination off", "set width 0"]
        env = dict(os.environ, LC_ALL="C", DEBUGINFOD_URLS="")
        wrap, setup, env, end = RECORDERS[row["runs_under"]](row, folder, program, setup, env)
        arguments = dict(
            setup=setup,
            function=f"'{symbol['name']}'",
            length=binary.end_of(symbol) - symbol["address"],
            stops=stops,
            tables=tables,
            registers=isa.general,
            pc=isa.pc,
            sp=isa.stack,
            this=isa.this,
            pointer=binary.pointer,
            file_start=symbol["address"],
            slots=slots,
            out=out,
        )
        script = os.path.join(folder, "stepper.py")
        with open(script, "w") as f:
            f.write("ARGUMENTS = " + repr(json.dumps(arguments)) + "\n" + STEPPER)
        argv = wrap + [row["debugger"], "-nx", "-batch", "-iex", "set debuginfod enabled off", "-x", script, program]
        try:
            said = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300)
        finally:
            end()
        if not os.path.exists(out):
            raise SystemExit(f"record: the debugger recorded nothing of {exe}:\n{said.stdout}{said.stderr}")
        with open(out) as f:
            return json.load(f)
