#!/usr/bin/env python3
"""walkthrough.py: the steps that the README and docs/development.md give a learner, run as a
learner types them, in a fresh copy of the working tree, and what the pages say they then show,
checked. The commands are read out of the pages (their ```sh blocks, and the commands written
inline in the README's steps and in the development page's test suites), so that a page and this
table cannot drift apart: a command that no row takes, or a row that finds no command, fails the
run, and so does a result that the page no longer states the way its row reads it.

Usage: walkthrough.py [--out DIR]
"""

import argparse
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
sys.path.insert(0, str(ROOT / "tools" / "binding"))
from failure_table import end_group  # noqa: E402

README = "README.md"
DEVELOPMENT = "docs/development.md"
# The parts of each page whose commands a learner is told to run: from the README's Quick start
# to the end of "Change the code", and of the development page the build by hand and how to run
# the test suites (its options and recipes are examples of what to vary, not steps).
SUITES = ("## The test suites", "## Changing the binding pages")
SCOPES = [
    (README, "## Quick start", "## More", True),
    (DEVELOPMENT, "## Building by hand", "## The test suites", False),
    (DEVELOPMENT, *SUITES, True),
]
# A word that starts a command written inline, besides a program of the tree itself.
TOOLS = {"cmake", "ctest", "git", "python3", "g++", "mkdir", "taskset"}
# The longest that a command may take: each but the native suite ends within a minute, on two
# busy cores too; the native suite, there, within some 10 min.
TIMEOUT = 300
SUITE_TIMEOUT = 1200
# How long a command that was stopped has to end what it started before it is killed: a suite
# stopped by SIGTERM stops its own job, which runs in a process group of its own.
GRACE = 15


def section(text, start, end):
    """The part of a page from the heading that starts with start to the one that starts with end."""
    at = text.index("\n" + start)
    return text[at : text.index("\n" + end, at + 1)]


def fences(text):
    """(language, body) of each fenced block."""
    return re.findall(r"^```(\w*)\n(.*?)^```$", text, re.S | re.M)


def is_command(span):
    words = span.split()
    while words and re.fullmatch(r"[A-Z_]+=\S*", words[0]):
        words = words[1:]
    if not words:
        return False
    if words[0] in TOOLS:
        return True
    path = ROOT / words[0]
    return not words[0].endswith("/") and path.is_file() and os.access(path, os.X_OK)


@dataclass
class Command:
    page: str
    text: str
    where: str  # "block" or "inline"


def commands():
    """Every command that the pages' steps give, in their order, with its page."""
    found = []
    for page, start, end, inline in SCOPES:
        text = section((ROOT / page).read_text(), start, end)
        for language, body in fences(text):
            if language == "sh":
                found += [Command(page, line, "block") for line in body.splitlines() if line.strip()]
        if inline:
            prose = re.sub(r"^```\w*\n.*?^```$", "", text, flags=re.S | re.M)
            found += [Command(page, span, "inline") for span in re.findall(r"`([^`\n]+)`", prose) if is_command(span)]
    return found


# What the pages say: each read out of the page by its own words, so that a changed claim is
# either read as changed or not found, never passed over.
def claim(page, pattern, start=None, end=None):
    text = (ROOT / page).read_text()
    if start:
        text = section(text, start, end)
    # A blank of the pattern may be a line end of the page, where its wrapping put one.
    match = re.search(pattern, re.sub(r" *\n *", " ", text))
    if not match:
        raise Claim(f"{page} no longer says what its row reads there ({pattern!r}): mend the row with the page")
    return match.group(1) if len(match.groups()) == 1 else match.groups()


class Claim(Exception):
    pass


def printed():
    """The table "What they print": each program's output, with the line ends that it states."""
    text = section((ROOT / README).read_text(), "## What they print", "## Why the dog barks in one program and not in the other")
    rows = [[cell.strip() for cell in line.strip().strip("|").split("|")] for line in text.splitlines() if line.startswith("|")]
    programs = [cell.strip("`") for cell in rows[0]]
    if "carriage return and line feed" not in text:
        raise Claim(f"{README} no longer says how the lines of \"What they print\" end")
    return {p: "".join(row[i].strip("`") + "\r\n" for row in rows[2:] if row[i]).encode() for i, p in enumerate(programs)}


