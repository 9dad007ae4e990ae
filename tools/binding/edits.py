#!/usr/bin/env python3
"""edits.py: an experiment's edit made on a copy of the learner's program folder. The learner's
tree is input that the edit has not seen, so the edit is made as a patch tool applies a patch:
an edit that is already in the tree is recognised and left as it stands, and an experiment whose
edit no longer applies, or whose edited copy does not compile, is left out: said in two lines,
built from the unedited copy so that the build goes on, and skipped by the readers.

  compile --experiment E --from F --to T -- COMPILER ARGS...
        compiles one source of experiment E's copy T, as CMake's compiler launcher; where that
        fails, E is left out and the same source of the learner's folder F is compiled instead,
        so that the build fails only where the program itself does not compile.

Beside each copy: edit.json, which of its edits were in the tree already (each by its file and
the text that it puts there), and left-out, the two
lines that say why it was left out, where it was.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys

STATE = "edit.json"
LEFT_OUT = "left-out"
# What became of an edit on the learner's tree.
APPLIED, ALREADY, GONE = "applied", "already in your tree", "gone"


def squeezed(text):
    return re.sub(r"\s+", " ", text).strip()


def added_text(old, new):
    """The text that an edit only adds, where new is old with more before or after it; None
    where the edit replaces."""
    return new[len(old):] if new.startswith(old) else new[: -len(old)] if new.endswith(old) else None


def state(text, old, new, count):
    """What the edit old -> new, expected count times, meets in text. An edit that only adds text
    is there already where the added text is, whatever the blanks and lines around it: the
    README's Zvuky typed before Inicializuj or on its line is the same dog's Zvuky. An edit that
    replaces is there already where its new text is and its old text is not."""
    added = added_text(old, new)
    if added is not None and squeezed(added) and squeezed(text).count(squeezed(added)) >= count:
        return ALREADY
    if added is None and text.count(old) == 0 and text.count(new) >= count:
        return ALREADY
    return APPLIED if text.count(old) == count else GONE


def edit(name, experiment, source, to):
    """The copy of the program folder source in to, with the experiment's edits made on it, or
    without them where one no longer applies. The copies are made now, and their times say so: a
    copy with its original's older time would leave make's outputs older than this script, and
    every build would make them again."""
    shutil.rmtree(to, ignore_errors=True)
    shutil.copytree(source, to, copy_function=shutil.copy)
    texts, already = {}, []
    for file, old, new, count in experiment["edits"]:
        path = os.path.join(to, file)
        if path not in texts:
            with open(path) as f:
                texts[path] = f.read()
        found = state(texts[path], old, new, count)
        if found == GONE:
            from experiments import TABLE
            from writing import PAGE_WORDS

            said, there = PAGE_WORDS["edits"], texts[path].count(old)
            line = old.strip().splitlines()[0]
            values = dict(name=name, file=shown(source, file), line=line, there=there, table=TABLE, count=count)
            leave_out(to, [said["gone"].format(**values), said["count" if there else "missing"].format(**values)])
            return 0
        if found == ALREADY:
            # By the text that it puts there, as the learner would look for it.
            added = added_text(old, new)
            already.append([file, squeezed(new if added is None else added)])
        else:
            texts[path] = texts[path].replace(old, new)
    for path, text in texts.items():
        with open(path, "w") as f:
            f.write(text)
    with open(os.path.join(to, STATE), "w") as f:
        json.dump({"already": already}, f)
    return 0


def shown(source, file):
    """A file of the program's folder as the learner finds it in the tree."""
    return f"{os.path.basename(os.path.normpath(source))}/{file}"


def leave_out(to, lines):
    """Leaves the experiment of the copy to out, saying why once: the first compile or edit that
    finds it says the lines, on standard error, and keeps them beside the copy."""
    try:
        fd = os.open(os.path.join(to, LEFT_OUT), os.O_WRONLY | os.O_CREAT | os.O_EXCL)
    except FileExistsError:
        return
    with os.fdopen(fd, "w") as f:
        f.write("".join(f"{line}\n" for line in lines))
    for line in lines:
        print(f"experiments: {line}", file=sys.stderr)


def compile_command(args):
    """The build's compile of one source of the copy; where it fails, the learner's own source."""
    argv = args.command[1:] if args.command[:1] == ["--"] else args.command
    tried = subprocess.run(argv, capture_output=True, text=True, errors="replace")
    # Only an error that the compiler finds at a place in the edited copy (FILE:LINE:COL: error:, as
    # GCC and clang write it) leaves the experiment out. A compile stopped by a signal (Ctrl+C), or
    # one that fails for want of a file or of memory (the driver's own "clang: error: …"), fails as
    # any compile does, and the next build tries it again: a mark left for it would outlive the cause.
    error = next((line for line in tried.stderr.splitlines() if re.match(r"[^:\s][^:]*:\d+:\d+: error: ", line)), None)
    if tried.returncode <= 0 or error is None:
        sys.stdout.write(tried.stdout)
        sys.stderr.write(tried.stderr)
        return tried.returncode if tried.returncode >= 0 else 128 - tried.returncode
    to = os.path.normpath(args.to) + os.sep
    source = os.path.normpath(args.__dict__["from"])
    own = [source + os.sep + word[len(to):] if word.startswith(to) else word for word in argv]
    instead = subprocess.run(own)
    if instead.returncode != 0:
        # The learner's own source does not compile either: the program's error, not the experiment's.
        return instead.returncode
    # Only now, on the way out: the launcher of every compile of a copy starts nothing it need not.
    from experiments import EXPERIMENTS
    from writing import PAGE_WORDS

    said = PAGE_WORDS["edits"]
    files = ", ".join(dict.fromkeys(shown(source, file) for file, *_ in EXPERIMENTS[args.experiment]["edits"]))
    folder, error = os.path.basename(source), error.replace(to, "")
    leave_out(args.to, [said["broken"].format(name=args.experiment, files=files),
                        said["error"].format(name=args.experiment, folder=folder, error=error)])
    return 0


def read(build):
    """The build (build.json) with only the experiments that were built, each with the files
    whose edit was in the tree already; and, by name, the lines that say why each of the others
    was left out."""
    built, left = {}, {}
    for name, experiment in build["experiments"].items():
        folder = experiment["sources"]
        if os.path.exists(os.path.join(folder, LEFT_OUT)):
            with open(os.path.join(folder, LEFT_OUT)) as f:
                left[name] = f.read().splitlines()
            continue
        already = []
        if os.path.exists(os.path.join(folder, STATE)):
            with open(os.path.join(folder, STATE)) as f:
                already = json.load(f)["already"]
        built[name] = dict(experiment, already=already) if already else experiment
    return dict(build, experiments=built), left


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command_name", required=True)
    c = commands.add_parser("compile")
    c.add_argument("--experiment", required=True)
    c.add_argument("--from", required=True)
    c.add_argument("--to", required=True)
    c.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    return compile_command(args)


if __name__ == "__main__":
    sys.exit(main())
