#!/usr/bin/env python3
"""e2e.py: runs one built program as a whole process over every case of standard input crossed
with every case of standard output, and checks what a user would see: the stdout bytes, what
had reached stdout before any input was given, the stderr lines and the exit status; what a
file that it shares holds for the next reader; and, where it waits, that the wait costs no
processor (the system calls that strace counts, or under wine its CPU time).

The expected result of every cell follows from the rules of its input case and its output
case (rules.py); nothing is written out cell by cell. This file only runs the processes and
compares. The same table runs against a Windows or an ARM build when --emulator names the
command that runs it.
"""

import argparse
import concurrent.futures
import dataclasses
import errno
import fcntl
import os
import pty
import pwd
import re
import resource
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty

from rules import (BIG, INPUTS, OUTPUTS, PLATFORMS, PROGRAMS, Expect, crossed, emulation, expect,
                   expect_failed_allocation, matrix, named)

# Python ignores SIGPIPE and SIGXFSZ in the runner, and a child inherits what is ignored and
# what is blocked. Each program starts as a shell starts it, every signal at its default and
# none blocked, so that what a signal does to it is the program's own doing. (glibc keeps two
# signals of its threads to itself; a program cannot touch those either.)
ALL_SIGNALS = signal.valid_signals() - {signal.SIGKILL, signal.SIGSTOP}

WHOLE_TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "whole_tree.py")


# Every command of the table starts in a process group of its own, with the table's mark in its
# environment. A process that it starts may outlive it (a tracer's tracee, the program that a
# launcher starts, any Windows program, which wine starts as an orphan), but not its group: a
# cell that hangs is ended with its whole group, a table that is stopped ends every group that
# still runs, and at its end the table looks for processes of its own that remain.
MARK = "FAUNA_E2E_TABLE"
groups_lock = threading.RLock()  # a signal handler of the main thread may take it inside a spawn
running = set()  # the leaders not yet waited for: their group numbers cannot have been reused
groups = set()  # every group that the table started
stopping = False


class Stopped(Exception):
    """The table was stopped by a signal; nothing more is started."""


def spawn(argv, env, file_actions):
    """Starts the command in a process group of its own."""
    with groups_lock:
        if stopping:
            raise Stopped()
        pid = os.posix_spawnp(argv[0], argv, env, file_actions=file_actions, setsigdef=ALL_SIGNALS, setsigmask=(),
                              setpgroup=0)
        running.add(pid)
        groups.add(pid)
    return pid


def waited(pid):
    """The leader has been waited for: its group may end with it, and its number be reused."""
    with groups_lock:
        running.discard(pid)


def end_group(pid):
    """Kills the command and every process of its group."""
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def stop(signum, frame):
    """Ends every group that still runs, and the table."""
    global stopping
    with groups_lock:
        stopping = True
        for pid in running:
            end_group(pid)
    raise Stopped()


def left_behind():
    """The processes of the table's groups that still run, by pid and command line. Each carries
    the table's mark, so that a group number used again by someone else's process is never
    taken for ours. They are killed here, so that the table leaves nothing running whatever its
    verdict."""
    mark = f"{MARK}={os.environ[MARK]}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                if int(f.read().rpartition(")")[2].split()[2]) not in groups:
                    continue
            with open(f"/proc/{entry}/environ", "rb") as f:
                if mark not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue  # it has ended meanwhile, or it is not ours to read
        found.append((int(entry), command))
    for pid, _ in found:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    return found


def tree(pid):
    """The process and every process below it that still runs."""
    pids = [pid]
    for parent in pids:
        try:
            for task in os.listdir(f"/proc/{parent}/task"):
                with open(f"/proc/{parent}/task/{task}/children") as f:
                    pids += [int(child) for child in f.read().split()]
        except OSError:
            pass
    return pids


def cpu_of(pids):
    """The CPU, in seconds, that these processes and the children that they waited for used."""
    ticks = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rpartition(")")[2].split()
        except OSError:
            continue
        ticks += sum(int(field) for field in fields[11:15])  # utime, stime, cutime, cstime
    return ticks / os.sysconf("SC_CLK_TCK")


def asleep_in_read(pids, pipe):
    """Whether every thread of these processes sleeps, and one of them in a read of this pipe
    (whichever descriptor of its own the pipe is): True; False where one of them runs; None
    where all sleep, but none in a read of the pipe."""
    inode = f"pipe:[{os.fstat(pipe).st_ino}]"
    reading = False
    for pid in pids:
        try:
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/stat") as f:
                    if f.read().rpartition(")")[2].split()[0] != "S":
                        return False
                with open(f"/proc/{pid}/task/{task}/wchan") as f:
                    in_pipe = f.read().endswith("pipe_read")
                if in_pipe and not reading:
                    with open(f"/proc/{pid}/task/{task}/syscall") as f:
                        fd = int(f.read().split()[1], 16)
                    reading = os.readlink(f"/proc/{pid}/fd/{fd}") == inode
        except (OSError, IndexError, ValueError):
            continue  # a thread or a process that has just ended
    return True if reading else None


