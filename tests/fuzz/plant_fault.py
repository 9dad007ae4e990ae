#!/usr/bin/env python3
"""plant_fault.py: writes a copy of a source file with one fault planted in it, as a patch in
unified form says. Each hunk is found by its text alone (the lines that it removes and the
context around them), wherever it stands now, so that an edit elsewhere in the file does not
move the fault out of place. A hunk whose text is no longer there, or stands there more than
once, stops the script with the patch's name and the hunk's first line: the patch is to be made
again against the code as it is.
Usage: plant_fault.py PATCH SOURCE COPY
"""

import os
import sys


def hunks(patch_lines):
    """The (before, after) lines of each hunk of the patch."""
    found = []
    for line in patch_lines:
        if line.startswith("@@"):
            found.append(([], []))
        elif found and line[:1] in (" ", "-", "+") and not line.startswith(("--- ", "+++ ")):
            before, after = found[-1]
            if line[0] != "+":
                before.append(line[1:])
            if line[0] != "-":
                after.append(line[1:])
        elif found and line.rstrip("\n") == "":
            # An empty context line, as an editor that strips trailing blanks leaves it.
            found[-1][0].append("\n")
            found[-1][1].append("\n")
    return found


def places(lines, block):
    """Where the block of lines stands in the file."""
    return [at for at in range(len(lines) - len(block) + 1) if lines[at : at + len(block)] == block]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n")[-2])
    patch, source, copy = sys.argv[1:]
    with open(patch) as f:
        changes = hunks(f.readlines())
    with open(source) as f:
        lines = f.readlines()
    if not changes:
        sys.exit(f"plant_fault: {patch} holds no hunk")
    for number, (before, after) in enumerate(changes, 1):
        found = places(lines, before)
        if len(found) != 1:
            where = "no longer holds" if not found else f"holds {len(found)} times"
            sys.exit(f"plant_fault: the fault {patch} cannot be planted: {source} {where} the text of its hunk "
                     f"{number}, from: {before[0].rstrip() if before else '(nothing)'}\n"
                     f"Make the patch again against the code as it is now.")
        lines[found[0] : found[0] + len(before)] = after
    os.makedirs(os.path.dirname(os.path.abspath(copy)), exist_ok=True)
    with open(copy, "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
