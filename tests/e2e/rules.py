"""rules.py: what the end-to-end table expects. The programs and what they print, the platforms
and their words for each failure, the cases of standard input and standard output, and expect(),
which derives every cell's result from the rules of its two cases. Nothing here runs a process.
"""

import dataclasses
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "binding"))

from names import ON_RTL, PRINTS, READS  # noqa: E402

# How the standard library's streams, fauna1's, behave, platform by platform. The run-time
# layer's own, under the other programs, check every read and write instead.
STANDARD_LIBRARY = {
    "posix": dict(
        reasons={},
        # The text-mode layer holds redirected output until the program ends.
        shows_before_read=False,
        text_mode_input=False,
        reason_after_failed_read=True,
        # getchar takes "not yet" from a non-blocking stdin for the end of the input, and
        # an interrupted read too.
        waits_on_non_blocking_input=False,
        waits_on_interrupted_input=False,
    ),
    # The Windows build under wine.
    "wine": dict(
        # Where its runtime never had a standard output, fauna1 can say only what errno says.
        # Its runtime takes a full no-wait pipe for a failed write, in errno's words.
        reasons={"closed": "Bad file descriptor", "no_wait_full": "Invalid argument"},
        # The C runtime writes out what stdout holds before it reads stdin.
        shows_before_read=True,
        # stdin is in text mode: a carriage return waits to see whether a line feed follows.
        text_mode_input=True,
        # Its runtime keeps only its latest error: after a failed read too, no reason is given.
        reason_after_failed_read=False,
        # Its runtime takes a no-wait pipe's "not yet", and an empty message, for the end
        # of the input, and a no-wait pipe that is full for a failed write (left so: it
        # is the platform's own text mode).
        waits_on_no_wait_input=False,
        ends_at_empty_message=True,
        waits_on_no_wait_output=False,
        # Its runtime reads standard input ahead, a buffer at a time, and keeps what it
        # read at the exit: a shared file shorter than that buffer is left at its end.
        gives_back_read_ahead=False,
    ),
}

# What each program prints and how it reads (tools/names.json), and whether it checks its I/O:
# a program on the run-time layer does, one on the standard library's streams has their quirks.
PROGRAMS = {
    program: dict(lines=PRINTS[program], reads=READS[program], checks_io=program in ON_RTL,
                  **({} if program in ON_RTL else dict(runtime=STANDARD_LIBRARY)))
    for program in PRINTS
}

# The system's own words for each failure, platform by platform.
PLATFORMS = {
    "posix": dict(
        reasons={
            "closed": "Bad file descriptor",
            "full": "No space left on device",
            "broken_pipe": "Broken pipe",
            "directory": "Is a directory",
            "too_large": "File too large",
            "moved_nothing": "Input/output error",
            "close": "Input/output error",
            "poll_fails": "Invalid argument",
        },
        tools_around=True,
    ),
    # The Windows build under wine, in wine's words for the system's errors.
    "wine": dict(
        reasons={
            "closed": "Invalid handle.",
            "full": "Disk full.",
            "broken_pipe": "Pipe not connected.",
            "directory": "Invalid function.",
        },
        # A Linux tool around the process does not reach a Windows program's output: wine
        # writes through descriptors of its own, and the first write past a file-size limit
        # kills wine itself, by SIGXFSZ, before the program can see the write fail.
        tools_around=False,
    ),
}

