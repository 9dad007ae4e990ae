#!/usr/bin/env python3
"""scripts_test.py: the shell scripts that the build writes (cmake/shell.cmake), written for a
build folder whose name holds what sh would read otherwise than it is, and run there: the
Windows build's ./wine (cmake/wine.in) and an emulated test program's .again (cmake/again.in).
Each must hand wine, or the emulator, every path whole; and so must a step of scripts/progress.sh
that keeps its output in a log there, and names it when the step fails. Fake tools in the same folder stand in
for wine, its server and the emulator, and note what they were given.

Usage: scripts_test.py [--cmake CMAKE]
"""

import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Folder names, each with what sh would take for something else. CMake itself takes none of a
# semicolon, which splits its lists, a double quote, which breaks its own generated files, and a
# backslash, which its file commands turn into a slash: so none of those is here.
FOLDERS = [
    ("an apostrophe", "Ann's projects"),
    ("quotes around a word", "'quoted' ''"),
    ("a dollar", "$HOME $1 ${x}"),
    ("a backtick", "`touch pwned`"),
    ("a command substitution", "$(touch pwned)"),
    ("blanks", "  two  blanks and a\ttab"),
    ("glob characters", "* ? [a]"),
    ("a letter outside ASCII", "Můj projekt"),
    ("all of them", "Ann's $Můj `projekt` $(x) *"),
]

# Writes the two scripts as the build does, from the build's own functions.
WRITER = """
include("${SOURCE}/cmake/shell.cmake")
fauna_write_wine("${BUILD}/wine" "${BUILD}" "${WINE}" "${WINESERVER}")
fauna_write_again("${BUILD}/tests/runtime_test.again" ${EMULATOR})
"""

# A stand-in for a tool: it notes its environment's WINEPREFIX and its arguments, one to a line
# after its own name (no argument here holds a line feed), and makes the prefix as wine would.
FAKE = """#!/bin/sh
log=$(dirname "$0")/log
printf '%s\\n' "$(basename "$0")" "${WINEPREFIX:-}" "$@" >>"$log"
printf '%s\\n' -- >>"$log"
case ${1:-} in cmd) mkdir -p "$WINEPREFIX/dosdevices" ;; esac
"""


def calls(log):
    """What the fake tools were given, a list of lines for each call."""
    if not log.exists():
        return []
    found, call = [], []
    for line in log.read_text().split("\n")[:-1]:
        if line == "--":
            found.append(call)
            call = []
        else:
            call.append(line)
    return found


def check_folder(cmake, temp, name):
    """The problems with the scripts written for a build folder of that name, or none."""
    top = temp / name
    build = top / "build"
    tools = top / "tools"
    (build / "tests").mkdir(parents=True)
    tools.mkdir()
    for tool in ("wine", "wineserver", "qemu"):
        (tools / tool).write_text(FAKE)
        (tools / tool).chmod(0o755)
    writer = temp / "writer.cmake"
    writer.write_text(WRITER)
    emulator = f"{tools / 'qemu'};-L;{top / 'sysroot'}"
    wrote = subprocess.run([cmake, f"-DSOURCE={ROOT}", f"-DBUILD={build}", f"-DWINE={tools / 'wine'}",
                            f"-DWINESERVER={tools / 'wineserver'}", f"-DEMULATOR={emulator}", "-P", str(writer)],
                           capture_output=True, text=True)
    if wrote.returncode != 0:
        return [f"cmake -P could not write the scripts: {wrote.stderr.strip()}"]
    problems = []
    log = tools / "log"
    prefix = str(build / "wineprefix")
    runs = [
        ("./wine PROGRAM", [str(build / "wine"), str(build / "fauna.exe"), "an argument"],
         [["wineserver", prefix + ".new", "-w"], ["wine", prefix, str(build / "fauna.exe"), "an argument"]]),
        ("./wine --by-drive PROGRAM", [str(build / "wine"), "--by-drive", str(build / "tests" / "runtime_test.exe"), "-x"],
         [["wine", prefix, "B:\\tests\\runtime_test.exe", "-x"]]),
        ("./wine --end-server", [str(build / "wine"), "--end-server"], [["wineserver", prefix, "-k"]]),
        ("runtime_test.again", [str(build / "tests" / "runtime_test.again"), "--gtest_filter=a b"],
         [["qemu", "", "-L", str(top / "sysroot"), "-0", str(build / "tests" / "runtime_test.again"),
           str(build / "tests" / "runtime_test"), "--gtest_filter=a b"]]),
    ]
    for what, argv, expected in runs:
        log.unlink(missing_ok=True)
        done = subprocess.run(argv, cwd=temp, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              env=dict(os.environ, WINEPREFIX=""))
        got = calls(log)
        # The first run makes the prefix: its wine call, `cmd /c exit`, is the fake's own.
        got = [call for call in got if call[2:5] != ["cmd", "/c", "exit"]]
        if done.returncode != 0 or got != expected:
            problems.append(f"{what} ended with {done.returncode} ({done.stderr.strip()!r}) and gave {got}, not {expected}")
    # A step of scripts/progress.sh, as explore.sh and binding-page.sh run theirs, with its output
    # kept in a log of this folder: where it fails, the log's last lines, then a last line of the
    # script's own that names the step and the log, the path whole.
    step_log = top / "logs" / "step.log"
    for status, said in ((0, ["t: a step"]), (3, ["t: a step", "out", "err", f"t: FAILED: a step; its whole output is in {step_log}"])):
        done = subprocess.run(["bash", "-c", '. "$1"; progress_name=t; logged "$2" "a step" sh -c "echo out; echo err >&2; exit $3"', "bash",
                               str(ROOT / "scripts" / "progress.sh"), str(step_log), str(status)], cwd=temp, capture_output=True, text=True)
        kept = step_log.read_text() if step_log.exists() else None
        if done.returncode != (1 if status else 0) or done.stderr.splitlines() != said or kept != "out\nerr\n":
            problems.append(f"a step of progress.sh ending with {status} ended with {done.returncode}, said {done.stderr.splitlines()}"
                            f" and logged {kept!r}")
    drive = build / "wineprefix" / "dosdevices" / "b:"
    if not drive.is_symlink() or os.readlink(drive) != str(build):
        problems.append(f"drive B: is {os.readlink(drive) if drive.is_symlink() else 'missing'}, not {build}")
    if any(temp.rglob("pwned")):
        problems.append("a script ran a command that the folder's name holds")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", default="cmake")
    args = parser.parse_args()
    failed = 0
    for what, name in FOLDERS:
        with tempfile.TemporaryDirectory(prefix="fauna-scripts-") as temp:
            problems = check_folder(args.cmake, Path(temp), name)
        for problem in problems:
            print(f"FAIL a folder with {what} ({name!r}): {problem}")
        failed += bool(problems)
    print(f"build scripts: {len(FOLDERS) - failed} folders passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
