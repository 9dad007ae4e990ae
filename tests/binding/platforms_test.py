#!/usr/bin/env python3
"""platforms_test.py: a platform is its row in tools/names.json, the toolchain file that the row
names and the configure preset that builds with it. In a copy of the tools and the scripts, a
throwaway row, a copy of the ARM row under a new name, is added as a maintainer would add one:
a row that lacks its toolchain file or a preset of its own is refused by scripts/binding-page.sh
before anything is built, and by scripts/test.sh, in one line that names what it lacks; once its
toolchain file and its preset are there, the page writer's list of presets and the test suites
take it from the row alone.

Usage: platforms_test.py --out D
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
NEW = "riscv64-linux"
TOOLCHAIN = "cmake/riscv64-linux-gnu.cmake"

# What the new row takes from the ARM row it copies, what else is added beside it, and what the
# scripts then say of it: the line of the refusal, or None where the row is taken.
CASES = [
    ("a row alone, without its toolchain file or its preset", dict(preset="riscv64", toolchain=TOOLCHAIN), False,
     f"lacks its toolchain file {TOOLCHAIN} and its preset riscv64 in CMakePresets.json"),
    ("a copy of the ARM row under a new name, its preset the ARM one's", {}, False,
     "lacks a preset of its own (arm64 is aarch64-linux's)"),
    ("a row whose preset builds with another toolchain file", dict(preset="clang", toolchain=TOOLCHAIN), True,
     f"lacks a preset that builds with {TOOLCHAIN} (its preset clang builds with cmake/clang.cmake)"),
    ("a row with its toolchain file and its preset", dict(preset="riscv64", toolchain=TOOLCHAIN), True, None),
]


def tree(out, name, row, files):
    """A copy of the tools, the scripts, the toolchain files and the presets, with the new row,
    and its toolchain file and preset where files is true."""
    top = os.path.join(out, name)
    shutil.rmtree(top, ignore_errors=True)
    for part in ("tools", "scripts", "cmake"):
        shutil.copytree(os.path.join(ROOT, part), os.path.join(top, part), ignore=shutil.ignore_patterns("__pycache__"))
    with open(os.path.join(ROOT, "CMakePresets.json")) as f:
        presets = json.load(f)
    with open(os.path.join(ROOT, "tools", "names.json")) as f:
        names = json.load(f)
    names["platforms"][NEW] = dict(names["platforms"]["aarch64-linux"], label="64-bit RISC-V Linux", suite="riscv64", **row)
    if files:
        shutil.copy(os.path.join(top, "cmake", "aarch64-linux-gnu.cmake"), os.path.join(top, TOOLCHAIN))
        presets["configurePresets"].append(dict(name="riscv64", inherits="ci", toolchainFile="${sourceDir}/" + TOOLCHAIN))
    for path, table in (("tools/names.json", names), ("CMakePresets.json", presets)):
        with open(os.path.join(top, path), "w") as f:
            json.dump(table, f, indent=1)
    return top


def run(top, *argv):
    return subprocess.run(["bash", *argv], cwd=top, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    broken = 0
    for n, (label, row, files, lacks) in enumerate(CASES):
        top = tree(args.out, f"case{n}", row, files)
        listed = run(top, "scripts/test.sh", "--list")
        if lacks is not None:
            line = f"names.py: the platform {NEW} of tools/names.json {lacks}\n"
            page = run(top, "scripts/binding-page.sh")
            said = [(s.returncode, s.stdout, s.stderr) for s in (page, listed)]
            holds = said == [(1, "", line)] * 2 and not os.path.exists(os.path.join(top, "build"))
        else:
            presets = run(top, "-c", "python3 tools/binding/names.py presets")
            said = [presets.stdout.splitlines()[-1:], [s for s in listed.stdout.splitlines() if s.startswith("riscv64 ")]]
            holds = presets.returncode == listed.returncode == 0 and said == [
                ["riscv64\t64-bit RISC-V Linux\tgdb-multiarch qemu-aarch64 setarch"],
                ["riscv64     the 64-bit RISC-V Linux build, its suites under qemu-user"]]
        print(f"binding {'ok  ' if holds else 'FAIL'} platforms, {label}: " + ("taken" if lacks is None else "refused")
              + ("" if holds else f": {said!r}"))
        broken += not holds
    print(f"binding platforms: {broken} rule(s) broken")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