@dataclasses.dataclass
class Seen:
    status: int | None = None
    stdout: bytes = b""
    stderr: bytes = b""
    before_input: bytes | None = None
    problems: list = dataclasses.field(default_factory=list)
    cpu: float = 0.0  # seconds of CPU that the program used, user and system, as wait4 gives them
    elapsed: float = 0.0  # seconds from its start to its end
    calls: int | None = None  # the system calls that it made, where they were counted
    longest_pause: float = 0.0  # seconds, the longest that one nanosleep was asked for, where counted
    left: bytes | None = None  # what a shared input held for the next reader


class Cell:
    """One run of the program, with its standard streams set up as the cell says."""

    def __init__(self, command, inp, out, exp, timing, workdir, env=None, start=None):
        self.inp, self.out, self.exp, self.timing = inp, out, exp, timing
        self.start = start  # the CPU that the program is allowed to start and end, where it is judged so
        self.command = command.for_cell(inp, out)
        self.workdir, self.env = workdir, env
        self.seen = Seen()
        self.ours = []  # descriptors of ours to close at the end
        self.filler = 0  # bytes of ours that fill a full pipe ahead of the program's
        self.held = False  # the full pipe is not read yet
        self.flow = None  # our own descriptor of a stopped terminal, to start it again

    def keep(self, fd):
        self.ours.append(fd)
        return fd

    def stdin(self):
        inp = self.inp
        if inp.kind == "file":
            path = big_file(self.workdir, inp.size) if inp.size else self.file("stdin", inp.data)
            return self.keep(os.open(path, os.O_RDONLY)), None
        if inp.kind == "pipe":
            r, w = os.pipe()
            self.keep(r)
            os.set_blocking(r, not inp.non_blocking)
            if inp.close:
                os.close(w)
                return r, None
            return r, self.keep(w)
        if inp.kind == "block_device":
            return self.keep(os.open(block_device(self.workdir, inp.data), os.O_RDONLY)), None
        if inp.kind == "directory":
            return self.keep(os.open(self.workdir, os.O_RDONLY | os.O_DIRECTORY)), None
        return self.missing(os.O_RDONLY), None

    def stdout(self):
        kind = self.out.kind
        if kind == "file":
            self.out_path = os.path.join(self.workdir, f"stdout-{id(self)}")
            return self.keep(os.open(self.out_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)), None
        if kind in ("pipe", "broken_pipe", "no_wait_pipe"):
            r, w = os.pipe()
            self.keep(w)
            if kind == "broken_pipe":
                os.close(r)
                return w, None
            return w, self.keep(r)
        if kind == "full_pipe":
            r, w = os.pipe()
            os.set_blocking(w, False)
            try:
                while True:
                    self.filler += os.write(w, b"f" * 65536)
            except BlockingIOError:
                pass
            self.held = True
            return self.keep(w), self.keep(r)
        if kind in ("terminal", "stopped_terminal"):
            master, slave = pty.openpty()
            tty.setraw(slave)
            if kind == "stopped_terminal":
                os.set_blocking(slave, False)
                termios.tcflow(slave, termios.TCOOFF)
                self.flow = self.keep(os.dup(slave))
            return self.keep(slave), self.keep(master)
        if kind in ("null", "full"):
            return self.keep(os.open(f"/dev/{kind}", os.O_WRONLY)), None
        return self.missing(os.O_WRONLY), None

    def missing(self, mode):
        """A stream that the program does not have: closed, or, where a launcher takes the
        handle away, anything harmless in its place for the emulator itself."""
        if self.command.launcher:
            return self.keep(os.open(os.devnull, mode))
        return None

    def file(self, name, data):
        path = os.path.join(self.workdir, f"{name}-{id(self)}")
        with open(path, "wb") as f:
            f.write(data)
        return path

    def run(self):
        try:
            self._run()
        finally:
            for fd in self.ours:
                try:
                    os.close(fd)
                except OSError:
                    pass
        return self.seen

    def _run(self):
        seen, t = self.seen, self.timing
        child_in, feed = self.stdin()
        child_out, self.reader = self.stdout()
        err_r, err_w = os.pipe()
        self.keep(err_r)
        self.keep(err_w)
        argv = self.command.argv
        stdin_at = 0
        calls = None
        if self.exp.idle and t.counts_calls:
            # strace follows every process of the tree, so that the emulator's calls, and those
            # that faulty_output answers, are counted too.
            calls = os.path.join(self.workdir, f"calls-{id(self)}")
            # -C: the calls themselves too, for the pauses that they ask for.
            argv = ["strace", "-f", "-C", "-qq", "-o", calls, "--"] + argv
        elif self.exp.idle and self.command.prefix:
            # Under the emulator the program may run as a process that its starter does not
            # wait for: its CPU time is counted in only if the whole tree is waited for. Python
            # will not start on every standard input, so the program's comes to it as fd 3.
            argv = [sys.executable, WHOLE_TREE] + argv
            stdin_at = 3
        actions = []
        for fd, target in ((child_in, stdin_at), (child_out, 1), (err_w, 2)):
            if fd is None:
                actions.append((os.POSIX_SPAWN_CLOSE, target))
            else:
                actions.append((os.POSIX_SPAWN_DUP2, fd, target))
        env = dict(os.environ, **(self.env or {}))
        if calls and "ASAN_OPTIONS" in env:
            # LeakSanitizer stops the process's threads with ptrace, which a traced process
            # cannot; the leaks are checked in every cell that is not counted.
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        self.started = time.monotonic()
        pid = spawn(argv, env, actions)
        # The child has its own copies now; ours would keep the pipes and the terminal open. A
        # shared file stays ours, to be read on from where the program left it.
        for fd in (child_in, child_out, err_w):
            if fd is not None and fd not in (feed, self.reader) and not (fd == child_in and self.inp.shared):
                os.close(fd)
                self.ours.remove(fd)
        self.err = err_r
        self.pid = pid

        deadline = time.monotonic() + t.timeout
        if self.inp.steps:
            # Text that should be there is waited for as long as the cell may take, since it ends
            # the wait when it comes: a loaded machine may take its time to start the program.
            # Text that should not be there yet is looked for once the program sleeps in its
            # read: by then it has shown all that it shows before its input. (After a fixed
            # pause, a loaded machine may not even have started it.)
            want = self.exp.before_input
            if want:
                self.pump(time.monotonic() + t.timeout / 3, want=want)
            elif want is None:
                self.pump(time.monotonic() + t.settle)  # nothing is judged before the input
            else:
                self.pump_until_reading(feed, time.monotonic() + t.timeout / 3)
            seen.before_input = self.screen()
            for i, step in enumerate(self.inp.steps):
                if i >= self.exp.ends_after:
                    break
                if self.exited():
                    seen.problems.append(f"ended before input step {i + 1} of {len(self.inp.steps)}")
                    break
                try:
                    os.write(feed, step)
                except OSError as e:
                    seen.problems.append(f"could not give input step {i + 1}: {e}")
                if self.inp.hang_up and i + 1 == len(self.inp.steps):
                    os.close(feed)
                    self.ours.remove(feed)
                    feed = None
                self.pump(time.monotonic() + (t.settle if i + 1 < self.exp.ends_after else 0))
        self.release()
        spun = False
        while not self.exited() and time.monotonic() < deadline and not spun:
            self.pump(min(deadline, time.monotonic() + 0.05))
            spun = self.spins()
        if not self.exited():
            if not spun:
                seen.problems.append("still waiting for input when it should have ended")
            end_group(pid)
            os.waitpid(pid, 0)
            waited(pid)
        if feed is not None:
            os.close(feed)
            self.ours.remove(feed)
        self.held = False
        self.pump(0, drain=True)
        seen.stdout = self.screen()
        if self.inp.shared:
            seen.left = b""
            while chunk := os.read(child_in, 65536):
                seen.left += chunk
        if calls:
            seen.calls = counted_calls(calls)
            seen.longest_pause = longest_pause(calls)

    def release(self):
        """Once the program has had its input, and a moment more to meet a full pipe or a stopped
        terminal, the pipe is read and the terminal started again, as with Ctrl+Q."""
        if not self.held and self.flow is None:
            return
        if self.out.poll_fails:
            return  # the program cannot wait for the pipe: it must end while it is full
        self.pump(time.monotonic() + self.timing.settle)
        self.held = False
        if self.flow is not None:
            termios.tcflow(self.flow, termios.TCOON)
            os.close(self.flow)
            self.ours.remove(self.flow)
            self.flow = None

    def exited(self):
        if self.seen.status is None:
            pid, status, usage = os.wait4(self.pid, os.WNOHANG)
            if pid:
                waited(pid)
                self.seen.status = os.waitstatus_to_exitcode(status)
                self.seen.cpu = usage.ru_utime + usage.ru_stime
                self.seen.elapsed = time.monotonic() - self.started
        return self.seen.status is not None

    def spins(self):
        """Whether a run that should wait without using the processor, and whose calls are not
        counted, has used so much of it already that it cannot be waiting: more than what it is
        allowed at its end (compare) even if that end came now, and one more start, for a tree
        that uses its CPU early. A spin is then ended at once, not after the cell's timeout."""
        if not (self.exp.idle and self.start is not None) or self.timing.counts_calls:
            return False
        now = time.monotonic()
        if now < getattr(self, "looked", self.started) + 0.5:
            return False
        self.looked = now
        cpu, elapsed = cpu_of(tree(self.pid)), now - self.started
        if cpu <= self.start + max(self.start, elapsed * self.timing.waiting_share):
            return False
        self.seen.problems.append(f"used {cpu:.3f} s of CPU in the first {elapsed:.3f} s while it should have "
                                  f"waited: it spun, and was ended")
        return True

    def pump_until_reading(self, pipe, deadline):
        """Reads stdout and stderr until the program sleeps in its read of the pipe, and
        everything that it runs in has slept, using no CPU, over two looks (under an emulator its
        process may sleep in a read of its own while it starts); or until it ends, or the
        deadline comes. On a non-blocking pipe or before a stopped terminal the program waits in
        a poll or a pause, or in its write; started by a launcher under wine, it reads through
        wine's server: there it is enough that all of it sleeps."""
        before, quiet = None, 0
        while time.monotonic() < deadline and not self.exited():
            self.pump(time.monotonic() + 0.05)
            pids = tree(self.pid)
            cpu = cpu_of(pids)
            asleep = asleep_in_read(pids, pipe)
            waits_elsewhere = self.inp.non_blocking or self.out.kind == "stopped_terminal" or bool(self.command.flags)
            quiet = quiet + 1 if (asleep or asleep is None and waits_elsewhere) and cpu == before else 0
            if quiet == 2:
                break
            before = cpu
        self.pump(time.monotonic() + 0.05)

    def screen(self):
        if self.out.kind == "file":
            with open(self.out_path, "rb") as f:
                return f.read()
        return self.seen.stdout[self.filler :]

    def pump(self, deadline, want=None, drain=False):
        """Reads stdout and stderr as they come until the deadline, or sooner once stdout shows
        `want` (looked at every 50 ms, since a file shows it without a descriptor to wait on);
        while draining, until both are at their end after the child has gone."""
        fds = [fd for fd in (None if self.held else self.reader, self.err) if fd is not None]
        codes = self.timing.console_codes and self.out.kind in ("terminal", "stopped_terminal")
        while fds:
            if want and (CONTROL.sub(b"", self.screen()) if codes else self.screen()).startswith(want):
                return
            left = deadline - time.monotonic()
            if not drain and left <= 0:
                return
            ready, _, _ = select.select(fds, [], [], 0.2 if drain else min(left, 0.05) if want else left)
            if not ready and drain:
                return
            for fd in ready:
                try:
                    chunk = os.read(fd, 65536)
                except OSError as e:
                    if e.errno != errno.EIO:  # EIO: a terminal whose other side has gone
                        raise
                    chunk = b""
                if not chunk:
                    fds.remove(fd)
                elif fd == self.err:
                    self.seen.stderr += chunk
                else:
                    self.seen.stdout += chunk
        if not drain and not want:
            time.sleep(max(0.0, deadline - time.monotonic()))