# How a run through an emulator differs from a native one, by the name of the emulator's
# command. `slower`: how many times longer every wait of the table is. `console_codes`: its
# console adds control sequences around what the program writes to a terminal.
# `memory_noise`: the KiB by which the peak memory of a run moves from run to run, or None where
# the peak is not the program's to measure.
# A run that waits is judged by what it does while it waits. `wait_calls`: the system calls that
# the wait may make beyond those that a run makes to start and end (strace counts them, the
# emulator's own included, whatever the load of the machine), or None where strace cannot see
# the program's calls. A real wait makes a handful. Retries after a pause that grows to its cap
# make some 120 a second under qemu-user (a run through faulty_output that waits 1 s for its
# input and 1 s for its output makes 771, where one that does not wait makes 534). A spin makes
# thousands in the shortest wait of the table, 0.3 s, even with every core of the machine busy
# (2429 at the least of three, natively, under `stress-ng --cpu 15`). Where the calls are not counted, its CPU: `start_cpu`, the least CPU, in
# seconds, that a run is allowed to start and end; `waiting_share`, the share of the time it
# took that a program that waits may use instead, where that is more.
# Natively the memory moves by a few pages.
NATIVE = dict(slower=1, console_codes=False, memory_noise=32, wait_calls=500)
EMULATORS = {
    # wine takes a second or more to start a Windows program, draws a console of its own, and
    # the peak memory would be its own.
    # It takes some 0.2 s of CPU to start one, and its server does much of the work of each
    # call, so that a program that spins shows about a third of the time it spun. Its server
    # makes the program's calls, and calls of its own, in a process of its own that strace would
    # have to follow, with every other program of the prefix.
    # A cell spends most of its time waiting for wine, so the table runs one for each core
    # (`cell_per_core`; four elsewhere).
    # The prefix's one wine server serves every cell of the four tables, which run at once, and
    # holds some ten descriptors for each program, each launcher and each of its own services
    # (some 970 with 100 of them): `server_files`, those of a cell at the most, with its launcher,
    # and of the server itself.
    "wine": dict(slower=10, console_codes=True, memory_noise=None, wait_calls=None, start_cpu=0.3, waiting_share=1 / 8,
                 cell_per_core=True, server_files=dict(cell=24, own=128)),
    # qemu-user runs every case of the table as it runs natively: the terminals, the
    # non-blocking pipes, the size limits and faulty_output's seccomp filter all act on the
    # emulator's system calls, each of which carries one of the program's. It starts a program
    # in some 25 ms. The peak memory is mostly the emulator's own, some 16 MiB of translated code
    # and tables, and moves by up to 200 KiB from run to run; a line that was kept still shows
    # its 64 MiB.
    # Each of the program's calls is one of the emulator's, which strace counts with the
    # emulator's own.
    "qemu": dict(slower=3, console_codes=False, memory_noise=1024, wait_calls=500),
}


def emulation(prefix):
    """The rules of a run through the emulator that the command prefix starts (qemu-aarch64
    is qemu), or of a native run where there is none."""
    if not prefix:
        return NATIVE
    name = re.match(r"[a-z]*", os.path.basename(prefix[0])).group()
    return EMULATORS[name]


BIG = 64 << 20
# One sector of lines, the least that a block device holds.
SECTOR = b"jedna\n" + b"".join(b"radek %03d\n" % i for i in range(50)) + b"konec\n"
assert len(SECTOR) == 512


@dataclasses.dataclass(frozen=True)
class Input:
    """A case of standard input. A pipe is held open and given `steps` one after another; the
    program is expected to wait until what it was given ends its read."""

    name: str
    kind: str  # file, pipe, closed, directory, block_device
    data: bytes = b""  # a file's bytes
    steps: tuple = ()  # pieces written to a pipe, each after a pause
    close: bool = False  # the pipe's writing end is closed before the program starts
    size: int = 0  # a file of this many bytes, none of them a line feed
    non_blocking: bool = False  # the pipe's reading end is non-blocking, as another process left it
    message: bool = False  # on Windows a message-mode pipe, each step one message
    hang_up: bool = False  # the writer ends the input after the last step; on Windows, a named-pipe
    # server that flushes and ends the connection, or the end of the no-wait pipe's feed
    # Windows only, tried under wine: a pipe in no-wait mode, or an empty message before the steps
    no_wait: bool = False
    empty_message: bool = False
    # A device that answers "try again" for a moment although poll calls it ready
    says_again: bool = False
    # A device that answers "interrupted" for a moment, with no signal behind it
    interrupted: bool = False
    # The reader that comes after the program (`{ program; cat; } < file`) shares the file: the
    # program leaves it where what it took ends
    shared: bool = False
    around: tuple = ()  # the options of faulty_output that make the input so