def edit():
    """The README's edit: the file, the class, and the lines to add to it."""
    text = section((ROOT / README).read_text(), "## Change the code", "## More")
    match = re.search(r"In `([^`]+)`, add to `(\w+)`\s*```cpp\n(.*?)^```", text, re.S | re.M)
    if not match:
        raise Claim(f"{README} gives no edit as \"In `FILE`, add to `CLASS`\" and a ```cpp block")
    return match.group(1), match.group(2), match.group(3)


def typed(source, klass, lines, where):
    """The source with the lines typed into the class where a learner might: after its last
    member, before its first, or at the end of the line that sets its name."""
    rows = source.split("\n")
    opens = next(i for i, row in enumerate(rows) if re.match(rf"(class|struct) {klass}\b.*\{{$", row))
    closes = next(i for i in range(opens, len(rows)) if rows[i] == "};")
    added = lines.rstrip("\n").split("\n")
    if where == "after its last member":
        rows[closes:closes] = added
    elif where == "before its first member":
        first = opens + 2 if rows[opens + 1].strip() == "public:" else opens + 1
        rows[first:first] = added
    else:
        at = next(i for i in range(opens, closes) if "Inicializuj" in rows[i])
        rows[at] += " " + " ".join(line.strip() for line in added)
    return "\n".join(rows)


@dataclass
class Run:
    command: str
    status: int | None
    stdout: bytes
    stderr: bytes
    seconds: float
    timeout: float

    def text(self):
        return (self.stdout + self.stderr).decode(errors="replace")


@dataclass
class Walk:
    tree: Path
    logs: Path
    env: dict
    runs: list = field(default_factory=list)
    running: str = ""  # the command that runs now

    def run(self, command, timeout=TIMEOUT):
        """Runs a command as a learner types it: through bash, in the tree, with nothing on
        standard input, in a process group of its own, which is ended afterwards with whatever
        the command left in the background. At its time limit, or when this walk is stopped, the
        group is asked to stop first, so that a script that runs a job of its own (a suite, in
        a group of its own) can end it."""
        number = len(self.runs) + 1
        out, err = (self.logs / f"{number:02}.{kind}" for kind in ("out", "err"))
        begun = time.monotonic()
        self.running = command
        with open(out, "wb") as stdout, open(err, "wb") as stderr:
            shell = subprocess.Popen(["bash", "-c", command], cwd=self.tree, env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=stdout, stderr=stderr, start_new_session=True)
            status = None
            try:
                status = shell.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                pass
            finally:
                if shell.poll() is None:
                    os.killpg(shell.pid, signal.SIGTERM)
                    try:
                        shell.wait(timeout=GRACE)
                    except subprocess.TimeoutExpired:
                        pass
                end_group(shell.pid)
                shell.wait()
        self.running = ""
        result = Run(command, status, out.read_bytes(), err.read_bytes(), time.monotonic() - begun, timeout)
        self.runs.append(result)
        return result


# The checks: each takes the run of a command and the walk, and returns what went wrong.
def succeeds(run, walk):
    if run.status is None:
        return [f"still running after {run.timeout} s, and ended"]
    return [] if run.status == 0 else [f"ended with status {run.status}"]


def prints_as_the_table(program):
    def check(run, walk):
        wanted = printed()[program]
        problems = succeeds(run, walk)
        if run.stdout != wanted:
            problems.append(f"printed {run.stdout!r}; \"What they print\" says {wanted!r}")
        return problems

    return check


def demo_prints(run, walk):
    """The demo builds the four programs, then runs them one after another: its standard output
    is the build's lines, then the table's four columns in their order."""
    table = printed()
    wanted = b"".join(table.values())
    problems = succeeds(run, walk)
    build = run.stdout[: len(run.stdout) - len(wanted)]
    if not run.stdout.endswith(wanted) or b"\r" in build:
        problems.append(f"printed {run.stdout!r}; \"What they print\" says {wanted!r}, its columns in turn")
    return problems


def by_hand(run, walk):
    """A program built by hand prints what the table says (the page: "what it prints is the
    same")."""
    claim(DEVELOPMENT, r"(what it prints is the same)")
    problems = succeeds(run, walk)
    program = Path(shlex.split(run.command)[-1]).name
    if not problems:
        problems += prints_as_the_table(program)(walk.run(f"build/by-hand/{program}"), walk)
    return problems


def lists_the_suites(run, walk):
    text = section((ROOT / DEVELOPMENT).read_text(), *SUITES)
    match = re.search(r"`scripts/test\.sh --list` names them:\s*```\n(.*?)^```", text, re.S | re.M)
    if not match:
        raise Claim(f"{DEVELOPMENT} no longer shows what `scripts/test.sh --list` prints")
    problems = succeeds(run, walk)
    if run.stdout.decode() != match.group(1):
        problems.append(f"printed {run.stdout.decode()!r}; {DEVELOPMENT} shows {match.group(1)!r}")
    return problems


