"""sources.py: the source files beside the machine code: a function's instructions grouped under
the line of the source that each came from, the files that a learner reads beside them, a path of
the line table as the learner finds it, and the lines that an experiment's edit changed.
"""

import difflib
import itertools
import os

from calls import cleanup
from names import FILES, FOLDER


def listing(binary, symbol, folders):
    """A function's source lines, each above the instructions that came from it as the line
    table pairs them: [[file, text of the line]], a file looked for in the folders in turn (the
    program's own, then the run-time layer's), and each line's instructions by their offset in
    the function (their texts are the explorer's -O0 view's); the offsets of the exception
    clean-up code; and the text that an instruction's address names, where it names a
    zero-ended text."""
    code = binary.instructions(symbol["address"], binary.end_of(symbol))
    groups, offsets = [], []
    for (file, number), run in itertools.groupby(code, lambda ins: (binary.line_at(ins.address) or ("", "", None))[1:]):
        run = list(run)
        groups.append(list(source_line(binary, file, number, folders)))
        offsets.append([f"{ins.address - symbol['address']:#x}" for ins in run])
    at = {}
    for ins in code:
        if ins.refers is not None:
            text = binary.text_at(ins.refers)
            if text is not None:
                at[ins.text[ins.text.index("<") : ins.text.index(">") + 1]] = text
    return dict(
        groups=groups,
        offsets=offsets,
        cleanup=[f"{code[j].address - symbol['address']:#x}" for j in cleanup(binary, code)],
        strings=at,
    )


def source_line(binary, file, number, folders):
    """(the file as the listing names it, the text of the line) of a row of the line table."""
    if number is None:
        return file, ""
    for folder in folders:
        path = os.path.join(folder, file)
        if os.path.isfile(path):
            with open(path) as f:
                return os.path.join(os.path.basename(folder), file), f.read().splitlines()[number - 1].strip()
    raise SystemExit(f"binaries: {file}, a source of {binary.path}, is in none of {', '.join(folders)}")


def shown_path(path, build, folder):
    """A file of the line table as the learner finds it: within the repository, or a library
    header by its name."""
    if folder and path.startswith(folder + "/"):
        return os.path.basename(path)
    if path.startswith(build["source_dir"] + "/"):
        return os.path.relpath(path, build["source_dir"])
    return os.path.basename(path)


def sources(folder, names):
    """The lines of each of the files that the folder has."""
    found = {}
    for name in names:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path) as f:
                found[name] = f.read().splitlines()
    return found


def sources_of(build):
    """The sources that the learner reads beside the instructions, by program."""
    return {program: sources(os.path.join(build["source_dir"], folder), FILES[program]) for program, folder in FOLDER.items()}


def compared(original, edited, name):
    """A file's lines in the original and in the edited copy, and difflib's account of the edit."""
    with open(os.path.join(original, name)) as f:
        old = f.read().splitlines()
    with open(os.path.join(edited, name)) as f:
        new = f.read().splitlines()
    return old, new, difflib.SequenceMatcher(a=old, b=new, autojunk=False).get_opcodes()


def changed_lines(original, edited, names):
    """The edit of each file that the copy changed, hunk by hunk as difflib finds them, each as
    the edit it is: lines inserted after a line of the original (0: at the top), lines of the
    original replaced, with their old text, or lines removed, with theirs and the line of the copy
    that they stood after. The original's lines are numbered in "old" and "after", the copy's in
    "lines", from 1."""
    changed = {}
    for name in names:
        old, _, edit = compared(original, edited, name)
        hunks = []
        for tag, i1, i2, j1, j2 in edit:
            if tag == "insert":
                hunks.append(dict(edit="inserted", after=i1, lines=list(range(j1 + 1, j2 + 1))))
            elif tag == "replace":
                hunks.append(dict(edit="replaced", old=list(range(i1 + 1, i2 + 1)), was=old[i1:i2], lines=list(range(j1 + 1, j2 + 1))))
            elif tag == "delete":
                hunks.append(dict(edit="removed", old=list(range(i1 + 1, i2 + 1)), was=old[i1:i2], after=j1))
        if hunks:
            changed[name] = hunks
    return changed