@dataclasses.dataclass(frozen=True)
class Output:
    """A case of standard output."""

    name: str
    # file, pipe, terminal, null, full, closed, broken_pipe; and, both left non-blocking by
    # another process, a pipe that is full and a terminal stopped with Ctrl+S, until the program
    # has had its input and a moment has passed; and on Windows a pipe in no-wait mode, full for
    # the first two seconds
    kind: str
    character: bool  # a character device: each line goes out in a write of its own
    fails: str = ""  # the failure that writes meet, a key of the platform's reasons
    fails_from: int = 1  # the first write that fails; on a character device, the first line
    at_close: bool = False  # every write goes through, and the failure comes when it is closed
    size_limit: int | None = None  # a file that may not grow past this many bytes (RLIMIT_FSIZE)
    says_again: bool = False  # "try again" for a moment although poll calls it ready
    interrupted: bool = False  # "interrupted" for a moment, with no signal behind it
    poll_fails: bool = False  # every poll fails, for the input's wait as for the output's
    around: tuple = ()  # the Linux tool that the program is started through, to make the output so
    # Windows only, tried under wine: standard error is the same handle, so the reports come
    # here too, after the lines
    also_stderr: bool = False
    # The standard streams whose kind the system will not tell, as a sandbox that refuses fstat
    # on them: each is taken for a plain stream, written a buffer at a time and read once
    untold: tuple = ()


INPUTS = [
    Input("empty", "file"),
    Input("several_lines", "file", data=b"jedna\r\ndva\r\ntri\r\n"),
    Input("lines_waiting_on_a_pipe", "pipe", steps=(b"jedna\ndva\n",)),
    Input("typed_key_then_line_feed", "pipe", steps=(b"x", b"\n")),
    Input("carriage_return_then_line_feed", "pipe", steps=(b"\r", b"\n")),
    Input("ctrl_z", "pipe", steps=(b"\x1a",)),
    Input("closed_pipe", "pipe", close=True),
    Input("nothing_yet_on_a_non_blocking_pipe", "pipe", steps=(b"jedna\n",), non_blocking=True),
    # Longer than the 128-byte piece that the run-time layer reads.
    Input("one_long_message", "pipe", steps=(b"jedna " * 50 + b"\n",), message=True),
    Input("line_without_line_feed_then_the_writer_ends", "pipe", steps=(b"jedna",), message=True, hang_up=True),
    Input("nothing_yet_on_a_no_wait_pipe", "pipe", steps=(b"jedna\n",), no_wait=True),
    # The no-wait pipe ends where the input of the process that feeds it ends.
    Input("line_without_line_feed_on_a_no_wait_pipe_then_the_writer_ends", "pipe", steps=(b"jedna",), no_wait=True,
          hang_up=True),
    Input("empty_message_then_a_line", "pipe", steps=(b"jedna\n",), message=True, empty_message=True),
    Input("big_without_line_feed", "file", size=BIG),
    # Longer than the 128-byte piece that the run-time layer reads.
    Input("file_shared_with_the_next_reader", "file", data=b"jedna\n" + b"dva " * 40 + b"\ntri\n", shared=True),
    Input(
        "file_whose_first_two_reads_are_interrupted",
        "file",
        data=b"jedna\ndva\n",
        around=("--interrupts-reads", "2"),
    ),
    Input(
        "file_that_says_try_again_for_a_second",
        "file",
        data=b"jedna\ndva\n",
        says_again=True,
        around=("--again-for-reads", "1"),
    ),
    # A busy FUSE server may do this.
    Input(
        "file_whose_reads_are_interrupted_for_a_second",
        "file",
        data=b"jedna\ndva\n",
        interrupted=True,
        around=("--interrupted-for-reads", "1"),
    ),
    # The disk itself, which can be repositioned as a file can: made as a loop device over a file
    # of sectors, where the machine lets one be made.
    Input("block_device_shared_with_the_next_reader", "block_device", data=SECTOR, shared=True),
    Input("binary", "file", data=bytes(b for b in range(256) if b not in (10, 26)) * 3),
    Input("closed", "closed"),
    Input("directory", "directory"),
]

def file_limited_to(size):
    """A file that may not grow past `size` bytes (RLIMIT_FSIZE): the write past it fails."""
    return Output(
        f"file_limited_to_{size}_bytes",
        "file",
        character=False,
        fails="too_large",
        size_limit=size,
        around=("prlimit", f"--fsize={size}", "--"),
    )