def counted_calls(path):
    """The system calls that strace -c counted, from the total line of its summary; None where
    there is none, as after a strace that was killed with a cell that hung."""
    with open(path) as f:
        total = [line.split() for line in f if line.rstrip().endswith(" total")]
    return int(total[-1][3]) if total else None


# A pause of a nanosleep as strace shows it: the time that it asks for, relative.
NANOSLEEP = re.compile(r"\b(?:clock_)?nanosleep\((?:CLOCK_\w+, 0, )?\{tv_sec=(\d+), tv_nsec=(\d+)\}")


def longest_pause(path):
    """The longest pause, in seconds, that one nanosleep in strace's record of the calls asked
    for, or 0."""
    with open(path) as f:
        return max((int(m[1]) + int(m[2]) * 1e-9 for m in map(NANOSLEEP.search, f) if m), default=0.0)


class NotTried(Exception):
    """A cell that this machine cannot set up; it counts as neither passed nor failed."""


BLOCK_DEVICES = {}  # the loop device over each workdir's file of sectors, or why none could be made
BLOCK_DEVICES_LOCK = threading.Lock()


def block_device(workdir, data):
    """A loop device over a file that holds `data`, made once for the run: the kernel's block
    device driver reads it, as it reads a disk. Making one needs root and the loop driver."""
    with BLOCK_DEVICES_LOCK:
        if workdir not in BLOCK_DEVICES:
            path = os.path.join(workdir, "sectors")
            with open(path, "wb") as f:
                f.write(data)
            if os.geteuid() != 0 or not shutil.which("losetup"):
                BLOCK_DEVICES[workdir] = NotTried("a loop device needs root and losetup")
            else:
                made = subprocess.run(["losetup", "--find", "--show", "--read-only", path], capture_output=True,
                                      text=True)
                device = made.stdout.strip()
                BLOCK_DEVICES[workdir] = device if made.returncode == 0 and device else NotTried(
                    f"no loop device could be made: {made.stderr.strip()}")
        device = BLOCK_DEVICES[workdir]
    if isinstance(device, NotTried):
        raise device
    return device


