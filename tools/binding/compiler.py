"""compiler.py: what the build's compiler says of the sources when it is asked again, with the
build's own flags: the optimizer's dump of xfauna1x's run and its remarks on the calls of Zvuky,
its account of the classes' layout and tables, and the sources compiled with -g, whose listing
ties an optimized function's instructions to the lines that they came from.
"""

import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import tempfile

from binaries import cached, digest, inline_listing, run
from names import TYPES


def command_words(command):
    """The words of a command of compile_commands.json, as make and then the shell take them.
    CMake's Makefile generator writes a `$` there as make has it, `$$`, and a path that holds one
    between double quotes as `\\$`, which shlex, unlike the shell, keeps as it is: the shell
    itself splits it."""
    said = subprocess.run(["sh", "-c", 'printf "%s\\0" ' + command.replace("$$", "$")], capture_output=True, check=True)
    return [os.fsdecode(word) for word in said.stdout.split(b"\0")[:-1]]


def without_numbers(line):
    """A line of the compiler's dump or remarks without the numbers that GCC gives its own unnamed
    declarations (D.32778) and call graph nodes (Zvuky() const/541): a change of a system header
    moves them, and nothing on the pages depends on them."""
    line = re.sub(r"\bD\.\d+", "D.…", line)
    return re.sub(r"(?<=[\w)])/\d+\b", "", line)


def compile_again(build, source, options):
    """The source compiled again with the build's flags and the options, in a folder of its own:
    what the compiler wrote to standard error, and its dump files by their last suffix."""
    argv = [build["compiler"], *build["flags"].split(), f"-I{os.path.join(build['source_dir'], 'rtl')}", *options, "-c", source]
    return cached(compiled_again_key(build, source, argv), lambda: compile_now(argv))


def compile_now(argv):
    with tempfile.TemporaryDirectory() as folder:
        argv = argv + ["-o", os.path.join(folder, "x.o"), "-dumpdir", folder + "/"]
        result = subprocess.run(argv, cwd=folder, capture_output=True, text=True)
        if result.returncode != 0:
            raise SystemExit(f"{' '.join(argv)} ended with status {result.returncode}:\n{result.stderr}")
        dumps = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), errors="replace") as f:
                dumps[name.rsplit(".", 1)[-1]] = f.read()
    return result.stderr, dumps


def compiled_again_key(build, source, argv):
    """The key under which a compile of source by argv is kept: the command, this file's code and
    the content of every file that the build's own compile of source depended on; None where the
    build has no such compile with its list of them (the sources of a folder that it did not
    build)."""
    _, _, depends = next(compiles(build, [source]), (None, None, None))
    if depends is None:
        return None
    return ("compiled again", digest(__file__), argv, digest(shutil.which(argv[0]) or argv[0]), [(f, digest(f)) for f in depends])


def compiles(build, files):
    """Each optimized compile of one of the files in the build's compile_commands.json (a file may
    be compiled for several targets): its entry, its words, and the files that it depended on."""
    with open(os.path.join(build["binary_dir"], "compile_commands.json")) as f:
        commands = json.load(f)
    for entry in commands:
        if entry["file"] not in files:
            continue
        argv = command_words(entry["command"])
        if "-O0" not in argv:
            yield entry, argv, depended_on(os.path.join(entry["directory"], argv[argv.index("-o") + 1] + ".d"))


def depended_on(depfile):
    """The files that the build's compiler listed in an object's dependency file (-MD), or None
    where there is none or one of them is gone: the compile is then made again, not taken from
    the cache. make's escapes are undone: a blank as "\\ ", a dollar as "$$"."""
    try:
        with open(depfile) as f:
            text = f.read()
    except OSError:
        return None
    words = re.split(r"(?<!\\)\s+", text.replace("\\\n", " ").strip())
    files = [w.replace("\\ ", " ").replace("$$", "$") for w in words[1:] if w]
    if not words or not words[0].endswith(":") or not all(os.path.isfile(f) for f in files):
        return None
    return sorted(files)


def compiler_dump(build, folder=None):
    """The optimizer's own account of xfauna1x's run: the program's source compiled again with the
    build's flags, -fdump-tree-optimized and -fopt-info-optimized. From the dump, the lines of the
    run that show the copies of the names and the calls of Zvuky; from the remarks, those that say
    where a call of Zvuky became direct or was inlined, each with its place in the source."""
    folder = folder or os.path.join(build["source_dir"], "xfauna1x")
    remarks, dumps = compile_again(build, os.path.join(folder, "xfauna1x.cpp"), ["-fdump-tree-optimized", "-fopt-info-optimized"])
    beh = re.search(r"^void \{anonymous\}::beh \(\)\n\{\n(.*?)^\}", dumps["optimized"], re.S | re.M).group(1)
    # The lines that a learner follows from a heap animal's storage to the call: the storage,
    # the object's address that the call passes (_13 = &_16->bytes), the store of its table
    # pointer, its name's buffer, the copies, the table pointer read again and the slot read
    # out of the table through it.
    wanted = (r"__builtin_memcpy \(|_vptr\.Zvire;$|OBJ_TYPE_REF|= \w+::Zvuky \(|rtl::allocate \(|^_\d+ = &_\d+->bytes;$"
              r"|^MEM\[\(struct Zvire \*\)_\d+\]\._vptr\.Zvire = |^_\d+ = &MEM\[\(struct basic_string \*\)_\d+ \+ \d+B\]\.\S+\._M_local_buf;$")
    dump, tables = [], set()
    for line in (line.strip() for line in beh.splitlines()):
        read = re.fullmatch(r"(_\d+) = \*(_\d+);", line)
        if re.search(wanted, line) or (read and read.group(2) in tables):
            dump.append(without_numbers(line))
            if line.endswith("._vptr.Zvire;"):
                tables.add(line.split(" = ")[0])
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
    wanted = [b for b in blocks if re.match(rf"^(Vtable for|Class) ({'|'.join(TYPES)})$", b.splitlines()[0])]
    return [re.sub(r"\((?:0x)+[0-9a-f]+\)", "(0x…)", line) for b in wanted for line in b.splitlines() + [""]][:-1]


def compiled_with_lines(build, files):
    """The sources compiled again as the build compiled them, with -g, which GCC guarantees
    leaves the code as it was: the inline listing of each function of the object files, from
    every command that compiles one of the files (a file may be compiled for several targets)."""
    jobs = []
    with tempfile.TemporaryDirectory() as folder:
        for n, (entry, argv, depends) in enumerate(compiles(build, files)):
            out = os.path.join(folder, f"{n}.o")
            argv[argv.index("-o") + 1] = out

            def listing(argv=argv, entry=entry, out=out):
                run(argv + ["-g"], cwd=entry["directory"])
                return inline_listing(build["objdump"], out)

            key = None
            if depends is not None:
                key = ("listing", digest(__file__), argv[: argv.index("-o")] + argv[argv.index("-o") + 2 :], entry["directory"],
                       digest(shutil.which(build["objdump"]) or build["objdump"]), [(f, digest(f)) for f in depends])
            jobs.append((key, listing))
        # The compiles are most of a read: they run side by side, one for each core.
        with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            listings = list(pool.map(lambda job: cached(*job), jobs))
    if not listings:
        database = os.path.join(build["binary_dir"], "compile_commands.json")
        raise SystemExit(f"compiler: no command of {database} compiles {', '.join(files)}")
    return listings