STREAMS = ("stdin", "stdout", "stderr")  # by their descriptors, 0, 1 and 2

# The piece that the run-time layer reads at a time.
PIECE = 128


def kind_untold(name, kind, streams, error, **fields):
    """Standard output of this kind in a sandbox whose list of allowed calls lacks newfstatat,
    as one written before the C library moved fstat onto it lacks it: fstat on the streams
    named fails with the error, a descriptor that is there all the same."""
    fds = tuple(word for stream in streams for word in ("--fd", str(STREAMS.index(stream))))
    return Output(name, kind, character=False, untold=streams, around=("refuse", *fds, "newfstatat,fstat", error),
                  **fields)


OUTPUTS = [
    Output("file", "file", character=False),
    Output("pipe", "pipe", character=False),
    Output("terminal", "terminal", character=True),
    Output("null", "null", character=True),
    Output("full", "full", character=True, fails="full"),
    Output("closed", "closed", character=False, fails="closed"),
    Output("pipe_without_reader", "broken_pipe", character=False, fails="broken_pipe"),
    Output("non_blocking_pipe_full_for_a_moment", "full_pipe", character=False),
    Output("non_blocking_terminal_stopped_for_a_moment", "stopped_terminal", character=True),
    Output("no_wait_pipe_full_for_a_moment", "no_wait_pipe", character=False),
    Output("pipe_that_is_also_stderr", "pipe", character=False, also_stderr=True),
    file_limited_to(0),
    file_limited_to(5),
    # A device that breaks its rule: each write moves nothing and gives no error.
    Output(
        "pipe_that_takes_nothing",
        "pipe",
        character=False,
        fails="moved_nothing",
        around=("faulty_output", "--moves-nothing"),
    ),
    # A network file system may report a failed write only when the file is closed.
    Output(
        "file_whose_close_fails",
        "file",
        character=False,
        fails="close",
        at_close=True,
        around=("faulty_output", "--fails-at-close"),
    ),
    Output(
        "terminal_that_fails_from_line_3",
        "terminal",
        character=True,
        fails="full",
        fails_from=3,
        around=("faulty_output", "--fails-from", "3"),
    ),
    # A signal with a handler may interrupt a write before anything has moved.
    Output(
        "terminal_whose_first_two_writes_are_interrupted",
        "terminal",
        character=True,
        around=("faulty_output", "--interrupts-writes", "2"),
    ),
    Output(
        "file_that_says_try_again_for_a_second",
        "file",
        character=False,
        says_again=True,
        around=("faulty_output", "--again-for-writes", "1"),
    ),
    Output(
        "file_whose_writes_are_interrupted_for_a_second",
        "file",
        character=False,
        interrupted=True,
        around=("faulty_output", "--interrupted-for-writes", "1"),
    ),
    # A wait that cannot wait: poll fails, as at an open-files limit of 0.
    Output(
        "non_blocking_pipe_full_where_poll_fails",
        "full_pipe",
        character=False,
        fails="poll_fails",
        poll_fails=True,
        around=("faulty_output", "--poll-fails"),
    ),
    kind_untold("file_whose_kind_no_stream_is_told", "file", STREAMS, "EPERM"),
    kind_untold("pipe_whose_kind_alone_is_not_told", "pipe", ("stdout",), "ENOSYS"),
    # Its writes fail, and the report still comes, although standard error is not told either.
    kind_untold("full_whose_kind_no_stream_is_told", "full", STREAMS, "EPERM", fails="full"),
]


def matrix(platform):
    """The cases of standard input and of standard output that the platform has."""
    tools_around = PLATFORMS[platform]["tools_around"]
    windows = platform == "wine"
    inputs = [
        inp for inp in INPUTS if (windows or not (inp.no_wait or inp.empty_message)) and (tools_around or not inp.around)
    ]
    outputs = [
        out
        for out in OUTPUTS
        if (tools_around or not out.around) and (windows or not (out.kind == "no_wait_pipe" or out.also_stderr))
    ]
    return inputs, outputs