def detach_block_devices():
    for device in BLOCK_DEVICES.values():
        if not isinstance(device, NotTried):
            subprocess.run(["losetup", "--detach", device])


def big_file(workdir, size):
    path = os.path.join(workdir, f"big-{size}")
    if not os.path.exists(path):
        with open(path + ".part", "wb") as f:
            block = b"x" * (1 << 20)
            for _ in range(size >> 20):
                f.write(block)
        os.replace(path + ".part", path)
    return path


@dataclasses.dataclass(frozen=True)
class Command:
    """How to start the program: through the emulator, if any, and the launcher, if a stream
    is to be missing and missing streams need one."""

    prefix: list
    exe: str
    args: tuple = ()
    launcher: str = ""
    flags: tuple = ()
    around: tuple = ()  # the Linux tool that the program (and its emulator) is started through
    faulty_output: str = ""  # where that tool is, when it is faulty_output
    refuse: str = ""  # where tests/support/refuse is, when that is the tool

    def for_cell(self, inp, out):
        """The command for the cell's streams: a missing stream, or a message-mode pipe, comes
        from the launcher where there is one; a size limit, from prlimit."""
        around = out.around
        if inp.around:
            # One faulty_output makes the faults of both streams: a process has room for one
            # filter whose calls another process answers.
            if "faulty_output" not in around:
                around += ("faulty_output",)
            at = around.index("faulty_output") + 1
            around = around[:at] + inp.around + around[at:]
        tools = {"faulty_output": self.faulty_output, "refuse": self.refuse}
        around = tuple(tools.get(word, word) for word in around)
        command = dataclasses.replace(self, around=around)
        if not self.launcher:
            return command
        wanted = {
            "--no-stdin": inp.kind == "closed",
            "--no-stdout": out.kind == "closed",
            "--message-stdin": inp.message,
            "--empty-message": inp.empty_message,
            "--disconnect-stdin": inp.message and inp.hang_up,
            "--no-wait-stdin": inp.no_wait,
            "--no-wait-stdout": out.kind == "no_wait_pipe",
            "--shared-stdout-stderr": out.also_stderr,
        }
        return dataclasses.replace(command, flags=tuple(flag for flag, on in wanted.items() if on))

    @property
    def argv(self):
        around = list(self.around)
        if self.flags:
            # Started from inside the emulator, the program is named by a Windows path.
            exe = "Z:" + self.exe.replace("/", "\\")
            return around + self.prefix + [self.launcher, *self.flags, exe, *self.args]
        return around + self.prefix + [self.exe, *self.args]