def dog_after_the_edit(run, walk):
    """The edited fauna prints what it printed, and its dog says what the README says it still
    says."""
    word = claim(README, r'The dog still says "(\w+)"', "## Change the code", "## More")
    problems = prints_as_the_table("fauna")(run, walk)
    dog = [line for line in run.stdout.decode(errors="replace").split("\r\n") if line.startswith("Pes")]
    if [line.split()[-1] for line in dog] != [word]:
        problems.append(f"its dog says {dog}; the README says that it still says \"{word}\"")
    return problems


def builds_the_edit(run, walk):
    """The build after the edit leaves no experiment out (the README's edit is one that they find
    there already), and makes each experiment's copy once: a copy made twice at once is written
    again under a compile of it, which then fails and leaves that experiment out at random."""
    problems = succeeds(run, walk)
    text = run.text()
    problems += [line for line in text.splitlines() if "is left out" in line]
    made = re.findall(r"Generating (\w+)_sources/", text)
    problems += [f"the copy of {name} is made {made.count(name)} times" for name in sorted(set(made)) if made.count(name) > 1]
    return problems


def experiment_named(title):
    from experiments import EXPERIMENTS

    found = [key for key, row in EXPERIMENTS.items() if row["name"] == title]
    if not found:
        raise Claim(f"{README} names the experiment \"{title}\", which tools/experiments.json has not")
    return found[0]


def test_output(build, test):
    """What a test printed in the last ctest run of a build folder."""
    log = (build / "Testing" / "Temporary" / "LastTest.log").read_text(errors="replace")
    match = re.search(rf"^\d+/\d+ Test: {re.escape(test)}\n.*?^Output:\n-+\n(.*?)^<end of output>", log, re.S | re.M)
    return match.group(1) if match else None


def native_with_the_edit(run, walk):
    """The README: with the edit, the end-to-end tables pass, but binding.page fails and says
    why: the experiment whose dog now barks, its line, and where the experiments are listed; and
    the two experiments that make the README's edit are built from the tree as it is. The
    development page: in some 10 lines."""
    change = ("## Change the code", "## More")
    claim(README, r"(the end-to-end tables pass; but `binding\.page` fails)", *change)
    line = claim(README, r"\(`(Pes +\w+)`, from `Pes::Zvuky`\)", *change)
    experiment = experiment_named(claim(README, r'in the experiment "([^"]+)" the dog barks', *change))
    table = claim(DEVELOPMENT, r"each experiment of `([^`]+)`")
    lines = int(claim(DEVELOPMENT, r"With the README's edit that is some (\d+) lines"))
    # The experiments that make the README's edit find it in the tree, and say so.
    already = claim(README, r"two of its experiments\]\([^)]*\): `(\w+)`, as it is, and `(\w+)`, .*? they find it there and are built from your tree as it is", *change)
    problems = []
    if run.status == 0:
        problems.append("passed; the README says that binding.page fails")
    failed = re.findall(r"^\s*\d+ - (\S+) \(Failed\)", run.stdout.decode(errors="replace"), re.M)
    if failed != ["binding.page"]:
        problems.append(f"the tests that failed are {failed}; the README says binding.page, and the end-to-end tables pass")
        for test in set(failed) - {"binding.page"}:
            said = test_output(walk.tree / "build" / "ci", test) or ""
            problems.append(f"{test} said: " + " / ".join(line for line in said.splitlines() if "FAIL" in line)[:1500])
    passed = re.findall(r"Test +#\d+: (e2e\.\S+) \.+ +Passed", run.stdout.decode(errors="replace"))
    if len(passed) != len(printed()):
        problems.append(f"of the end-to-end tables {passed} passed; the README says that they pass")
    said = test_output(walk.tree / "build" / "ci", "binding.page")
    if said is None:
        return problems + ["binding.page printed nothing in build/ci/Testing/Temporary/LastTest.log"]
    for name in (experiment, line, table):
        if name not in said:
            problems.append(f"binding.page does not name {name!r}: {said!r}")
    for name in already:
        if f"{name} is built from your tree as it is" not in said:
            problems.append(f"binding.page does not say that {name} is built from the tree as it is: {said!r}")
    # "Some 10 lines": not twice as many.
    if said.count("\n") > 2 * lines:
        problems.append(f"binding.page printed {said.count(chr(10))} lines; {DEVELOPMENT} says some {lines}")
    return problems


