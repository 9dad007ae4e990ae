#!/usr/bin/env python3
"""failure_table.py: makes each row of the failure table on docs/behaviour.md the way its "how to
make it" column says, and checks that standard error and the status are what the row says. A row whose
column holds shell commands alone is run, each command in the build folder, through bash; a row
made in a terminal by hand or on Windows is left to the end-to-end table, which makes the same
cases.

Usage: failure_table.py --build-dir DIR [--page docs/behaviour.md]
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# How long a row's command may take before it counts as hung: each ends within seconds.
TIMEOUT = 60
COMMANDS = re.compile(r"`[^`]+`(?: or `[^`]+`)*")


def cells(line):
    # A | inside a cell is written \| so that the table keeps its columns.
    return [cell.strip().replace("\\|", "|") for cell in re.split(r"(?<!\\)\|", line)[1:-1]]


def rows(page):
    """(what happened, commands, expected stderr lines, status) of each row made by commands."""
    text = page.read_text()
    section = text[text.index("## When something fails") :]
    lines = iter(section.splitlines())
    for line in lines:
        if cells(line) == ["what happened", "how to make it", "what standard error says", "status"]:
            break
    next(lines)  # the alignment line
    for line in lines:
        if not line.startswith("|"):
            return
        what, how, says, status = cells(line)
        if not COMMANDS.fullmatch(how):
            continue
        expected = [] if says.startswith("nothing") else [says.strip("`")]
        yield what, re.findall(r"`([^`]+)`", how), expected, int(status)


def run(command, folder):
    """Runs a command through bash, in a process group of its own, and returns its standard error
    and its status, or None for the status when it was still running after TIMEOUT seconds.
    Ending bash alone would leave what it started running, a program that spins among them: so
    the whole group is ended, at the timeout and also after bash has ended, for what it left in
    the background."""
    # pipefail: in a pipeline the status is the program's, not that of the last command.
    shell = subprocess.Popen(["bash", "-o", "pipefail", "-c", command], cwd=folder, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)
    try:
        try:
            _, stderr = shell.communicate(timeout=TIMEOUT)
            return stderr, shell.returncode
        except subprocess.TimeoutExpired:
            end_group(shell.pid)
            # The pipe ends with the last process that held it.
            shell.communicate()
            return b"", None
    finally:
        end_group(shell.pid)
        shell.wait()


def end_group(leader):
    """Kills every process of the group that bash led. The group's number is bash's, and while a
    process of the group lives, no other process can take that number."""
    try:
        os.killpg(leader, signal.SIGKILL)
    except ProcessLookupError:
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", type=Path, required=True)
    parser.add_argument("--page", type=Path, default=ROOT / "docs" / "behaviour.md")
    args = parser.parse_args()

    passed = failed = 0
    with tempfile.TemporaryDirectory(prefix="fauna-failure-table-") as temp:
        # The commands name the build folder's programs by relative paths, and some leave files
        # behind: they run in a folder of their own that shows the build folder's entries.
        for entry in args.build_dir.resolve().iterdir():
            os.symlink(entry, Path(temp) / entry.name)
        for what, commands, expected, status in rows(args.page):
            for command in commands:
                stderr, returncode = run(command, temp)
                if returncode is None:
                    failed += 1
                    print(f"FAIL {what}: `{command}` was still running after {TIMEOUT} s, and was ended")
                    continue
                got = stderr.decode(errors="replace").splitlines()
                if got == expected and returncode == status:
                    passed += 1
                    continue
                failed += 1
                print(f"FAIL {what}: `{command}` wrote {got} to stderr and ended with {returncode}; "
                      f"the table says {expected} and {status}")
    print(f"failure table: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