def cells_at_once(emulator, program):
    """Four cells at once; under wine one for each core, and at least four, as far as the open
    files of its server allow: its soft limit is raised to the hard one (cmake/wine.in), which
    the four tables share. Where that cuts the cells, one line says so, and how to raise it."""
    if not emulator.get("cell_per_core"):
        return 4
    cores = max(4, len(os.sched_getaffinity(0)))
    files = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    if files == resource.RLIM_INFINITY:
        return cores
    server = emulator["server_files"]
    fit = max(1, (files - server["own"]) // (server["cell"] * len(PROGRAMS)))
    if fit < cores:
        need = server["own"] + server["cell"] * len(PROGRAMS) * cores
        line = (f"e2e: {fit} cells at once for each program, not {cores}: wine's server may open {files} files, the "
                f"hard limit; as root, `echo '{pwd.getpwuid(os.getuid()).pw_name} hard nofile {need}' >> "
                f"/etc/security/limits.conf`, then a new login, gives a cell for each core")
        print(line, flush=True)
        # The four tables share the server: the first says it where the run is watched.
        watcher = watch(os.environ.get("FAUNA_PROGRESS")) if program == next(iter(PROGRAMS)) else None
        if watcher:
            watcher.write(line + "\n")
    return min(fit, cores)


class Timing:
    """settle: how long a program is given to show what it should not (the wait before a test
    decides that nothing more comes). timeout: how long a cell may take before it counts as hung;
    only a failing cell waits that long, so it is generous, for a machine that runs many suites at
    once."""

    def __init__(self, emulator):
        scale = emulator["slower"]
        self.counts_calls = emulator["wait_calls"] is not None  # a wait is judged by its calls
        self.settle = 0.3 * scale
        self.timeout = 30.0 * scale
        self.waiting_share = emulator.get("waiting_share")
        self.console_codes = emulator["console_codes"]


class Progress:
    """A line at every EVERY cells done, at the last, and after QUIET seconds without one, so
    that a long run (the Windows build's takes minutes) shows how far it is and that it is alive.
    ctest shows a test's output only once the test has ended: a caller who wants to watch names
    a file (a terminal, a pipe) in FAUNA_PROGRESS, and the lines go there as well."""

    EVERY = 20
    QUIET = 20

    def __init__(self, program, total):
        self.program, self.total, self.count = program, total, 0
        self.started = self.said = time.monotonic()
        self.lock = threading.Lock()
        self.watcher = watch(os.environ.get("FAUNA_PROGRESS"))
        self.ended = threading.Event()
        threading.Thread(target=self.tick, daemon=True).start()

    def done(self):
        with self.lock:
            self.count += 1
            if self.count % self.EVERY == 0 or self.count == self.total:
                self.say()

    def tick(self):
        while not self.ended.wait(1):
            with self.lock:
                if time.monotonic() - self.said >= self.QUIET:
                    self.say()

    def say(self):
        self.said = time.monotonic()
        line = f"e2e {self.program}: {self.count} of {self.total} cells done, {self.said - self.started:.0f} s"
        print(line, flush=True)
        if self.watcher:
            self.watcher.write(line + "\n")

    def end(self):
        self.ended.set()


def watch(path):
    """The file that FAUNA_PROGRESS names, open for its lines, or None. A pipe is opened without
    waiting for its reader: one that has gone costs the lines, never the run."""
    if not path:
        return None
    try:
        fd = os.open(path, os.O_WRONLY | os.O_APPEND | os.O_NONBLOCK)
    except OSError:
        return None
    os.set_blocking(fd, True)
    return open(fd, "a", buffering=1)


# Terminal control sequences that an emulated console adds around the text.
CONTROL = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07|\x1b[()][A-Z0-9]|\x1b[=>]")


def stderr_lines(seen):
    """The lines that the program wrote to stderr, whichever line end the platform gives them."""
    return seen.stderr.decode(errors="replace").replace("\r\n", "\n").splitlines()


def start_cost(command, timing, workdir, emulator):
    """What the program is allowed to start and end, in the measure by which its waits are
    judged. The system calls: the most of three runs that do not wait, through faulty_output,
    which answers some of them with calls of its own. The CPU: the most of three runs, twice
    over, for a build that starts slowly (one with the sanitizers, say), and for the cells that
    start a launcher too, and never less than the floor of the platform.
    It is measured once for each table, that is for each program, at its start, and holds for
    the cells that come later whatever the load by then: it is CPU time, not time on the clock.
    A busy machine makes a start wait longer for a core and for wine's server, but the work of
    the program and of wine in its process stays the same, and the server's share is counted in
    the server's process, never the cell's."""
    quiet = Expect(0, None, [], None, 0, idle=timing.counts_calls)
    empty = named(INPUTS, "empty")
    if timing.counts_calls:
        empty = dataclasses.replace(empty, around=("--interrupts-reads", "0"))
    runs = [Cell(command, empty, named(OUTPUTS, "file"), quiet, timing, workdir).run() for _ in range(3)]
    if timing.counts_calls:
        return max(seen.calls for seen in runs)
    return max(emulator["start_cpu"], 2 * max(seen.cpu for seen in runs))


# The longest pause of the run-time layer between two calls to a device that keeps answering
# "not yet" or "interrupted", in seconds.
LONGEST_PAUSE = 0.1


def compare(exp, seen, out, emulator, start=0.0):
    problems = list(seen.problems)
    if seen.status != exp.status:
        problems.append(f"exit status {seen.status}, expected {exp.status}")
    # A program that waits makes what it takes to start and end, and a few calls for the wait;
    # one that spins makes thousands. Where the calls are not counted, it may use the CPU that
    # it takes to start and end, or its share of the time it took, whichever is more; one that
    # spins while it waits uses most of that time.
    if exp.idle and seen.longest_pause > LONGEST_PAUSE:
        problems.append(f"asked for a pause of {seen.longest_pause:.3f} s in one nanosleep, where the longest is "
                        f"{LONGEST_PAUSE} s: it would go on late after the device")
    # Under wine a cell on a terminal starts wine's console too, a third Windows program beside
    # the launcher and the program, which the start was measured without: half a start more.
    # (Such a cell with a no-wait pipe used 0.25 to 0.35 s where the start allowed 0.3 s; one
    # that spins there uses far more, and is ended while it waits.)
    if emulator["console_codes"] and out.kind in ("terminal", "stopped_terminal"):
        start *= 1.5
    if exp.idle and seen.calls is not None and seen.calls > start + emulator["wait_calls"]:
        problems.append(f"made {seen.calls} system calls in the {seen.elapsed:.3f} s it took, {start} to start and "
                        f"end: it spun while it waited")
    elif exp.idle and emulator["wait_calls"] is None and seen.cpu > max(start, seen.elapsed * emulator["waiting_share"]):
        problems.append(f"used {seen.cpu:.3f} s of CPU in the {seen.elapsed:.3f} s it took: it spun while it waited")
    if exp.left is not None and seen.left != exp.left:
        problems.append(f"left {len(seen.left)} bytes for the next reader, from {seen.left[:12]!r}; expected "
                        f"{len(exp.left)}, from {exp.left[:12]!r}")

    def shown(data):
        if emulator["console_codes"] and out.kind in ("terminal", "stopped_terminal"):
            return CONTROL.sub(b"", data)
        return data

    if exp.stdout is not None and shown(seen.stdout) != exp.stdout:
        problems.append(f"stdout {seen.stdout!r}, expected {exp.stdout!r}")
    if exp.before_input is not None and seen.before_input is not None and shown(seen.before_input) != exp.before_input:
        problems.append(f"before any input stdout showed {seen.before_input!r}, expected {exp.before_input!r}")
    lines = stderr_lines(seen)
    if lines != exp.stderr:
        problems.append(f"stderr {lines!r}, expected {exp.stderr!r}")
    elif seen.stderr and not seen.stderr.endswith(b"\n"):
        problems.append(f"stderr {seen.stderr!r} does not end with its line end")
    return problems


def emulator_command(listed):
    """The emulator's command as the build hands it over, a CMake list: its words joined by ';'.
    Each word is taken whole, blanks and all, as a path must be."""
    return [word for word in listed.split(";") if word]


# Folders that a learner's clone may be in, by what their names hold.
FOLDERS = {
    "a space": "My Projects",
    "a Czech letter": "Projekty/Učebna",
    "a space and a Czech letter": "Můj projekt/fauna",
}


def moved(command, listed, folder):
    """The command with the program, and the emulator that the build names, reached through
    links in the folder, the emulator's command read as the build's own is."""
    os.makedirs(folder, exist_ok=True)

    def link(path):
        there = os.path.join(folder, os.path.basename(path))
        os.symlink(path, there)
        return there

    words = listed.split(";") if listed else []
    if words:
        words[0] = link(words[0])
    return dataclasses.replace(command, prefix=emulator_command(";".join(words)), exe=link(command.exe))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--program", required=True, choices=sorted(PROGRAMS))
    ap.add_argument("--exe", required=True)
    ap.add_argument("--failing", help="the same program built with a heap that fails on request")
    ap.add_argument("--platform", default="posix", choices=sorted(PLATFORMS))
    ap.add_argument("--emulator", default="", help="command prefix that runs the program")
    ap.add_argument("--launcher", default="", help="program that starts it with a missing standard handle")
    ap.add_argument("--faulty-output", default="", help="tests/support/faulty_output, built for this machine")
    ap.add_argument("--refuse", help="tests/support/refuse, built for this machine (the one beside faulty_output)")
    ap.add_argument("--no-memory-check", action="store_true",
                    help="leave out the memory check, for builds whose memory is not the program's own")
    ap.add_argument("--jobs", type=int, help="how many cells run at once (4, or under wine one for each core)")
    ap.add_argument("--only", help="run only the cells whose name matches this pattern")
    args = ap.parse_args()
    if PLATFORMS[args.platform]["tools_around"] and not args.faulty_output:
        ap.error("the outputs of this platform need --faulty-output")
    args.faulty_output = args.faulty_output and os.path.abspath(args.faulty_output)
    if args.refuse is None:
        args.refuse = args.faulty_output and os.path.join(os.path.dirname(args.faulty_output), "refuse")
    args.refuse = args.refuse and os.path.abspath(args.refuse)
    os.environ[MARK] = f"{os.getpid()}-{time.time_ns()}"
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop)
    try:
        return run_table(args)
    except Stopped:
        print("e2e: stopped; every process of the table has been ended", file=sys.stderr)
        return 130
    finally:
        # A cell that was ended, or the table itself, may leave processes of its own: none may
        # remain.
        for pid, command in left_behind():
            print(f"e2e: left running, now killed: {pid} {command}", file=sys.stderr)