def explorer_of_the_edit(run, walk):
    """explore.sh ends with the address of the explorer that it wrote, whose data shows the
    edited source; there Pes::Zvuky is in no function of fauna, and in the experiment with
    Zvuky made virtual the dog barks."""
    change = ("## Change the code", "## More")
    folder = claim(README, r"writes the explorer for your tree into `([^`]+)`", *change)
    claim(README, r"(your `Pes::Zvuky` is not in the program at all)", *change)
    title = claim(README, r'in the experiment "([^"]+)" the dog barks', *change)
    barks = claim(README, r'"(\w+)" \(barks\)')
    problems = succeeds(run, walk)
    page = (walk.tree / folder / "index.html").resolve()
    last = run.stdout.decode(errors="replace").rstrip("\n").split("\n")[-1]
    if last != page.as_uri():
        problems.append(f"its last line is {last!r}, not the address of {page}")
    try:
        data = (walk.tree / folder / "facts.js").read_text()
        facts = explorer_data(data)
    except (OSError, ValueError, KeyError) as error:
        return problems + [f"no explorer's data in {folder}: {error}"]
    file, klass, lines = edit()
    program = Path(file).parent.name
    shown = facts["sources"][program][Path(file).name]
    for line in lines.rstrip("\n").split("\n"):
        if line not in shown:
            problems.append(f"the explorer's {file} has no line {line!r}: it shows {shown}")
    claim(README, r"(fauna's `Tisk` still calls `Zvire::Zvuky`)", *change)
    for build in ("optimized", "unoptimized"):
        view = facts["explorer"]["views"][f"{program}/{build}"]
        if any(name.startswith(f"{klass}::Zvuky") for name in view["functions"]):
            problems.append(f"the explorer finds {klass}::Zvuky in {program} ({build}); the README says it is not in the program at all")
    # Optimized, Tisk is inlined into its callers: its own call stands in the -O0 build.
    tisk = facts["programs"][program]["unoptimized"]["calls"].get("Zvire::Tisk() const", {}).get("direct", {})
    if "Zvire::Zvuky() const" not in tisk:
        problems.append(f"in the explorer {program}'s -O0 Tisk calls {tisk}; the README says it still calls Zvire::Zvuky")
    experiment = facts["experiments"].get(experiment_named(title), {})
    dog = [line for line in experiment.get("edited", []) if line.startswith("Pes")]
    if [line.split()[-1] for line in dog] != [barks]:
        problems.append(f"in the explorer's experiment \"{title}\" the dog prints {dog}; the README says it barks")
    return problems


def explorer_data(text):
    """The x86-64 facts of an explorer's facts.js: JSON between its head and its semicolon."""
    return json.loads(text[text.index("window.FACTS = ") + len("window.FACTS = ") : text.rindex(";")])["platforms"]["x86-64"]


def runs_as_explored(run, walk):
    """An experiment run from build/default/experiments/ prints what the explorer of the same
    tree shows that it prints."""
    problems = succeeds(run, walk)
    name = Path(shlex.split(run.command)[0]).name
    data = (walk.tree / "build/default/explorer/facts.js").read_text()
    prints = explorer_data(data)["experiments"][name]["edited"]
    wanted = "".join(line + "\r\n" for line in prints).encode()
    if run.stdout != wanted:
        problems.append(f"printed {run.stdout!r}; the explorer shows {wanted!r}")
    return problems


def restored(run, walk):
    file, _, _ = edit()
    problems = succeeds(run, walk)
    if (walk.tree / file).read_bytes() != (ROOT / file).read_bytes():
        problems.append(f"{file} is not as it was")
    return problems


def puts_it_back(run, walk):
    """After `git checkout`, the file is as it was and the page check passes again."""
    problems = restored(run, walk)
    again = walk.run("cmake --build --preset ci >/dev/null && ctest --preset ci -R '^binding\\.page$'")
    if again.status != 0:
        problems.append(f"then the page check fails: {again.text()[-2000:]}")
    return problems


@dataclass
class Row:
    """A command of a page (matched by its pattern), and what the walk does with it: runs it and
    checks it, or, for what a walk cannot run, says why not."""

    page: str | None  # None: on either page
    pattern: str
    check: object = succeeds
    not_run: str = ""
    edited: str = ""  # the edit typed so before the command runs: where in the class
    timeout: float = TIMEOUT

    def matches(self, command):
        return (self.page in (None, command.page)) and re.fullmatch(self.pattern, command.text)