def crossed(inp, out):
    """Whether the case of standard input meets the case of standard output in a cell. A closed
    standard input is not met with an fstat refused on descriptor 0: a program linked
    dynamically (the sanitizers' build) has its libraries opened there by the loader, whose
    fstat of them the sandbox refuses, and it stops before it starts."""
    return not (inp.kind == "closed" and "stdin" in out.untold)


def named(cases, name):
    """The case of that name."""
    (case,) = (case for case in cases if case.name == name)
    return case


@dataclasses.dataclass
class Expect:
    status: int
    stdout: bytes | None  # None where nothing can be read back
    stderr: list
    before_input: bytes | None  # what stdout shows before the first piece of input
    ends_after: int  # how many input steps the program takes before it ends
    idle: bool = False  # it waits on a descriptor left non-blocking, and must not spin while it does
    left: bytes | None = None  # what a shared input holds for the next reader


def runtime(program, platform):
    """How the program's own runtime treats its standard streams on the platform; a program
    of the run-time layer holds no quirks of its own."""
    quirks = dict(
        reasons={},
        shows_before_read=False,
        text_mode_input=False,
        reason_after_failed_read=True,
        waits_on_non_blocking_input=True,
        waits_on_interrupted_input=True,
        waits_on_no_wait_input=True,
        ends_at_empty_message=False,
        waits_on_no_wait_output=True,
        gives_back_read_ahead=True,
    )
    quirks.update(PROGRAMS[program].get("runtime", {}).get(platform, {}))
    return quirks


def ends_read(program, platform, inp, given):
    """Whether the program's read is over once it has been given these bytes."""
    quirks = runtime(program, platform)
    if inp.close or (inp.non_blocking and not quirks["waits_on_non_blocking_input"]):
        return True
    if (inp.no_wait and not quirks["waits_on_no_wait_input"]) or (inp.empty_message and quirks["ends_at_empty_message"]):
        return True
    if inp.hang_up and given == b"".join(inp.steps):
        return True
    if PROGRAMS[program]["reads"] == "char":
        if quirks["text_mode_input"]:
            return given not in (b"", b"\r")
        return len(given) > 0
    return b"\n" in given or b"\x1a" in given


def expect(program, inp, out, platform):
    program_rules = PROGRAMS[program]
    name = program
    quirks = runtime(program, platform)
    reasons = dict(PLATFORMS[platform]["reasons"], **quirks["reasons"])
    lines = [line + b"\r\n" for line in program_rules["lines"]]
    text = b"".join(lines)
    # On a character device each line is a write of its own, and a failure from a line after
    # the last is never met; elsewhere the program's one write meets the failure.
    fails = out.fails if not out.character or out.fails_from <= len(lines) else ""
    if out.kind == "no_wait_pipe" and not quirks["waits_on_no_wait_output"]:
        fails = "no_wait_full"
    if out.size_limit is not None:
        shown = text[: out.size_limit]  # what stayed below the size limit is kept
    elif fails and not out.at_close:
        shown = b"".join(lines[: out.fails_from - 1])
    else:
        shown = text
    stderr = []
    reads = True
    read_fails = read_failure(inp, out, quirks)
    if program_rules["checks_io"]:
        # A checked program stops at the first line that fails on a character device; elsewhere
        # the lines wait in the buffer until the run ends.
        if (fails and out.character) or out.kind == "closed":
            stderr.append(f"{name}: cannot write standard output: {reasons[fails]}")
            reads = False
        else:
            if read_fails:
                stderr.append(f"{name}: cannot read standard input: {reasons[read_fails]}")
            if fails:
                stderr.append(f"{name}: cannot write standard output: {reasons[fails]}")
    elif fails:
        # fauna1 checks nothing while it runs; its exit reports output that was lost.
        # A runtime that takes a no-wait pipe's "not yet" for the end has failed its read.
        read_failed = inp.kind in ("closed", "directory") or (inp.no_wait and not quirks["waits_on_no_wait_input"])
        if read_failed and not quirks["reason_after_failed_read"]:
            stderr.append(f"{name}: cannot write standard output")
        else:
            stderr.append(f"{name}: cannot write standard output: {reasons[fails]}")

    ends_after = 0
    if reads and inp.kind == "pipe" and not read_fails:
        given = b""
        while not ends_read(program, platform, inp, given) and ends_after < len(inp.steps):
            given += inp.steps[ends_after]
            ends_after += 1
        assert ends_read(program, platform, inp, given), (program, inp.name)

    visible = out.kind in ("file", "pipe", "terminal", "full_pipe", "stopped_terminal", "no_wait_pipe")
    if not visible or out.kind in ("full_pipe", "no_wait_pipe"):
        before_input = None  # a full pipe shows nothing of the program's until it is read
    elif out.kind == "stopped_terminal":
        before_input = b""  # nothing at all until it is started again
    else:
        # A program that ends without waiting for its input has shown everything by then.
        ends_at_once = ends_after == 0
        before_input = shown if out.character or quirks["shows_before_read"] or ends_at_once else b""
    status = 1 if stderr else 0
    if out.also_stderr:
        reports = b"".join(line.encode() + b"\r\n" for line in stderr)
        before_input = shown + reports if before_input == shown else before_input
        shown, stderr = shown + reports, []
    return Expect(
        status=status,
        stdout=shown if visible else None,
        stderr=stderr,
        before_input=before_input,
        ends_after=ends_after,
        idle=waits_without_data(inp, out, quirks),
        left=left_for_the_next_reader(program, platform, inp, out, reads),
    )


