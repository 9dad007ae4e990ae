#!/usr/bin/env python3
"""package.py: makes the ZIP as `cpack` makes it and checks what a Windows user unpacks: the four
programs and their own README, side by side in one folder, with the line ends that every Notepad
shows.

Usage: package.py --build-dir DIR --cpack PATH
"""

import argparse
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "binding"))
from names import PROGRAMS  # noqa: E402

TITLE = b"fauna 1.0: a dog, a cat and a general animal\r\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", type=Path, required=True)
    parser.add_argument("--cpack", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="fauna-package-") as temp:
        done = subprocess.run([args.cpack, "--config", str(args.build_dir / "CPackConfig.cmake"), "-B", temp],
                              capture_output=True, text=True)
        zips = list(Path(temp).glob("*.zip"))
        if done.returncode != 0 or len(zips) != 1:
            sys.exit(f"cpack made {len(zips)} ZIP files and ended with {done.returncode}:\n{done.stdout}{done.stderr}")
        folder = zips[0].name.removesuffix(".zip")
        with zipfile.ZipFile(zips[0]) as archive:
            names = sorted(archive.namelist())
            expected = sorted(f"{folder}/{name}" for name in [f"{p}.exe" for p in PROGRAMS] + ["README.txt"])
            if names != expected:
                sys.exit(f"the ZIP holds {names}, not {expected}")
            readme = archive.read(f"{folder}/README.txt")
    problems = []
    if not readme.startswith(TITLE):
        problems.append(f"the README starts with {readme[:60]!r}, not the page for the programs' users")
    if readme.count(b"\n") != readme.count(b"\r\n"):
        problems.append("a line of the README ends without a carriage return")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