WHOLE = "the whole run is what CI runs itself (.ci/run), and it holds this table: so it is not run here"
ROWS = [
    Row(README, r"scripts/demo\.sh\b.*", demo_prints),
    Row(None, r"scripts/test\.sh( +#.*)?", not_run=WHOLE),
    Row(DEVELOPMENT, r"scripts/test\.sh --list", lists_the_suites),
    Row(README, r"scripts/install-deps\.sh .*", not_run="it installs packages, as root: CI's first run has installed them"),
    Row(DEVELOPMENT, r"cmake --preset default"),
    Row(DEVELOPMENT, r"cmake --build --preset default\b.*"),
    Row(DEVELOPMENT, r"ctest --preset default\b.*", not_run="the whole native suite: `scripts/test.sh native`, a row below, runs it in build/ci"),
    Row(DEVELOPMENT, r"build/default/xfauna1x/xfauna1x", prints_as_the_table("xfauna1x")),
    Row(DEVELOPMENT, r"(\S+=\S+ )+cmake --workflow --preset ci", not_run="`scripts/test.sh native`, a row below, is this workflow"),
    Row(DEVELOPMENT, r"mkdir -p build/by-hand"),
    Row(DEVELOPMENT, r"g\+\+ .* -o build/by-hand/\w+", by_hand),
    # The README's edit, then its steps on the edited tree.
    Row(README, r"cmake --preset default", edited="after its last member"),
    Row(README, r"cmake --build --preset default -j.*", builds_the_edit),
    Row(README, r"build/default/fauna/fauna", dog_after_the_edit),
    Row(None, r"scripts/test\.sh native( +#.*)?", native_with_the_edit, timeout=SUITE_TIMEOUT),
    Row(DEVELOPMENT, r"python3 tests/e2e/e2e\.py .*"),
    Row(DEVELOPMENT, r"ctest --preset ci -L unit .*"),
    Row(DEVELOPMENT, r"ctest --preset ci -R \S+", not_run="one end-to-end table, which `scripts/test.sh native` has run whole above"),
    Row(DEVELOPMENT, r"ctest --preset mingw .*", not_run="it needs the Windows build, which the windows suite makes"),
    Row(DEVELOPMENT, r"scripts/test\.sh native \w+.*", not_run="native has run above; the others are suites of CI's own run"),
    Row(DEVELOPMENT, r"CI=true (taskset \S+ \S+ )?scripts/test\.sh|scripts/test\.sh >.*", not_run=WHOLE),
    Row(DEVELOPMENT, r"\.ci/run", not_run=WHOLE),
    Row(README, r"scripts/explore\.sh", explorer_of_the_edit),
    Row(README, r"scripts/explore\.sh --watch", not_run="it serves the explorer and waits for saves until Ctrl+C: the browser"
        " suite's last rows drive it in a copy of the tree"),
    Row(README, r"bench/explore", not_run="a measurement of some minutes, which the bench makes"),
    Row(README, r"cmake --build --preset default --target \S+"),
    Row(README, r"build/default/experiments/\S+ < /dev/null", runs_as_explored),
    Row(README, r"git checkout \S+", puts_it_back),
]
# The edit typed elsewhere in the class, as a learner might type it too: each must build, and the
# dog still says what the README says.
AGAIN = [(r"cmake --build --preset default -j.*", builds_the_edit), (r"build/default/fauna/fauna", dog_after_the_edit), (r"git checkout \S+", restored)]
ELSEWHERE = ["before its first member", "on the line of Inicializuj"]


def copy_tree(tree, env):
    """The working tree as it stands, edits not yet committed included (as the browser suite
    copies it), made a clone of its own: a repository with that tree as its one commit, so that
    `git checkout` puts back what the learner's tree had."""
    shutil.rmtree(tree, ignore_errors=True)
    tree.mkdir(parents=True)
    files = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                           check=True, capture_output=True).stdout.split(b"\0")
    kept = b"\0".join(f for f in files if f and (ROOT / os.fsdecode(f)).exists())
    subprocess.run("tar --null --files-from=- -cf - | tar -xf - -C " + shlex.quote(str(tree)), shell=True,
                   cwd=ROOT, input=kept, check=True)
    git = ["git", "-c", "user.name=learner", "-c", "user.email=learner@localhost", "-c", "init.defaultBranch=main"]
    for step in (["init", "-q"], ["add", "-A"], ["commit", "-q", "-m", "the working tree"]):
        subprocess.run(git + step, cwd=tree, env=env, check=True)