def waits_for_input(inp, quirks):
    """Whether the program's read waits on a device that says "not yet". A runtime that takes
    "not yet" for the end of its input does not wait there."""
    return ((inp.non_blocking or inp.says_again) and quirks["waits_on_non_blocking_input"]) or (
        inp.no_wait and quirks["waits_on_no_wait_input"]
    )


def read_failure(inp, out, quirks):
    """The failure that the program's read meets, a key of the platform's reasons, or "": the
    input's own, or a wait of the read that cannot wait."""
    if inp.kind in ("closed", "directory"):
        return inp.kind
    if out.poll_fails and waits_for_input(inp, quirks):
        return "poll_fails"
    return ""


def waits_without_data(inp, out, quirks):
    """Whether the run waits on a descriptor that says "not yet", or "interrupted" again and
    again, where a program that spins would show it. Its short run shows only what it takes to
    start. Reading a big input takes CPU of its own, and hides what the wait took. A wait whose
    poll fails ends the run at once."""
    waits_for_output = out.kind in ("full_pipe", "stopped_terminal") or out.says_again or out.interrupted or (
        out.kind == "no_wait_pipe" and quirks["waits_on_no_wait_output"]
    )
    retries_input = inp.interrupted and quirks["waits_on_interrupted_input"]
    return (waits_for_input(inp, quirks) or retries_input or waits_for_output) and not inp.size and not out.poll_fails


def left_for_the_next_reader(program, platform, inp, out, reads):
    """What a shared input holds for the reader after the program: what follows the line that
    it took, or the character; all of it where the program never read. None for an input that
    nobody reads after the program."""
    if not inp.shared:
        return None
    if not reads:
        return inp.data
    if not runtime(program, platform)["gives_back_read_ahead"]:
        return b""
    if "stdin" in out.untold and PROGRAMS[program]["checks_io"]:
        # The run-time layer reads a file whose kind it was not told once, as a pipe: what its
        # one piece took past the line stays with the program. (fauna1's C library gives it back
        # without asking what the file is.)
        return inp.data[PIECE:]
    if PROGRAMS[program]["reads"] == "char":
        return inp.data[1:]
    return inp.data[inp.data.index(b"\n") + 1 :]


def expect_failed_allocation(program, out, platform, lines_before):
    """A run over several lines of input whose allocation fails after `lines_before` lines have
    been written. It ends with the out-of-memory report and those lines, unless the output fails
    at one of them first: a run ends at its first failed line, and never gets to the allocation."""
    exp = expect(program, named(INPUTS, "several_lines"), out, platform)
    if out.fails and out.fails_from <= lines_before:
        return exp
    lines = b"".join(line + b"\r\n" for line in PROGRAMS[program]["lines"][:lines_before])
    return dataclasses.replace(
        exp, status=1, stdout=None if exp.stdout is None else lines, stderr=[f"{program}: out of memory"]
    )