def run_table(args):
    prefix = emulator_command(args.emulator)
    emulator = emulation(prefix)
    args.jobs = args.jobs or cells_at_once(emulator, args.program)
    timing = Timing(emulator)
    command = Command(prefix, os.path.abspath(args.exe), launcher=args.launcher and os.path.abspath(args.launcher),
                      faulty_output=args.faulty_output, refuse=args.refuse)
    results = []
    with tempfile.TemporaryDirectory(prefix="e2e-") as workdir:
        big_file(workdir, BIG)
        cells = []
        inputs, outputs = matrix(args.platform)
        for inp in inputs:
            for out in outputs:
                if crossed(inp, out):
                    cells.append((f"stdin={inp.name} stdout={out.name}", command, inp, out))
        # Arguments on the command line change nothing.
        with_arguments = dataclasses.replace(command, args=("-h", "--help", "x y"))
        cells.append(("arguments stdin=several_lines stdout=file", with_arguments,
                      named(INPUTS, "several_lines"), named(OUTPUTS, "file")))
        # Nor does the folder that the program and its emulator are in. A closed input is a
        # missing handle under wine, which the launcher gives, and so the launcher names the
        # program by that folder too.
        for what, folder in FOLDERS.items():
            cells.append((f"in a folder with {what} stdin=closed stdout=file",
                          moved(command, args.emulator, os.path.join(workdir, folder)),
                          named(INPUTS, "closed"), named(OUTPUTS, "file")))
        if args.only:
            cells = [c for c in cells if re.search(args.only, c[0])]

        progress = Progress(args.program, len(cells))
        start = start_cost(command, timing, workdir, emulator)

        def run(cell):
            name, cmd, inp, out = cell
            exp = expect(args.program, inp, out, args.platform)
            try:
                seen = Cell(cmd, inp, out, exp, timing, workdir, start=start).run()
            except NotTried as why:
                seen = why
            progress.done()
            return name, seen if isinstance(seen, NotTried) else compare(exp, seen, out, emulator, start)

        try:
            with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
                try:
                    results = list(pool.map(run, cells))
                except Stopped:
                    pool.shutdown(cancel_futures=True)
                    raise
        finally:
            detach_block_devices()
        print(f"{args.program}: matrix of {len(inputs)} input cases by {len(outputs)} output cases")
        if args.failing and not args.only:
            results += allocation_walk(args, prefix, workdir, timing, outputs)
        noise = emulator["memory_noise"]
        if noise is not None and not args.no_memory_check and not args.only and PROGRAMS[args.program]["reads"] == "line":
            results.append(memory_check(args.program, command, timing, noise))
        progress.end()
    remaining = left_behind()
    results.append(("nothing of the table left running", [f"left running: {pid} {what}" for pid, what in remaining]))

    failed = not_tried = 0
    for name, problems in results:
        if isinstance(problems, NotTried):
            print(f"NOT TRIED {args.program} {name}: {problems}")
            not_tried += 1
            continue
        print(f"{'ok  ' if not problems else 'FAIL'} {args.program} {name}")
        for p in problems:
            print(f"       {p}")
        failed += bool(problems)
    untried = f", {not_tried} not tried" if not_tried else ""
    print(f"{args.program}: {len(results) - failed - not_tried} passed, {failed} failed{untried}")
    return 1 if failed else 0