def walk_the_rows(found, step, type_edit):
    """The rows in their order, each command of the pages taken once by its row, the README's
    edit typed where a row asks for it; then the edit typed elsewhere, and the steps again."""
    done = set()
    for row in ROWS:
        if row.edited:
            type_edit(row.edited)
        for command in found:
            # A command given twice, once with a comment beside it, runs once.
            typed_as = (id(row), re.sub(r"\s+#.*", "", command.text))
            if row.matches(command) and typed_as not in done:
                done.add(typed_as)
                step(row, command)
    for where in ELSEWHERE:
        type_edit(where)
        for pattern, check in AGAIN:
            row = Row(README, pattern, check)
            command = next((command for command in found if row.matches(command)), None)
            if command:
                step(row, command, f", with the edit {where}")


class Stopped(Exception):
    pass


def stopped(number, frame):
    raise Stopped(signal.Signals(number).name)


def main():
    # A walk that is stopped ends the command that it runs, as the command's time limit does.
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, stopped)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "walkthrough")
    args = parser.parse_args()

    found = commands()
    failed = []
    # Every command of the pages has its row, and every row its command.
    for command in found:
        rows = [row for row in ROWS if row.matches(command)]
        if len(rows) != 1:
            failed.append(f"{command.page}: `{command.text}` is taken by {len(rows)} rows of the walkthrough, not one")
    for row in ROWS:
        if not any(row.matches(command) for command in found):
            failed.append(f"no command of {row.page or 'the pages'} matches the row `{row.pattern}`: mend the row with the page")

    # A learner's environment: nothing of the run that started this one chooses how it builds.
    env = {k: v for k, v in os.environ.items() if not k.startswith(("FAUNA_", "CMAKE_", "CTEST_", "MAKE")) and k != "MFLAGS"}
    out = args.out.resolve()
    tree, logs = out / "fauna", out / "logs"
    copy_tree(tree, env)
    logs.mkdir(parents=True, exist_ok=True)
    walk = Walk(tree, logs, env)
    print(f"walkthrough: the pages' steps in {tree}, each run's output in {logs}", flush=True)
    begun = time.monotonic()

    def step(row, command, label=""):
        if row.not_run:
            print(f"not run  {command.page}: `{command.text}`: {row.not_run}", flush=True)
            return
        run = walk.run(command.text, row.timeout)
        try:
            problems = row.check(run, walk)
        except Claim as error:
            problems = [str(error)]
        except (OSError, ValueError, KeyError) as error:
            problems = succeeds(run, walk) + [f"what it should have made is not there: {error!r}"]
        number = walk.runs.index(run) + 1
        mark = "ok  " if not problems else "FAIL"
        print(f"{mark}     {command.page}: `{command.text}`{label} ({run.seconds:.1f} s, {logs}/{number:02}.out)", flush=True)
        for problem in problems:
            print(f"           {problem[:3000]}", flush=True)
        if problems:
            for name, said, lines in (("standard output", run.stdout, 10), ("standard error", run.stderr, 5)):
                tail = said.decode(errors="replace").splitlines()[-lines:]
                if tail:
                    print(f"           its {name} ends:\n" + "\n".join("             | " + line for line in tail), flush=True)
            failed.append(f"{command.page}: `{command.text}`{label}")

    def type_edit(where):
        try:
            file, klass, lines = edit()
        except Claim as error:
            failed.append(str(error))
            print(f"FAIL     {error}")
            return
        path = tree / file
        path.write_text(typed(path.read_text(), klass, lines, where))
        print(f"edit     {README}: {lines.strip()!r} typed into {klass} in {file}, {where}", flush=True)

    try:
        walk_the_rows(found, step, type_edit)
    except (Stopped, KeyboardInterrupt) as error:
        name = str(error) or "SIGINT"
        at = f"`{walk.running}`, whose process group was ended" if walk.running else "between two commands"
        print(f"walkthrough: STOPPED by {name} at {at}")
        return 130 if name == "SIGINT" else 143

    seconds = time.monotonic() - begun
    if failed:
        print(f"walkthrough: FAILED after {seconds:.0f} s:")
        for what in failed:
            print(f"  {what}")
        return 1
    print(f"walkthrough: every step of the pages did what they say, in {seconds:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
