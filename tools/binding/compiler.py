"""compiler.py: what the build's compiler says of the sources when it is asked again, with the
build's own flags: the optimizer's dump of xfauna1x's run and its remarks on the calls of Zvuky,
its account of the classes' layout and tables, and the sources compiled with -g, whose listing
ties an optimized function's instructions to the lines that they came from.
"""

import json
import os
import re
import shlex
import subprocess
import tempfile

from binaries import inline_listing, run


def without_numbers(line):
    """A line of the compiler's dump or remarks without the numbers that GCC gives its own unnamed
    declarations (D.32778) and call graph nodes (Zvuky() const/541): a change of a system header
    moves them, and nothing on the pages depends on them."""
    line = re.sub(r"\bD\.\d+", "D.…", line)
    return re.sub(r"(?<=[\w)])/\d+\b", "", line)


def compile_again(build, source, options):
    """The source compiled again with the build's flags and the options, in a folder of its own:
    what the compiler wrote to standard error, and its dump files by their last suffix."""
    with tempfile.TemporaryDirectory() as folder:
        argv = [build["compiler"], *build["flags"].split(), f"-I{os.path.join(build['source_dir'], 'rtl')}"]
        argv += [*options, "-c", source, "-o", os.path.join(folder, "x.o"), "-dumpdir", folder + "/"]
        result = subprocess.run(argv, cwd=folder, capture_output=True, text=True)
        if result.returncode != 0:
            raise SystemExit(f"{' '.join(argv)} ended with status {result.returncode}:\n{result.stderr}")
        dumps = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), errors="replace") as f:
                dumps[name.rsplit(".", 1)[-1]] = f.read()
    return result.stderr, dumps


def compiler_dump(build, folder=None):
    """The optimizer's own account of xfauna1x's run: the program's source compiled again with the
    build's flags, -fdump-tree-optimized and -fopt-info-optimized. From the dump, the lines of the
    run that show the copies of the names and the calls of Zvuky; from the remarks, those that say
    where a call of Zvuky became direct or was inlined, each with its place in the source."""
    folder = folder or os.path.join(build["source_dir"], "xfauna1x")
    remarks, dumps = compile_again(build, os.path.join(folder, "xfauna1x.cpp"), ["-fdump-tree-optimized", "-fopt-info-optimized"])
    beh = re.search(r"^void \{anonymous\}::beh \(\)\n\{\n(.*?)^\}", dumps["optimized"], re.S | re.M).group(1)
    wanted = r"__builtin_memcpy \(|_vptr\.Zvire;$|OBJ_TYPE_REF|= \w+::Zvuky \(|rtl::allocate \("
    dump = [without_numbers(line.strip()) for line in beh.splitlines() if re.search(wanted, line)]
    said = []
    for line in remarks.splitlines():
        m = re.match(r"^(?:.*/)?([\w.]+:\d+):\d+: optimized:\s+(.*)$", line)
        if m and re.search(r"(converting indirect call|Inlin\w+ virtual) .*Zvuky", m.group(2)):
            said.append(without_numbers(f"{m.group(1)}: {re.sub(r' which now has .*', '', m.group(2))}"))
    return dump, list(dict.fromkeys(said))


def class_dump(build):
    """GCC's own account of xfauna1x's classes (-fdump-lang-class): each type's table, entry by
    entry, its size and where its table pointer points, with the compiler's addresses left off."""
    _, dumps = compile_again(build, os.path.join(build["source_dir"], "xfauna1x", "xfauna1x.cpp"), ["-fdump-lang-class"])
    blocks = [b.strip() for b in dumps["class"].split("\n\n") if b.strip()]
    wanted = [b for b in blocks if re.match(r"^(Vtable for|Class) (Zvire|Pes|Kocka)$", b.splitlines()[0])]
    return [re.sub(r"\((?:0x)+[0-9a-f]+\)", "(0x…)", line) for b in wanted for line in b.splitlines() + [""]][:-1]


def compiled_with_lines(build, files):
    """The sources compiled again as the build compiled them, with -g, which GCC guarantees
    leaves the code as it was: the inline listing of each function of the object files, from
    every command that compiles one of the files (a file may be compiled for several targets)."""
    database = os.path.join(build["binary_dir"], "compile_commands.json")
    with open(database) as f:
        commands = json.load(f)
    listings = []
    with tempfile.TemporaryDirectory() as folder:
        for n, entry in enumerate(c for c in commands if c["file"] in files):
            argv = shlex.split(entry["command"])
            if "-O0" in argv:
                continue
            out = os.path.join(folder, f"{n}.o")
            argv[argv.index("-o") + 1] = out
            run(argv + ["-g"], cwd=entry["directory"])
            listings.append(inline_listing(build["objdump"], out))
    if not listings:
        raise SystemExit(f"binaries: no command of {database} compiles {', '.join(files)}")
    return listings