def allocation_walk(args, prefix, workdir, timing, outputs):
    """Fails each allocation of a run in turn. Each run ends with the full output and status 0
    (there was no such allocation, and the walk is over) or with status 1, the out-of-memory
    report and the lines printed before it.

    Then each allocation fails again while standard output fails too, on a character device at
    its first line and at its third: where the run meets the failed line first, it must end there
    with the I/O report, and never go on to the allocation."""
    program_rules = PROGRAMS[args.program]
    full = [line + b"\r\n" for line in program_rules["lines"]]
    command = Command(prefix, os.path.abspath(args.failing), faulty_output=args.faulty_output, refuse=args.refuse)
    results = []
    lines_before = []  # how many lines each allocation comes after
    n = 0
    while True:
        n += 1
        cell = Cell(command, named(INPUTS, "several_lines"), named(OUTPUTS, "file"), None, timing, workdir,
                    env={"FAIL_ALLOCATION": str(n)})
        cell.exp = Expect(0, None, [], None, 0)
        seen = cell.run()
        problems = list(seen.problems)
        stderr = stderr_lines(seen)
        if seen.status == 0 and seen.stdout == b"".join(full) and not stderr:
            break
        prefixes = [b"".join(full[:k]) for k in range(len(full) + 1)]
        if seen.status != 1 or stderr != [f"{args.program}: out of memory"] or seen.stdout not in prefixes:
            problems.append(f"status {seen.status}, stderr {stderr!r}, stdout {seen.stdout!r}")
        else:
            lines_before.append(prefixes.index(seen.stdout))
        results.append((f"allocation {n} fails", problems))
        if problems or n > 100:
            break
    if not results:
        results.append(("allocation walk", ["no allocation could be made to fail"]))
    print(f"{args.program}: allocation points walked: {len(results)}")

    emulator = emulation(prefix)
    for out in (o for o in outputs if o.name in ("full", "terminal_that_fails_from_line_3")):
        for n, before in enumerate(lines_before, 1):
            exp = expect_failed_allocation(args.program, out, args.platform, before)
            cell = Cell(command, named(INPUTS, "several_lines"), out, exp, timing, workdir,
                        env={"FAIL_ALLOCATION": str(n)})
            results.append((f"allocation {n} fails stdout={out.name}", compare(exp, cell.run(), out, emulator)))
    return results


def waiting_for_more(pid, pipe, timing):
    """Waits until the program has read all that the pipe holds and sleeps in its next read: only
    then has its peak seen the whole line. (A fixed pause is not enough on a loaded machine,
    where the program may not even have started on the line when the pause is over.)"""
    deadline = time.monotonic() + timing.timeout
    while time.monotonic() < deadline:
        unread = struct.unpack("i", fcntl.ioctl(pipe, termios.FIONREAD, b"\0" * 4))[0]
        with open(f"/proc/{pid}/stat") as stat:
            state = stat.read().rpartition(")")[2].split()[0]
        if unread == 0 and state == "S":
            return
        time.sleep(0.01)


def memory_check(program, command, timing, noise):
    """A 64 MiB line takes no more memory than a 64 KiB one: the read keeps nothing of it. The
    peak is read from the running process while it still waits for the rest of its line."""
    argv = command.argv
    peaks = {}
    for size in (64 << 10, BIG):
        r, w = os.pipe()
        null = os.open(os.devnull, os.O_WRONLY)
        pid = spawn(argv, os.environ, [(os.POSIX_SPAWN_DUP2, r, 0), (os.POSIX_SPAWN_DUP2, null, 1)])
        os.close(r)
        os.close(null)
        block = b"x" * (1 << 16)
        for _ in range(size // len(block)):
            os.write(w, block)
        waiting_for_more(pid, w, timing)
        with open(f"/proc/{pid}/status") as status:
            peaks[size] = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
        os.close(w)
        os.waitpid(pid, 0)
        waited(pid)
    small, big = peaks[64 << 10], peaks[BIG]
    problems = []
    if big > small + noise:  # KiB; a line that was kept would show 64 MiB
        problems.append(f"peak memory {big} KiB for a 64 MiB line, {small} KiB for a 64 KiB one")
    name = f"memory: peak {big} KiB for a 64 MiB line, {small} KiB for a 64 KiB line"
    print(f"{program}: {name}")
    return (name, problems)


if __name__ == "__main__":
    sys.exit(main())
