"""claims.py: what the binding pages say of the facts, each checked once. The prose is in the pages'
templates (tools/binding/lesson.md.in and reference.md.in); each value or sentence there that
states a fact of the build is a named slot, {{name}} or {{name.part}}, and its claim here: a
function of the facts of every platform that checks what the sentence says and gives the slot's
text (a dict of texts for a sentence with several values, "" for a sentence whose words are all in
the template). When the facts no longer say it, the claim is unmet and writing.fill names the slot
and its sentence. Where the lesson and the reference state the same fact, both take the same
function here. The words that a claim gives around its values (a table's cells, the notes of an
instruction, the explorer's reasons) are the "claims" section of tools/binding/words.json: a
claim gives values and verdicts, its messages to a developer alone are written here.
"""

import functools
import os
import re
import textwrap
import urllib.parse

import experiments as experiments_module
from experiments import BUILD_WORDS, EXPERIMENTS, TABLE
from facts import kept_code
from names import BUILDS, EXPLORER, FOLDER, LATE, NATIVE, PLATFORM, PLATFORMS, PRINTS, PROGRAMS, RUNS, TISK, TYPES
from notes import annotate
from writing import NUMBERS, PAGE_WORDS, Unmet, typed

# The words that the claims give beside their values: tools/binding/words.json's.
SAY = PAGE_WORDS["claims"]
# The number words of tools/binding/untyped.md: a count, a number of times, a place from the second.
SPELLED = dict(enumerate(NUMBERS["counts"]))
TIMES = dict(enumerate(NUMBERS["times"], 1))
PLACES = dict(enumerate(NUMBERS["places"], 2))
BOTH = NUMBERS["others"][0]

def platform_where(**values):
    """The one platform whose row in tools/names.json has these values: where a sentence speaks of
    the Windows build or the ARM one, it speaks of a property of its row, not of its name."""
    found = [p for p, row in PLATFORM.items() if all(row[k] == v for k, v in values.items())]
    if len(found) != 1:
        raise SystemExit(f"claims: the sentences speak of the one platform of tools/names.json whose {values}, and it has {found or 'none'}")
    return found[0]


# The platforms that the sentences speak of by what they are: the Windows build, the one of
# 32-bit words, the ARM one; the Linux builds, and those of 64-bit words.
WINDOWS, NARROW, A64 = platform_where(system="Windows"), platform_where(word=4), platform_where(isa="aarch64")
LINUX = tuple(p for p, row in PLATFORM.items() if row["system"] == "Linux")
WIDE = tuple(p for p, row in PLATFORM.items() if row["word"] == 8)
# Where each platform passes this, the hidden return slot of a std::string, and this beside it.
THIS = {p: row["registers"]["this"] for p, row in PLATFORM.items()}
RETURN_SLOT = {p: row["registers"]["return_slot"] for p, row in PLATFORM.items()}
THIS_BESIDE_SLOT = {p: row["registers"]["this_beside_return_slot"] for p, row in PLATFORM.items()}
# A pointer's size, and where in the table slot [0] starts.
POINTER = {p: row["word"] for p, row in PLATFORM.items()}
SLOT_AT = {p: row["table_pointer_at"] for p, row in PLATFORM.items()}
# The programs whose Zvuky is not virtual, beside those whose is (LATE).
EARLY = tuple(p for p in PROGRAMS if p not in LATE)
# The name's copy into a heap animal in the compiler's dump: its length is a variable.
VARIABLE_COPY = r"__builtin_memcpy \(.*, [A-Za-z_]\w*\);$"

# The lesson's slots by name: each function marked @lesson below.
LESSON = {}


def spoken(items):
    """items as a sentence lists them: a, b and c."""
    return SAY["and"].join(filter(None, [", ".join(items[:-1]), items[-1]]))


def must(holds):
    """The claim stands only if holds."""
    if not holds:
        raise Unmet


def lesson(function):
    """A claim of the lesson, which knows the experiments whose outcome it read (outcome()): a
    sentence that states one gives its answer away, so the page holds its slot after that
    experiment's question (writing.fill, by the claim's gives). The function itself stays as it
    is for the other claims and the reference that call it."""
    @functools.wraps(function)
    def claim(facts):
        READ.append(set())
        try:
            return function(facts)
        finally:
            claim.gives = frozenset(READ.pop())

    claim.gives = frozenset()
    LESSON[function.__name__] = claim
    return function


# The experiments whose outcome each claim now running has read, innermost last.
READ = []


def outcome(facts, name):
    """What the experiment name did, as the claim that states it reads it: the lesson may state
    it only after the experiment's question. None for an experiment that is not in the facts."""
    if READ:
        READ[-1].add(name)
    return facts[NATIVE]["experiments"].get(name)


def marked(attribute, value=True):
    """A claim marked for writing.fill, by the attribute that it reads."""
    def mark(function):
        setattr(function, attribute, value)
        return function
    return mark


# The claims that refute a sentence, by name: no page may say it, whichever page the claim fills.
REFUTING = {}


def refutes(*said):
    """A claim that shows false each sentence of said, (a pattern, why): no page may say it
    (writing.fill)."""
    def mark(function):
        REFUTING[function.__name__] = function
        return marked("refutes", said)(function)
    return mark


# The claim whose values are the experiments' questions, one for each by its name.
asks = marked("asks")


# What both pages claim.


def first(excerpts, kind):
    return next((e for e in excerpts if e["kind"] == kind), None)


def excerpt(facts, program, build, function=TISK, kind="table", platform=NATIVE):
    """The first call of this kind (through the table, by default) that function makes."""
    return first(facts[platform]["programs"][program][build]["calls"][function]["excerpts"], kind)


def passed(facts, platform, program, build, function, role):
    """The registers or places where the first call through the table in function passes role."""
    lines = excerpt(facts, program, build, function, platform=platform)["lines"]
    return [where.lstrip("*") for _, r, where in lines if r == role]


def fauna1_role(facts, build, platform, role):
    """The one instruction that plays role in the first call through the table in fauna1's Tisk."""
    found = [text for text, r, _ in excerpt(facts, "fauna1", build, platform=platform)["lines"] if r == role]
    must(len(found) == 1)
    return found[0]


def first_table_call(facts, platform, build):
    """The call instruction of the first call through the table in fauna1's Tisk."""
    return excerpt(facts, "fauna1", build, platform=platform)["lines"][-1][0]


def registers(facts):
    """this, and a std::string's return slot with this beside it, as each platform passes them: in
    fauna1's optimized Tisk, and in xfauna1x's -O0 Tisk and its optimized run alike."""
    for p in PLATFORMS:
        must(passed(facts, p, "fauna1", "optimized", TISK, "this") == [THIS[p]])
        for build, function in (("unoptimized", TISK), ("optimized", "beh()")):
            must(passed(facts, p, "xfauna1x", build, function, "return slot") == [RETURN_SLOT[p]])
            must(passed(facts, p, "xfauna1x", build, function, "this") == [THIS_BESIDE_SLOT[p]])
    return THIS, RETURN_SLOT, THIS_BESIDE_SLOT


def table_entries(f):
    """Each type's entries of its table in every build of the late-bound programs, on one platform."""
    return [(t, e) for prog in LATE for b in BUILDS for t, e in f["programs"][prog][b]["entries"].items()]


def table_sizes(facts):
    """A pointer's size, the offset of jmeno after the table pointer, and where slot [0] starts."""
    for p in PLATFORMS:
        programs = facts[p]["programs"]
        must(programs["fauna1"]["layout"]["Zvire"]["members"]["jmeno"] == POINTER[p])
        must({e["pointer_at"] for _, e in table_entries(facts[p])} == {SLOT_AT[p]})
    return POINTER, SLOT_AT


def fauna1_calls(facts):
    """fauna1's Tisk: three calls through slot [0] at -O0, five optimized, and main calls it twice."""
    for p in PLATFORMS:
        fauna1 = facts[p]["programs"]["fauna1"]
        must(fauna1["unoptimized"]["calls"][TISK]["table"] == {"0": 3})
        must(fauna1["optimized"]["calls"][TISK]["table"] == {"0": 5})
        must(fauna1["optimized"]["calls"]["main"]["direct"] == {TISK: 2})


def xfauna1x_devirtualized(facts):
    """The optimized xfauna1x: Tisk copied into the run, the dog's call devirtualized, the two heap
    animals' calls through the table."""
    for p in PLATFORMS:
        optimized = facts[p]["programs"]["xfauna1x"]["optimized"]["calls"]
        must(TISK not in optimized)
        must(optimized["beh()"]["devirtualized"] == {"Pes::Zvuky() const": 1})
        must(optimized["beh()"]["table"] == {"0": 2})


def heap_copy(dump):
    """The dump's lines of the heap animals: the name's copy with a variable length, the table
    pointer read again after it, and the calls through the table."""
    variable = [line for line in dump if re.search(VARIABLE_COPY, line)]
    reread = [line for line in dump if line.endswith("._vptr.Zvire;")]
    through = [line for line in dump if "OBJ_TYPE_REF" in line]
    must(variable and reread and through)
    return variable, reread, through


def experiment(facts, name, sentence, **values):
    """An experiment's sentence, from its row in tools/experiments.json, checked against what it
    did: what holds of both its builds, and the calls of each build that its sentences name. A
    sentence names a build by its placeholder alone, and only a build whose calls its row checks;
    each build that the row checks is named."""
    row = EXPERIMENTS[name]
    if not experiment_holds(name, facts[NATIVE]["experiments"][name]):
        raise Unmet(f"the experiment {name} of {TABLE}")
    for key in experiments_module.SENTENCES:
        typed = experiments_module.TYPED_BUILD.search(row[key])
        if typed:
            raise Unmet(f"the experiment {name} of {TABLE} types the build {typed.group(0)!r} in its"
                        f" {key}: name it by its placeholder, {{unoptimized}} or {{optimized}}")
    named = set().union(*(experiments_module.builds_named(row, key) for key in experiments_module.SENTENCES))
    for build in named - set(row["calls"]):
        raise Unmet(f"the experiment {name} of {TABLE} names the {build} build, whose calls its row"
                    f" does not check")
    for build in set(row["calls"]) - named:
        raise Unmet(f"the experiment {name} of {TABLE} checks the calls of its {build} build, which no"
                    f" sentence of it names")
    # A sentence that a claim of the pages shows false, said in the row.
    for claim in LESSON.values():
        for pattern, why in getattr(claim, "refutes", ()):
            said = next((m for key in experiments_module.SENTENCES for m in [re.search(pattern, row[key])] if m), None)
            if said and stands(claim, facts):
                raise Unmet(f"the experiment {name} of {TABLE} says {said.group(0)!r}, which the claim {claim.__name__} shows"
                            f" false ({why})")
    r = facts[NATIVE]["experiments"][name]
    # The title and the edit are shown as they are written, and the explorer fills the question
    # with the builds' words alone: the facts fill only the short and the says.
    for key, kept in (("title", ()), ("edit", ()), ("question", BUILDS)):
        for field in (f for f in re.findall(r"\{(\w+)\}", row[key]) if f not in kept):
            raise Unmet(f"the experiment {name} of {TABLE} has the placeholder {{{field}}} in its {key}, which the"
                        f" facts do not fill there: only its short and says take them")
    for key in experiments_module.SENTENCES:
        for _, what, kind in experiment_typed(row, key, r):
            raise Unmet(f"the experiment {name} of {TABLE} types {what!r} ({kind}) in its {key}: make it a placeholder"
                        f" that claims.experiment_values fills from the facts, or say in tools/binding/untyped.md why it is"
                        f" no fact of the programs")
    filled = {**experiment_values(r), **values}
    try:
        return experiments_module.sentence(row, sentence, **filled)
    except KeyError as missing:
        raise Unmet(f"the experiment {name} of {TABLE} has the placeholder {{{missing.args[0]}}} in its {sentence},"
                    f" which its facts do not fill")


def experiment_typed(row, key, r):
    """What a sentence of an experiment's row types where a placeholder belongs, by the templates'
    rule (writing.typed), its placeholders left out. Two things more are its own and no typed
    fact: its edit (the files that it edits, in its program's folder, and the texts that it
    writes), and the words of the lines that it and its program print, which its holds check.
    A platform, which a template may name, is a fact here: the experiments are built on one."""
    text = re.sub(r"\{\w+\}", lambda m: " " * len(m.group(0)), row[key])
    files = {f"{FOLDER[row['program']]}/{file}" for file, _, _, _ in row["edits"]}
    written = [new for _, _, new, _ in row["edits"]]
    printed = {w.lower() for line in r["program"] + r["edited"] for w in line.split()}
    found = []
    for at, what, kind in typed(text):
        span = what.strip("`")
        if what.startswith("`") and (span in files or any(span in new for new in written)):
            continue
        if kind == "what a program prints" and what.lower() in printed:
            continue
        found.append((at, what, kind))
    # A platform, which a template may name: an experiment is built on one alone, which its
    # sentence names by its placeholder.
    found += [(m.start(), m.group(0), "a platform: the experiments are built on one, {platform}") for m in PLATFORM_WORD.finditer(text)]
    return sorted(found)


# The words that name a platform, or its word or system: each platform's name and label.
PLATFORM_WORD = re.compile(r"(?<![\w-])(?:" + "|".join(sorted({re.escape(w) for p in PLATFORM for w in [p, *PLATFORMS[p].split()]},
                                                              key=len, reverse=True)) + r")(?![\w-])")


def experiment_values(r):
    """The facts that an experiment's sentences state, by their placeholders: the platform that
    the experiments are built on; its animals' size, before and with the edit, where every
    animal has the same; the place of the one line that the edit changes, and of the last line; how many tables
    it has, where both builds have the same."""
    values = {"platform": NATIVE, "last_line": PLACES.get(len(r["edited"]), "")}
    tables = experiments_module.tables(r)
    if tables:
        values["tables"] = SPELLED[len(tables)]
    before, after = set(r.get("sizes", {}).values()), set(r.get("edited_sizes", {}).values())
    if len(before) == len(after) == 1:
        values.update(size=str(before.pop()), edited_size=str(after.pop()))
    changed = [i for i, (old, new) in enumerate(zip(r["program"], r["edited"])) if old != new]
    if len(changed) == 1 and changed[0] + 1 in PLACES:
        values["changed"] = PLACES[changed[0] + 1]
    return {k: v for k, v in values.items() if v}


def experiment_broken(name, r):
    """What of the row of an experiment no longer holds of what it did: what it says of both
    builds, and of each build's calls, by the build's name."""
    row = EXPERIMENTS[name]
    broken = [] if passes(row["holds"], r) else ["both builds"]
    return broken + [f"its {BUILDS[build]} calls" for build, check in row["calls"].items() if not passes(check, r[build]["calls"])]


def stands(claim, facts):
    """A claim of the pages that the facts bear out."""
    try:
        claim(facts)
    except Unmet:
        return False
    return True


def passes(check, value):
    """A check of a row that holds of value; one that finds no such function or line does not."""
    try:
        return bool(check(value))
    except (KeyError, IndexError, TypeError):
        return False


def experiment_holds(name, r):
    return not experiment_broken(name, r)


# The causes that the pages give. A sentence that explains an output by a cause names the
# experiment that removes it; its claim checks that the edit does remove it, as its row of the
# table tools/experiments.json says (its removes) and the built experiment shows, and then that the
# line it explains changes, or, where the page says that the change does not matter, stays as it was.
REMOVES = {name: row["removes"] for name, row in EXPERIMENTS.items() if "removes" in row}


def ablation(facts, name, line, effect):
    """The cause that experiment name removes, and the line (from 0) of its program's output that
    the page explains by it: effect "changes" or "stays" once the cause is gone. Its values: the
    experiment, the line before and after."""
    r = outcome(facts, name)
    if r is None:
        raise Unmet(f"the experiment {name} is not in the facts")
    if name not in REMOVES:
        raise Unmet(f"the experiment {name} of {TABLE} has no removes: say there what it removes")
    what, removed = REMOVES[name]
    if not removed(r):
        raise Unmet(f"the experiment {name} of {TABLE} no longer removes {what}")
    before, after = r["program"][line], r["edited"][line]
    if (before != after) != (effect == "changes"):
        raise Unmet(f"with {name} the line `{before}` {'stays' if before == after else 'becomes `' + after + '`'},"
                    f" where the page says it {effect}")
    return {"experiment": f"`{name}`", "before": f"`{before}`", "after": f"`{after}`"}


def program_lines(facts, program):
    """What a program prints, as its experiments recorded it beside their own lines."""
    name = next((n for n, e in EXPERIMENTS.items() if e["program"] == program), None)
    must(name is not None)
    return facts[NATIVE]["experiments"][name]["program"]


# A claim that names the experiment that removes a cause the page gives (writing.fill).
cause = marked("cause")


def pick(values, *parts, prefix=""):
    """The parts of values, each as prefix_part where a prefix is given."""
    return {f"{prefix}_{part}" if prefix else part: values[part] for part in parts}


@lesson
@cause
@refutes((r"the missing `Zvuky` of the dog's own, or only the", "the question leaves out the answer that it bears out: either reason alone keeps the dog mute"),
         (r"Remove (?:either alone|them together)", "fauna lacks what the experiments add: they add virtual and the dog's own Zvuky"))
def early_dog(facts):
    """fauna's dog says "nezname" for two reasons, each enough alone: Tisk's call is bound early,
    and Pes has no Zvuky of its own. Each experiment removes one and the line stays; the third
    removes both and the dog barks."""
    alone = [ablation(facts, name, 0, "stays") for name in ("fauna_virtual_zvuky", "fauna_dog_zvuky")]
    both = ablation(facts, "fauna_virtual_dog_zvuky", 0, "changes")
    return {**pick(alone[0], "experiment", "after", prefix="virtual"),
            **pick(alone[1], "experiment", "after", prefix="own"),
            **pick(both, "experiment", "after", prefix="both"), "reasons": SPELLED[len(alone)]}


# The animals of each program, in the order in which its run prints them (words.json): its file,
# and for each animal what the page calls it, where it lives, and the statement of the run that
# prints its line. fauna_b is fauna's run and then one more animal.
ANIMALS = SAY["animals"]
# How a statement of a run prints a line: through Tisk, or by the run's own call.
PRINTING = re.compile(r"(?:\.|->)Tisk\(\);$|^rtl::write_line\(")


def printing_lines(facts, program, file):
    """The statements of a program's file that print an animal's line, each with its line's
    number, in order."""
    lines = facts[NATIVE]["sources"][program][file]
    return [(n, text.strip()) for n, text in enumerate(lines, 1) if PRINTING.search(text.strip())]


@lesson
@refutes((r"print (?:all )?their animals' lines through `?Tisk`?", "some of the lines are printed by the run itself, not through Tisk"))
def puzzle(facts):
    """The four programs' animals, each row the statement that prints its line, where it stands,
    and the line: every printing statement of the run, in order, as many as the program prints;
    those through Tisk as many as the -O0 run's calls of Tisk; the lines what the program prints
    (what its experiments recorded of it, and what names.json says, which its tests hold it to)."""
    rows, prints, say = [], {}, SAY["puzzle"]
    for program, (file, animals) in ANIMALS.items():
        found = printing_lines(facts, program, file)
        must([text for _, text in found] == [statement for _, _, statement in animals])
        lines = [line.decode() for line in PRINTS[program]]
        if program != "fauna_b":
            must(program_lines(facts, program) == lines)
        own = ANIMALS["fauna"][1] if program == "fauna_b" else []
        placed = [("beh.cpp", n, text) for n, text in printing_lines(facts, "fauna", "beh.cpp")] if own else []
        placed += [(file, n, text) for n, text in found]
        must(len(placed) == len(lines))
        tisk = sum(text.endswith("Tisk();") for _, _, text in placed)
        calls = sum(native(facts, program)["unoptimized"]["calls"][run]["direct"].get(TISK, 0) for run in RUNS[program])
        must(tisk == calls)
        prints[program] = lines
        # fauna_b's row says only what it prints after fauna's lines.
        shown = list(zip(own + animals, placed, lines))[len(own) :]
        for i, ((name, where, _), (f, n, text), line) in enumerate(shown):
            by = say["by_tisk" if text.endswith("Tisk();") else "by_run"]
            said = say["after" if own else "line"].format(line=line)
            rows.append(say["row"].format(program=program if i == 0 else "", said=said, animal=name, where=where, by=by,
                                          file=f, n=n, text=text))
    must(prints["fauna_b"][: len(prints["fauna"])] == prints["fauna"])
    # xfauna1x's first cat: the line that the run prints itself.
    nth, (cat, statement) = next((i, line) for i, line in enumerate(printing_lines(facts, "xfauna1x", "xfauna1x.cpp"), 1)
                                 if "write_line" in line[1])
    return {"table": "\n".join(say["header"] + rows),
            "cat_line": say["cat_line"].format(line=cat), "cat_nth": PLACES[nth],
            "cat_call": f"`{statement.rstrip(';')}`",
            "programs": SPELLED[len(ANIMALS)].capitalize(), "classes": SPELLED[len(TYPES)]}


def class_body(lines, name):
    """The lines of a class's body in a source file."""
    start = next((i for i, line in enumerate(lines) if line.startswith(f"class {name} ")), None)
    must(start is not None)
    end = next(i for i in range(start, len(lines)) if lines[i].startswith("};"))
    return [line.strip() for line in lines[start + 1 : end]]


# The run-time layer's sources, which every program is linked with.
RTL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "rtl")


def rtl_virtual():
    """The run-time layer's own virtual operations: every program, fauna's too, has their tables."""
    found = []
    for top, _, files in os.walk(RTL):
        for name in sorted(n for n in files if n.endswith((".h", ".cpp"))):
            with open(os.path.join(top, name)) as f:
                found += [line.strip() for line in f if re.match(r"\s*virtual ", line)]
    return found


@lesson
@refutes((r"Nothing in fauna is `?virtual`?", "the run-time layer that fauna is linked with has virtual operations: only its animals have none"),
         (r"(?i:\bnothing is) `?virtual`?", "the run-time layer that fauna is linked with has virtual operations: only its animals have none"),
         (r"No table is made", "the run-time layer's tables are in every build of fauna: only its animals have none"),
         (r"no table is left|has no table left", "the run-time layer's tables are in every program: an edit leaves no table of the animals"),
         (r"`?fauna`? and `?fauna_b`? have no table at all", "the run-time layer's tables are in every build of fauna"))
def differences(facts):
    """Where xfauna1x's animals and fauna's differ: Zire's Zvuky virtual in the one, not in the
    other, and a Zvuky of the dog's own in the one, none in the other. Of fauna's animals nothing
    is virtual: no table, and no table pointer in any build or platform."""
    late, early = (facts[NATIVE]["sources"][p]["zvire.h"] for p in ("xfauna1x", "fauna"))
    zvuky = {p: next(line for line in class_body(lines, "Zvire") if "Zvuky()" in line)
             for p, lines in (("xfauna1x", late), ("fauna", early))}
    must(zvuky["xfauna1x"].startswith("virtual ") and not zvuky["fauna"].startswith("virtual "))
    own = [line for line in class_body(late, "Pes") if "Zvuky()" in line]
    must(len(own) == 1 and not any("Zvuky()" in line for line in class_body(early, "Pes")))
    must(not any("virtual" in line for line in early) and rtl_virtual())
    no_tables(facts)
    vptr_first(facts)
    # A declaration as the page shows it: without its body, whose word is what the program prints.
    declared = {p: line.split(" {")[0] for p, line in {**zvuky, "dog": own[0]}.items()}
    return {"late_zvuky": f"`{declared['xfauna1x']}`", "early_zvuky": f"`{declared['fauna']}`", "dog_zvuky": f"`{declared['dog']}`",
            "none": "", "places": SPELLED[2]}


# The lesson's own.


def native(facts, program):
    return facts[NATIVE]["programs"][program]


def explorer_view(facts, program, build, function, instruction, walk=None):
    """The explorer's address of a listing's view natively: its program, build, function, the
    source line of the listing's last instruction and that instruction, and for a call that a
    walk makes, the walk and the step at the instruction."""
    explorer = facts[NATIVE]["explorer"]
    row = next(((a, at) for a, t, at in code_of(facts, program, build, function) if t == instruction and at), None)
    must(row is not None)
    # The line is the innermost of the program's own (an experiment's program's): code inlined
    # from the library shows under the program's line that it was inlined into.
    files = facts[NATIVE]["sources"][EXPERIMENTS[program]["program"] if program in EXPERIMENTS else program]
    own = next((place for place in row[1] if place.rsplit(":", 1)[0] in files), None)
    must(own is not None)
    view = dict(platform=NATIVE, program=program, build=build, fn=function, line=own, ins=row[0])
    if walk is not None:
        stepper = explorer["steppers"][walk]
        steps = [i for i, step in enumerate(stepper["steps"]) if step["a"] == row[0]]
        must(stepper["program"] == program and len(steps) == 1)
        # Counted from 1, as the explorer's stepper counts its steps.
        view.update(walk=walk, step=steps[0] + 1)
    # The address as the explorer reads it: its keys in their order (tools/names.json).
    view = {key: view[key] for key in EXPLORER["address"] if key in view}
    return EXPLORER["page"] + "#" + urllib.parse.urlencode(view, quote_via=urllib.parse.quote)


# The widest line of a listing with its notes: the lesson's box for the browser at its widest
# shows some 100 columns, so a longer note goes on under itself, in its own column.
LISTING_WIDTH = 104


def block(lines):
    width = max(len(text) for text, _ in lines)
    out = []
    for text, note in lines:
        said = textwrap.wrap(note, max(LISTING_WIDTH - width - 5, 30), break_long_words=False, break_on_hyphens=False) or [""]
        out.append(f"{text.ljust(width)}   # {said[0]}".rstrip(" #"))
        out += [f"{'':{width}}   # {more}" for more in said[1:]]
    return "\n".join(out)


@lesson
def dog_table(facts):
    late = native(facts, "xfauna1x")
    layout, entries = late["layout"], late["unoptimized"]["entries"]
    pes = entries["Pes"]
    must(layout["Zvire"]["members"] == {"_vptr.Zvire": 0, "jmeno": POINTER[NATIVE]})
    must(layout["Pes"]["size"] == layout["Zvire"]["size"] == 40)
    must(pes["pointer_at"] == 16 and pes["slots"] == ["Pes::Zvuky() const"])
    must(all(entries[t]["slots"] == [f"{t}::Zvuky() const"] for t in TYPES))
    must(layout["Zvire"]["fields"]["_vptr.Zvire"]["size"] == POINTER[NATIVE])
    # The sizes are the native platform's: another platform's dog is of another size.
    must(any(facts[p]["programs"]["xfauna1x"]["layout"]["Pes"]["size"] != layout["Pes"]["size"] for p in PLATFORMS))
    return {"platform": PLATFORMS[NATIVE], "jmeno_at": str(layout["Zvire"]["members"]["jmeno"]), "offset": str(pes["offset"]), "typeinfo_at": str(pes["pointer_at"] // 2),
            "slot_at": str(pes["pointer_at"]), "entries": SPELLED[pes["pointer_at"] // POINTER[NATIVE]], "offset_at": "0", "vptr_at": str(layout["Zvire"]["members"]["_vptr.Zvire"]),
            "pointer": str(layout["Zvire"]["fields"]["_vptr.Zvire"]["size"]), "size": str(layout["Pes"]["size"]),
            "slots": SPELLED[len(pes["slots"])], "identity": f"`{pes['identity']}`"}


# What reads the two entries of a table before its slots: the offset to the whole object and the
# type's identity. Words of C++ that a program would have in its source to use them.
READS_TABLE_HEAD = re.compile(r"\b(dynamic_cast|typeid|throw|catch)\b")


@lesson
def table_head(facts):
    """The two entries before the slots: the offset to the whole object, 0 in every table, and
    the type's identity, its own typeinfo in each; nothing in the programs' own sources uses
    them (no dynamic_cast, typeid, throw or catch), and the table pointer points past them at
    slot [0], the one entry that a call reads."""
    for p in PLATFORMS:
        for t, e in table_entries(facts[p]):
            must(e["offset"] == 0 and e["identity"] == f"typeinfo for {t}" and e["pointer_at"] == 2 * POINTER[p])
    used = sorted({m.group(1) for prog in LATE for lines in facts[NATIVE]["sources"][prog].values()
                   for line in lines for m in [READS_TABLE_HEAD.search(line.split("//")[0])] if m})
    must(not used)
    must(excerpt(facts, "xfauna1x", "unoptimized")["what"] == "0")
    return ""


@lesson
@refutes((r"(?i:one|a) \**table\** (?:\(a \*vtable\*\) )?for (?:each|every) class", "the optimized fauna1 has no table for Zvire"))
def no_table(facts):
    """The optimized fauna1 has tables for two of its three types, none for Zvire, on every
    platform, where -O0 has all three: fauna1 makes no object that is only a Zvire (its main
    makes a Pes and a Kocka); xfauna1x, which makes one on the heap, keeps Zvire's table."""
    no_zvire_table(facts)
    for f in facts.values():
        fauna1 = f["programs"]["fauna1"]
        must(sorted(fauna1["optimized"]["entries"]) == ["Kocka", "Pes"] and sorted(fauna1["unoptimized"]["entries"]) == sorted(TYPES))
        must(all("Zvire" in f["programs"]["xfauna1x"][b]["entries"] for b in BUILDS))
    made = [m.group(1) for line in facts[NATIVE]["sources"]["fauna1"]["fauna1.cpp"]
            for m in [re.fullmatch(r"\s+(\w+) \w+;", line)] if m and m.group(1) in TYPES]
    must(made == ["Pes", "Kocka"])
    tables = len(native(facts, "fauna1")["optimized"]["entries"])
    return {"tables": SPELLED[tables], "types": SPELLED[len(TYPES)]}


@lesson
@cause
def table_cause(facts):
    """The table pointer is there because Zvuky is virtual: made virtual, fauna's dog and cat grow
    by a pointer; taken off, fauna1 has no table left."""
    r = outcome(facts, "fauna_virtual_zvuky")
    ablation(facts, "fauna_virtual_zvuky", 0, "stays")
    ablation(facts, "fauna1_early_zvuky", 0, "changes")
    must(r["edited_sizes"]["pes"] - r["sizes"]["pes"] == POINTER[NATIVE])
    return {"before": str(r["sizes"]["pes"]), "after": str(r["edited_sizes"]["pes"]),
            "virtual": "`fauna_virtual_zvuky`", "early": "`fauna1_early_zvuky`"}


@lesson
def fauna1_objects(facts):
    """fauna1's objects: a table pointer and char jmeno[8], on each platform."""
    sizes = {}
    for p in PLATFORMS:
        zvire = facts[p]["programs"]["fauna1"]["layout"]["Zvire"]
        must(zvire["fields"]["jmeno"]["type"] == "char[8]" and zvire["members"]["jmeno"] == POINTER[p])
        must(zvire["size"] == POINTER[p] + 8)
        sizes[p] = zvire["size"]
    return {"type": "char jmeno[8]", "length": "8", "size": str(sizes[NATIVE])}


@lesson
def fauna_dog(facts):
    early = native(facts, "fauna")["layout"]
    must("_vptr.Zvire" not in early["Zvire"]["members"] and early["Pes"]["size"] == 32)
    return str(early["Pes"]["size"])


def zvuky_line(listing):
    line = next((g for g in listing if "Zvuky()" in g[1]), None)
    must(line is not None)
    return line


def source(line):
    return f"`{line[0]}`: `{line[1].split('//')[0].strip()}`"


@lesson
def late_call(facts):
    """xfauna1x's -O0 Tisk: the three reads and the call through slot [0], with this beside the
    return slot."""
    late = excerpt(facts, "xfauna1x", "unoptimized")
    must(late is not None)
    must([role for _, role, _ in late["lines"]] == ["object", "pointer", "slot", "local", "again", "this", "return slot", "call"])
    role = {r: text for text, r, _ in late["lines"]}
    must(re.fullmatch(r"mov \(%(\w+)\),%\1", role["pointer"]) and re.fullmatch(r"mov \(%\w+\),%\w+", role["slot"]))
    must(role["call"] == "call *%" + role["slot"].rsplit("%", 1)[1])
    return {"source": source(zvuky_line(native(facts, "xfauna1x")["listings"][TISK])), "block": block(annotate(late)),
            "pointer": role["pointer"], "slot": role["slot"], "call": role["call"], "bytes": str(POINTER[NATIVE]),
            "reads": SPELLED[sum(r in ("object", "pointer", "slot") for r in role)].capitalize(),
            "view": explorer_view(facts, "xfauna1x", "unoptimized", TISK, late["lines"][-1][0], walk="late")}


# The native platform's calling convention: where the first arguments go, in order, and the result.
ARGUMENTS = tuple(PLATFORM[NATIVE]["registers"]["arguments"])
RESULT = PLATFORM[NATIVE]["registers"]["result"]


@lesson
def convention(facts):
    """The convention, as the programs follow it: this first, the return slot before it, and
    fauna1's int sound code back in the result's register, which Tisk compares next."""
    this, slot, moved = registers(facts)
    must(this[NATIVE] == slot[NATIVE] == ARGUMENTS[0] and moved[NATIVE] == ARGUMENTS[1])
    tisk = facts[NATIVE]["optimized_tisk"]
    after = [tisk[i + 1][1] for i, line in enumerate(tisk) if line[2] is not None]
    must(after and all(re.fullmatch(r"cmp \$0x[0-9a-f]+,%e" + RESULT[2:], text) for text in after))
    return {"arguments": spoken([f"`{r}`" for r in ARGUMENTS]), "result": f"`{RESULT}`",
            "low": f"`%e{RESULT[2:]}`",
            "compare": f"`{after[0]}`"}


@lesson
def return_slot(facts):
    this, slot, moved = registers(facts)
    return {"fauna1": this[NATIVE], "this": moved[NATIVE], "slot": slot[NATIVE]}


# Where fauna's native -O0 Tisk passes this and the return slot to Zvuky.
EARLY_PASSED = {"this": THIS_BESIDE_SLOT[NATIVE], "return slot": RETURN_SLOT[NATIVE]}
# What an instruction of the early-bound call in fauna's native -O0 Tisk does, by its shape: its
# note in words.json by this name.
EARLY_ROLES = [
    (r"^lea -0x[0-9a-f]+\(%rbp\),%(\w+)$", "buffer"),
    (r"^mov -0x[0-9a-f]+\(%rbp\),%(\w+)$", "frame"),
    *((rf"^mov %(\w+),{where}$", role) for role, where in EARLY_PASSED.items()),
    (r"^call <Zvire::Zvuky\(\) const>$", "call"),
]


@lesson
def early_call(facts):
    """fauna's -O0 Tisk calls Zvuky with the instructions that the lesson explains, each with its note."""
    line = zvuky_line(native(facts, "fauna")["listings"][TISK])
    notes = []
    for ins in line_code(facts, NATIVE, "fauna", TISK, line):
        role = next((role for pattern, role in EARLY_ROLES if re.match(pattern, ins)), None)
        must(role is not None)
        notes.append((ins, SAY["early_roles"][role].format(where=EARLY_PASSED.get(role))))
    # objdump prints the call with its target's address and the name's tag of a function that
    # returns the C++11 std::string, as gdb prints the same function: the listing leaves both out.
    kept = facts[NATIVE]["explorer"]["views"]["fauna/unoptimized"]["functions"]
    call = next((r for g in kept[TISK]["code"] for r in g["code"].values() if isinstance(r, dict) and r["t"] == notes[-1][0]), None)
    target = kept.get("Zvire::Zvuky() const")
    must(call and target and "j" in call)
    # A jump names its target by its offset into the function that it is in (facts.py).
    call = dict(call, j=f"{int(kept[TISK]['a'], 16) + int(call['j'], 16):x}")
    must(call["j"] == target["a"])
    tagged = "Zvire::Zvuky[abi:cxx11]() const"
    must(any(tagged in line for line in facts[NATIVE]["walkthrough"]["lines"]))
    return {"source": source(line), "block": block(notes), "printed": f"`call {call['j']} <{tagged}>`", "address": f"`{call['j']}`",
            "tag": f"`{tagged[len('Zvire::Zvuky') : tagged.index('(')]}`",
            "view": explorer_view(facts, "fauna", "unoptimized", TISK, notes[-1][0], walk="early")}


@lesson
def key(facts):
    """The key to reading an instruction, each row an instruction of the programs' own: where the
    row says what the instruction does, the claim reads it from the instruction's operands."""
    role = {r: text for text, r, _ in excerpt(facts, "xfauna1x", "unoptimized")["lines"]}
    arm_tisk = list(listing_code(facts, A64, "fauna1", TISK).values())
    arm_opt = excerpt(facts, "fauna1", "optimized", platform=A64)["lines"]
    fauna1_call = first_table_call(facts, NATIVE, "optimized")
    heap = excerpt(facts, "xfauna1x", "optimized", "beh()")["lines"]
    early = line_code(facts, NATIVE, "fauna", TISK, zvuky_line(native(facts, "fauna")["listings"][TISK]))[-1]
    copy = re.fullmatch(r"mov (%\w+),(%\w+)", role["this"])
    load = next((t for t, r, _ in arm_opt if r == "pointer"), "")
    loaded = re.fullmatch(r"ldr (x\d+), \[(x\d+)\]", load)
    frame = re.fullmatch(r"mov (-0x[0-9a-f]+)\(%rbp\),%\w+", role["object"])
    arm_frame = next((m for t in arm_tisk for m in [re.search(r"\[sp, #\d+\]", t)] if m), None)
    lea = re.fullmatch(r"lea -(0x[0-9a-f]+)\(%rbp\),(%\w+)", role["local"])
    byte = next((t for t, _, _ in heap if t.startswith("movb ")), None)
    constant = re.search(r"\$(0x[0-9a-f]+)", convention(facts)["compare"])
    arm_constant = next((m for t in arm_tisk for m in [re.fullmatch(r"cmp w\d+, #(0x[0-9a-f]+)", t)] if m), None)
    named = re.search(r"<\(anonymous namespace\)::misto_pro_psa\+(0x[0-9a-f]+)>", dog_copy(facts)["store"])
    must(copy and loaded and frame and arm_frame and lea and byte and constant and arm_constant and named)
    must(role["call"] == "call *%rcx" and fauna1_call == "call *(%rax)" and arm_opt[-1][0] == f"blr {loaded.group(1)}")
    must(early == "call <Zvire::Zvuky() const>")
    constants = dict.fromkeys(str(int(c.group(1), 16)) for c in (constant, arm_constant))
    return "\n".join(SAY["key"]).format(
        this=role["this"], source=copy.group(1), destination=copy.group(2), load=load, loaded=loaded.group(1),
        base=loaded.group(2), result=RESULT, argument=ARGUMENTS[0], low=f"%e{RESULT[2:]}",
        deref=re.search(r"\(%\w+\)", fauna1_call).group(0), pointer=POINTER[NATIVE], byte=byte, frame=frame.group(1),
        arm_frame=arm_frame.group(0), local=role["local"], offset=lea.group(1), address=lea.group(2), call=role["call"],
        fauna1_call=fauna1_call, arm_call=arm_opt[-1][0], called=role["call"][len("call *") :], early=early,
        constant=constant.group(1), arm_constant=arm_constant.group(1), constants=spoken(list(constants)),
        named=named.group(1), into=int(named.group(1), 16))


# What objdump prints that the lesson's listings and quotes leave out: an address before the
# name that objdump gives it, and the name's ABI tag.
RAW_ADDRESS = re.compile(r"\b[0-9a-f]+ <|\[abi:")


@lesson
def listing_forms(facts):
    """The lesson's instructions are in the page's form: each name that objdump gives an address
    stands alone in the address's place, with no tag; where the address is an offset from %rip,
    the name is written in the offset's place, before (%rip)."""
    listings = {late_call: ("block",), early_call: ("block",), devirtualized: ("dog", "heap"),
                cat_inlined: ("words",), dog_copy: ("store", "size")}
    shown = [claim(facts)[part] for claim, parts in listings.items() for part in parts] + [key(facts)]
    must(not any(RAW_ADDRESS.search(text) for text in shown))
    rip = re.fullmatch(r"`movl \$0x[0-9a-f]+,<[^>]+>\((%rip)\)`", dog_copy(facts)["store"])
    must(rip)
    return {"rip": f"`{rip.group(1)}`"}


@lesson
def number(facts):
    """The optimized xfauna1x writes "mnou" as a number, whose bytes, little end first, are the letters."""
    mnou = next((w for w in native(facts, "xfauna1x")["words"]["beh()"] if w[1] == "mnou"), None)
    must(mnou is not None)
    stored = int(re.search(r"\$0x([0-9a-f]+)", mnou[0]).group(1), 16).to_bytes(4, "little")
    must(stored.decode() == mnou[1])
    return {"instruction": mnou[0], "bytes": " ".join(f"{b:02x}" for b in stored), "letters": " ".join(mnou[1]), "word": mnou[1]}


@lesson
@asks
def experiments(facts):
    """Each experiment's question and its answer, by the experiment's name: the lesson places each
    after what it needs."""
    out = {}
    for name, e in EXPERIMENTS.items():
        short, question = experiment(facts, name, "short"), experiment(facts, name, "question")
        # Its view in the explorer, before the question, which ends the paragraph for the answer's
        # fold: its optimized build, as the programs ship, and the address says so.
        view = EXPLORER["page"] + "#" + urllib.parse.urlencode(dict(program=name, build="optimized"), quote_via=urllib.parse.quote)
        out[name] = SAY["experiment"].format(title=e["title"], name=name, view=view, edit=e["edit"], question=question,
                                             answer=ANSWER, printed=printed(facts, name), short=short)
    must(sorted(EXPERIMENTS) == sorted(facts[NATIVE]["experiments"]))
    return out


# What an experiment's answer starts with: the lesson for the browser folds each such paragraph
# (tools/binding/webpage.py), so that the learner answers first.
ANSWER = SAY["answer"]


def printed(facts, name):
    """What the edited program prints, beside what its program prints."""
    r = facts[NATIVE]["experiments"][name]
    program = EXPERIMENTS[name]["program"]
    if r["edited"] == r["program"]:
        return SAY["same_lines"].format(program=program, lines=", ".join(f"`{line}`" for line in r["program"]))
    must(len(r["edited"]) == len(r["program"]))
    # Every line changed: the lines, then the program's, as two lists read side by side.
    if all(old != new for old, new in zip(r["program"], r["edited"])):
        return SAY["every_line_changed"].format(lines=", ".join(f"`{line}`" for line in r["edited"]), program=program,
                                                before=", ".join(f"`{line}`" for line in r["program"]))
    return SAY["changed_lines"].format(lines="; ".join(SAY["changed_line"].format(new=new, program=program, old=old)
                                                       for old, new in zip(r["program"], r["edited"]) if old != new))


@lesson
def experiments_built(facts):
    """The experiments are built as the programs are, optimized as they ship and at -O0, and
    natively only."""
    found = facts[NATIVE].get("experiments")
    must(found and not any(facts[p].get("experiments") for p in PLATFORMS if p != NATIVE))
    must(all(e[build]["calls"] for e in found.values() for build in BUILDS))
    flags = [f for f in facts[NATIVE]["flags"] if re.fullmatch(r"-O[1-3s]", f)]
    must(len(flags) == 1)
    return {"flags": f"`{flags[0]}`", "platform": PLATFORMS[NATIVE], "unoptimized": BUILD_WORDS["unoptimized"],
            "optimized": BUILD_WORDS["optimized"]}


def experiment_calls(facts, name, build):
    return outcome(facts, name)[build]["calls"]


@lesson
def virtual_dog(facts):
    """The README's dog made virtual: at -O0 Tisk's one call goes through the table; optimized,
    Tisk is copied into the run, the dog's call is gone, devirtualized and inlined, its word
    written in place, and the one call left through the table is the heap Zvire's."""
    name = "fauna_virtual_dog_zvuky"
    program = EXPERIMENTS[name]["program"]
    r = outcome(facts, name)
    must(experiment_holds(name, r))
    must(r["unoptimized"]["calls"].get(TISK, {}).get("table") == {"0": 1})
    run = r["optimized"]["calls"].get("tri_zvirata()")
    must(run and TISK not in r["optimized"]["calls"] and run["table"] == {"0": 1} and not run["direct"] and not run["devirtualized"])
    steka = [(text, SAY["part_of"].format(part=part, word=word))
             for text, part, word in r["words"]["tri_zvirata()"] if word == "steka"]
    must(steka)
    explorer = facts[NATIVE]["explorer"]["views"]
    left = [p for p in explorer[f"{name}/optimized"]["pairs"] if p["now"] == "through the table"]
    must(len(left) == 1)
    file, line = left[0]["caller"].split(":")
    heap = facts[NATIVE]["sources"][program][file][int(line) - 1].strip()
    must(heap == "zvire->Tisk();")
    # The -O0 call through the table is xfauna1x's, instruction for instruction.
    table = first(r["unoptimized"]["calls"][TISK]["excerpts"], "table")
    late = excerpt(facts, "xfauna1x", "unoptimized")
    must(table is not None and late is not None and [t for t, _, _ in table["lines"]] == [t for t, _, _ in late["lines"]])
    return {"experiment": f"`{name}`", "unoptimized": BUILD_WORDS["unoptimized"], "optimized": BUILD_WORDS["optimized"],
            "words": block(steka), "heap": f"`{file}:{line}`: `{heap}`",
            "view": explorer_view(facts, name, "optimized", "tri_zvirata()", steka[-1][0])}


@lesson
def devirtualized(facts):
    xfauna1x_devirtualized(facts)
    dog, heap = (excerpt(facts, "xfauna1x", "optimized", "beh()", kind) for kind in ("devirtualized", "table"))
    return {"dog": block(annotate(dog)), "heap": block(annotate(heap)),
            "dog_view": explorer_view(facts, "xfauna1x", "optimized", "beh()", dog["lines"][-1][0]),
            "heap_view": explorer_view(facts, "xfauna1x", "optimized", "beh()", heap["lines"][-1][0])}


def code_of(facts, program, build, function):
    """A function's instructions as the explorer shows them, on the native platform, each as its
    address, its text and its source places ("file:line")."""
    kept = facts[NATIVE]["explorer"]["views"][f"{program}/{build}"]["functions"].get(function)
    must(kept is not None)
    return [(f"{int(kept['a'], 16) + int(at, 16):x}", text, places) for at, text, places in kept_code(kept)]


def listing_code(facts, platform, program, function):
    """The instructions of a listing (a program's -O0 function), by their offset as the listing
    names them: those of the explorer's view."""
    kept = facts[platform]["explorer"]["views"][f"{program}/unoptimized"]["functions"][function]
    return {at.lstrip("+"): text for at, text, _ in kept_code(kept)}


def line_code(facts, platform, program, function, line):
    """The instructions of one line of a listing, in order."""
    listing, details = facts[platform]["programs"][program]["listings"][function], facts[platform]["programs"][program]["listing_details"][function]
    code = listing_code(facts, platform, program, function)
    return [code[at] for at in details["offsets"][listing.index(line)]]


def run_code(facts, program="xfauna1x", build="optimized", function="beh()"):
    """The instructions of a function as the explorer shows them, on the native platform."""
    return [text for _, text, _ in code_of(facts, program, build, function)]


@lesson
def dog_dump(facts):
    dog = [line for line in facts[NATIVE]["dump"] if "misto_pro_psa" in line]
    must(dog)
    return "\n".join(dog)


@lesson
@refutes((r"unnamed member of `std::string`, which changes", "the dump's last line of the dog names the dog's Zvire part"
          " by such a number too, not a member of std::string"))
def dog_copy(facts):
    """The dump copies the dog's name into the std::string at +8 of misto_pro_psa, into its own
    buffer; the machine code stores the name's first bytes at the buffer, +24, and the length."""
    copy = next((line for line in facts[NATIVE]["dump"] if "misto_pro_psa" in line and "__builtin_memcpy" in line), None)
    m = copy and re.search(r"&misto_pro_psa \+ (\d+)B\]\.D\.…\.(_M_local_buf), \"([^\"]*)\", (\d+)\);$", copy)
    must(m)
    string_at, buffer, name, length = int(m.group(1)), m.group(2), m.group(3), int(m.group(4))
    must(string_at == native(facts, "xfauna1x")["layout"]["Zvire"]["members"]["jmeno"] and length == len(name))
    stored = 4
    first = int.from_bytes(name[:stored].encode(), "little")
    store = next((t for t in run_code(facts) if re.fullmatch(rf"movl \$0x{first:x},<\(anonymous namespace\)::misto_pro_psa\+0x[0-9a-f]+>\(%rip\)", t)), None)
    must(store)
    at = int(re.search(r"\+0x([0-9a-f]+)>", store).group(1), 16)
    size = next((t for t in run_code(facts) if t == f"movq ${length:#x},<(anonymous namespace)::misto_pro_psa+{string_at + POINTER[NATIVE]:#x}>(%rip)"), None)
    must(size and at - string_at == 2 * POINTER[NATIVE])
    # The call's line passes the dog's one unnamed field: a Pes declares no member and is as big
    # as a Zvire, so that field is its Zvire part.
    call = [line for line in facts[NATIVE]["dump"] if "misto_pro_psa" in line][-1]
    layout = native(facts, "xfauna1x")["layout"]
    must(re.fullmatch(r"zvuk = Pes::Zvuky \(&MEM\[\(struct Pes \*\)&misto_pro_psa\]\.D\.…\); \[return slot optimization\]", call))
    must(not layout["Pes"]["members"] and layout["Pes"]["size"] == layout["Zvire"]["size"])
    return {"string_at": str(string_at), "dump_at": f"misto_pro_psa + {string_at}B", "buffer": f"`{buffer}`",
            "buffer_at": str(at - string_at), "at": str(at), "length": str(length), "store": f"`{store}`", "size": f"`{size}`",
            "length_at": str(string_at + POINTER[NATIVE]), "stored": SPELLED[stored], "unnamed": "`D.…`"}


def heap_zvire(facts):
    """The dump's lines of the heap Zvire, in their order, from its storage to the call through
    its table: the storage that rtl::allocate gives, the object's address that the call passes,
    the store of its table pointer (Zvire's table, at slot [0]), its name's buffer past the table
    pointer, the name's copies into it and one other, the table pointer read again and slot [0]
    read through it, and the call. Each value by the name that the lesson gives it."""
    dump = facts[NATIVE]["dump"]
    layout = native(facts, "xfauna1x")["layout"]["Zvire"]
    start = next((i for i, line in enumerate(dump) if re.fullmatch(r"_\d+ = rtl::allocate \(\d+\);", line)), None)
    must(start is not None)
    end = next((i for i in range(start, len(dump)) if "OBJ_TYPE_REF" in dump[i]), None)
    must(end is not None)
    lines = dump[start : end + 1]
    obj, size = re.fullmatch(r"(_\d+) = rtl::allocate \((\d+)\);", lines[0]).groups()
    must(int(size) == layout["size"])

    def find(pattern):
        found = [(i, re.fullmatch(pattern, line)) for i, line in enumerate(lines)]
        found = [(i, m) for i, m in found if m]
        must(len(found) == 1)
        return found[0]

    at_this, this = find(rf"(_\d+) = &{obj}->bytes;")
    mangled = f"_ZTV{len('Zvire')}Zvire"
    slot_at = native(facts, "xfauna1x")["unoptimized"]["entries"]["Zvire"]["pointer_at"]
    at_store, _ = find(rf"MEM\[\(struct Zvire \*\){obj}\]\._vptr\.Zvire = &MEM <[^>]*> \[\(void \*\)&{mangled} \+ {slot_at}B\];")
    at_buffer, buffer = find(rf"(_\d+) = &MEM\[\(struct basic_string \*\){obj} \+ {layout['members']['jmeno']}B\]\.D\.…\._M_local_buf;")
    at_reread, reread = find(rf"(_\d+) = MEM\[\(const struct Zvire \*\){obj}\]\._vptr\.Zvire;")
    at_slot, slot = find(rf"(_\d+) = \*{reread.group(1)};")
    must(lines[-1] == f"zvuk = OBJ_TYPE_REF({slot.group(1)};(const struct Zvire){this.group(1)}->0B) ({this.group(1)}); [return slot optimization]")
    must(at_this < at_store < at_buffer < at_reread < at_slot == len(lines) - 2)
    copies = [re.fullmatch(r"__builtin_memcpy \((\w+), (.*), (\w+)\);", line) for line in lines[at_buffer + 1 : at_reread]]
    must(copies and all(copies))
    into = [c for c in copies if c.group(1) == buffer.group(1)]
    fixed = [c for c in into if c.group(3).isdigit()]
    variable = [c for c in into if c.group(3).startswith("__nleft")]
    other = [c for c in copies if c.group(1) != buffer.group(1)]
    name = "Zvire  "
    must(len(variable) == 1 and len(fixed) == len(into) - 1 and {c.group(3) for c in fixed} == {str(len(name))})
    must(len(other) == 1 and not other[0].group(3).isdigit())
    return dict(lines=lines, obj=obj, this=this.group(1), buffer=buffer.group(1), table=reread.group(1), slot=slot.group(1),
                mangled=mangled, slot_at=slot_at, fixed=fixed, into=into, variable=variable[0], other=other[0], length=len(name),
                store=lines[at_store], buffer_line=lines[at_buffer], copies=copies)


# The overlapping branch's length is a variable of the dump, the optimizer's account: said of the
# program as it runs, it is not what the machine code does there.
VARIABLE_LENGTH = "the length is a variable of the compiler's dump, not a length of the program as it runs"


@lesson
@refutes((r"a length known only when the program runs", VARIABLE_LENGTH),
          (r"done through pointers, with a length that is not a constant", "the copy that runs has a fixed length: "
           + VARIABLE_LENGTH))
def heap_name(facts):
    """The heap Zvire's lines of the dump, named as the lesson reads them line by line; the
    machine code stores the name's length as a constant."""
    h = heap_zvire(facts)
    length = next((t for t in run_code(facts) if re.fullmatch(rf"movq \${h['length']:#x},0x10\(%rbx\)", t)), None)
    must(length)
    return {"obj": f"`{h['obj']}`", "this": f"`{h['this']}`", "into": f"`{h['buffer']}`", "table": f"`{h['table']}`",
            "slot": f"`{h['slot']}`", "mangled": f"`{h['mangled']}`", "slot_at": f"`+ {h['slot_at']}B`",
            "fixed": SPELLED[len(h["fixed"])], "copies": SPELLED[len(h["into"])], "all": SPELLED[len(h["copies"])],
            "length": str(h["length"]), "nleft": f"`{h['variable'].group(3)}`", "other": f"`{h['other'].group(0)}`",
            "variable": f"`{h['variable'].group(0)}`", "store": f"`{length}`", "through": "`OBJ_TYPE_REF`", "table_name": "`vtable for Zvire`"}


@lesson
def heap_dump(facts):
    h = heap_zvire(facts)
    heap_copy(facts[NATIVE]["dump"])
    return "\n".join(h["lines"])


@lesson
def static_zvire(facts):
    """In static storage the Zvire's optimized call is devirtualized, the heap cat's still through the table."""
    build = "optimized"
    static = outcome(facts, "xfauna1x_static_zvire")
    must(static["edited"] == static["program"])
    beh = static[build]["calls"]["beh()"]
    must(beh["devirtualized"].get("Zvire::Zvuky() const") == 1 and beh["table"] == {"0": 1})
    line = next((line for line in static["dump"] if "Zvire::Zvuky (" in line), "")
    must("Zvire::Zvuky (&misto_pro_zvire" in line)
    return {"build": BUILD_WORDS[build], "dump": line}


@lesson
def no_name(facts):
    """Without the name's copy, every optimized call of Zvuky is made direct and inlined."""
    build = "optimized"
    no_name = outcome(facts, "xfauna1x_no_name")
    beh = no_name[build]["calls"]["beh()"]
    must(not beh["table"] and not beh["direct"] and not beh["devirtualized"])
    return {"build": BUILD_WORDS[build], **no_name_remarks(facts)}


def no_name_remarks(facts):
    """The remarks of xfauna1x_no_name on the heap Zvire's call: made direct, then inlined."""
    remarks = facts[NATIVE]["experiments"]["xfauna1x_no_name"]["remarks"]
    converted = next((line for line in remarks if "converting indirect call" in line and "Zvire::Zvuky" in line), None)
    inlined = next((line for line in remarks if line.startswith("zvire.h") and "Inlined virtual std::string Zvire::Zvuky" in line), None)
    must(converted and inlined)
    return {"converted": converted, "inlined": inlined}


# A remark of GCC's as the pages quote it, abridged: the file and the line, and what it says,
# without the folder, the column, the kind of remark, the numbers after its functions' names and
# an inlining's tail.
ABRIDGED_REMARK = re.compile(r"^[\w.]+:\d+: (?!optimized:)(?!.*(?<=[\w)])/\d)(?!.*which now has).*[^.]$")


@lesson
def remark_form(facts):
    """Every remark that the lesson quotes is abridged, as the lesson says."""
    shown = [no_name_remarks(facts)[part] for part in ("converted", "inlined")] + [cat_inlined(facts)["remark"]]
    must(all(ABRIDGED_REMARK.match(remark) for remark in shown))
    return {"kind": "`optimized:`"}


@lesson
def clone(facts):
    """Without the name's copy, the remark that makes the heap Zvire's call direct names a copy of
    Tisk that GCC made by constant propagation, for the Zvire."""
    remark = no_name(facts)["converted"]
    made = re.search(r" in void (Zvire::Tisk\.constprop)\(\) const to direct call to virtual std::string Zvire::Zvuky\(\) const", remark)
    must(made)
    return {"name": made.group(1)}


@lesson
def fauna1_tisk(facts):
    fauna1_calls(facts)
    fauna1 = native(facts, "fauna1")
    return {"source": str(fauna1["unoptimized"]["calls"][TISK]["table"]["0"]), "optimized": str(fauna1["optimized"]["calls"][TISK]["table"]["0"]),
            "main": TIMES[fauna1["optimized"]["calls"]["main"]["direct"][TISK]]}


@lesson
def devirtualized_binding(facts):
    """A devirtualized call gives what the table would give, the dog's own Zvuky, which early
    binding in Tisk does not: Tisk's early-bound call in fauna names Zvire's."""
    late = native(facts, "xfauna1x")
    must(late["optimized"]["calls"]["beh()"]["devirtualized"] == {"Pes::Zvuky() const": 1})
    must(late["unoptimized"]["entries"]["Pes"]["slots"] == ["Pes::Zvuky() const"])
    must(native(facts, "fauna")["unoptimized"]["calls"][TISK]["direct"] == {"Zvire::Zvuky() const": 1})
    return ""


@lesson
def named_call(facts):
    """A call that names its class is bound early even where Zvuky is virtual: at -O0 xfauna1x's
    run makes its call on the global cat, which names Kocka, by the function's name, and reads no
    table; every other call of Zvuky in xfauna1x goes through the table."""
    build = "unoptimized"
    late = native(facts, "xfauna1x")
    beh = late[build]["calls"]["beh()"]
    must(beh["direct"].get("Kocka::Zvuky() const") == 1 and not beh["table"] and not beh["devirtualized"])
    must(late[build]["calls"][TISK]["table"] and not late[build]["calls"][TISK]["direct"])
    statement = puzzle(facts)["cat_call"].strip("`")
    line = next((line for line in late["listings"]["beh()"] if line[1] == statement + ";"), None)
    must(line is not None)
    call = [ins for ins in line_code(facts, NATIVE, "xfauna1x", "beh()", line) if re.fullmatch(r"call <Kocka::Zvuky\(\) const>", ins)]
    must(len(call) == 1)
    return {"build": BUILD_WORDS[build], "call": f"`{call[0]}`"}


@lesson
def runs(facts):
    """The function of each program that makes its animals and prints their lines; fauna's is in
    beh.cpp, and fauna_b calls it before its own animal."""
    must(RUNS["fauna_b"][0] == RUNS["fauna"][0] and len(RUNS["fauna_b"]) == 2)
    must(any(line.startswith(f"void {RUNS['fauna'][0]}") for line in facts[NATIVE]["sources"]["fauna"]["beh.cpp"]))
    more = len(PRINTS["fauna_b"]) - len(PRINTS["fauna"])
    must(PRINTS["fauna_b"][:-more] == PRINTS["fauna"] and PRINTS["fauna_b"][-1].startswith(b"Zvire "))
    return {**{program: f"`{RUNS[program][0].removesuffix('()')}`" for program in ("fauna1", "xfauna1x", "fauna")},
            "more": SPELLED[more]}


@lesson
def cat_inlined(facts):
    beh = native(facts, "xfauna1x")["optimized"]["calls"]["beh()"]
    words = native(facts, "xfauna1x")["words"]["beh()"]
    remark = next((line for line in facts[NATIVE]["remarks"] if "Inlining virtual std::string Kocka::Zvuky" in line), None)
    must("Kocka::Zvuky() const" not in beh["direct"] and "Kocka::Zvuky() const" not in beh["devirtualized"])
    must(any(w[2] == "mnouka" for w in words) and remark is not None)
    mnouka = [(text, SAY["part_of"].format(part=part, word=word)) for text, part, word in words if word == "mnouka"]
    return {"words": block(mnouka), "remark": remark.rstrip("."),
            "view": explorer_view(facts, "xfauna1x", "optimized", "beh()", mnouka[-1][0])}


@lesson
def early_inlined(facts):
    must(all(not calls.get("table") and not calls.get("direct")
             for f in facts.values() for p in EARLY
             for calls in f["programs"][p]["optimized"]["calls"].values() if calls))
    return ""


@lesson
def platforms(facts):
    """The table of the platforms: each row a value of each platform, in the order of PLATFORMS."""
    this, slot, moved = registers(facts)
    pointer, slot_at = table_sizes(facts)
    windows = excerpt(facts, "xfauna1x", "optimized", "beh()", platform=WINDOWS)["lines"]
    windows_slot = [text for text, r, _ in windows if r == "return slot"]
    must(len(windows_slot) == 1 and re.fullmatch(r"lea 0x[0-9a-f]+\(%esp\)," + RETURN_SLOT[WINDOWS], windows_slot[0]))

    def row(cell):
        return " | ".join(cell(p) for p in PLATFORMS) + " |"

    def size(program):
        return row(lambda p: SAY["bytes"].format(size=facts[p]["programs"][program]["layout"]["Pes"]["size"]))

    # The calls and registers that the reference states too (call_values, which holds that ARM
    # calls the register in every build, the load before it differing), by the lesson's names.
    calls = call_values(facts)
    must(calls["x86_optimized"] == "`call *(%rax)`" and calls["arm_call"] == "`blr x1`")
    named = dict(windows_this="this_win", windows_slot="slot_win", windows_beside="beside_win", arm_slot="slot_arm",
                 arm_this="beside_arm", x86_call="x86_optimized", arm_load_optimized="arm_load_optimized",
                 arm_load_unoptimized="arm_load_unoptimized", arm_call="arm_call")
    return {
        "fauna1_dog": size("fauna1"),
        "xfauna1x_dog": size("xfauna1x"),
        "fauna_dog": size("fauna"),
        **{name: calls[theirs] for name, theirs in named.items()},
        "pointer": row(lambda p: SAY["bytes"].format(size=pointer[p])),
        "slot_at": row(lambda p: f"+{slot_at[p]}"),
        "this": row(lambda p: f"`{this[p]}`"),
        "return_slot": row(lambda p: f"`{slot[p]}`" + (f" (`{windows_slot[0]}`)" if p == WINDOWS else "")),
        "this_beside": row(lambda p: f"`{moved[p]}`"),
        "optimized": row(lambda p: f"`{first_table_call(facts, p, 'optimized')}`"),
        "unoptimized": row(lambda p: f"`{first_table_call(facts, p, 'unoptimized')}`"),
    }


@lesson
def gdb(facts):
    lines = facts[NATIVE]["walkthrough"]["lines"]
    start = lines.index("(gdb) p *this")
    shown = lines[start : start + 5]
    must(shown[1].startswith("$1 = {_vptr.Zvire = 0x… <vtable for Pes+16>, jmeno = "))
    must(shown[2] == "(gdb) info vtbl this" and shown[4] == "[0]: 0x… <Pes::Zvuky[abi:cxx11]() const>")
    at = re.search(r"<vtable for Pes\+(\d+)>", shown[1])
    must(at and int(at.group(1)) == native(facts, "xfauna1x")["unoptimized"]["entries"]["Pes"]["pointer_at"])
    # The stops after the first, in their order: the table that each object's pointer names, and
    # the animal of xfauna1x that Tisk prints next.
    tables = re.findall(r"^\$\d+ = \{_vptr\.Zvire = 0x… <vtable for (\w+)\+\d+>", "\n".join(lines), re.M)
    printed_by_tisk = [statement for _, _, statement in ANIMALS["xfauna1x"][1] if statement.endswith("Tisk();")]
    must(len(tables) == len(printed_by_tisk) and tables[0] == "Pes")
    must(printed_by_tisk[1:] == ["Zvire::Inicializuj(rtl::allocate<Zvire>()).Tisk();", "Kocka::Inicializuj()->Tisk();"])
    table = re.match(r"vtable for '\w+'", shown[3])
    must(table and "{_vptr.Zvire = " in shown[1])
    return {"session": "\n".join(shown), "slot_at": at.group(1), "pointer": f"`{at.group(0)}`", "table": f"`{table.group(0)}`",
            "field": "`_vptr.Zvire`",
            "then": SAY["then_to"].join(SAY["heap"][t] for t in tables[1:])}


# The reference's own: each function marked @reference below, and the claims above that it
# shares with the lesson.
REFERENCE = {}


def reference(function):
    REFERENCE[function.__name__] = function
    return function


# A claim of a word or a name, whose paragraph the template lays out with it in place: the page
# keeps the template's lines (writing.fill).
inline = marked("inline")


def sentence(check):
    """A claim whose sentence has no value of its own: it holds when check does."""
    def claim(facts):
        check(facts)
        return ""
    return claim


REFERENCE.update({check.__name__: sentence(check) for check in (xfauna1x_devirtualized,)})
# The causes that the reference gives as the lesson does, each with its experiment.
REFERENCE.update(table_cause=table_cause)


def clean_up(detail, offsets):
    """A line of a listing that only exception clean-up reaches: all its instructions are."""
    return all(o in detail["cleanup"] for o in offsets)


@reference
def twins_linked(facts):
    """Each .exe imports only what every Windows has; the Linux -O0 twins import their libraries."""
    windows = facts[WINDOWS]["programs"]
    imported = sorted({dll for p in PROGRAMS for b in BUILDS for dll in windows[p]["imports"][b]}, key=str.lower)
    must(imported == ["KERNEL32.dll", "msvcrt.dll"])
    must(all(facts[p]["programs"][prog]["imports"]["unoptimized"] for p in LINUX for prog in PROGRAMS))
    return spoken([f"`{dll}`" for dll in imported])


@reference
@inline
def builds(facts):
    """Each program is built once optimized and once at -O0, on every platform."""
    must(all(set(f["programs"][prog]) >= set(BUILDS) for f in facts.values() for prog in PROGRAMS))
    return TIMES[len(BUILDS)]


@reference
def gdb_pointer(facts):
    """gdb shows a table pointer as the table's symbol and slot [0]'s offset in it."""
    must(f"<vtable for Pes+{SLOT_AT[NATIVE]}>" in walk(facts))
    return f"`+{SLOT_AT[NARROW]}`"


@reference
def tisk_file(facts):
    """gdb names Tisk's file, fauna1/zvire.h; objdump -l names another."""
    where = facts[NATIVE]["where_tisk_is"]
    must("fauna1/zvire.h" in where["gdb"] and where["objdump_l"] and "fauna1/zvire.h" not in where["objdump_l"])
    return {"gdb": where["gdb"], "objdump_l": ", ".join(f"`{n}`" for n in where["objdump_l"])}


@reference
def one_slot(facts):
    must(all(slots == [f"{typ}::Zvuky() const"] for f in facts.values() for program in LATE
             for build in BUILDS for typ, slots in ((t, e["slots"]) for t, e in f["programs"][program][build]["entries"].items())))
    return SPELLED[1]


@reference
def no_zvire_table(facts):
    must(all("Zvire" not in f["programs"]["fauna1"]["optimized"]["entries"] and "Zvire" in f["programs"]["fauna1"]["unoptimized"]["entries"]
             for f in facts.values()))
    return ""


@reference
def no_tables(facts):
    """The animals of fauna and fauna_b have no table and no table pointer. The run-time layer's
    own classes have theirs: the facts hold the animals' tables alone."""
    must(all(not f["programs"][prog][b]["entries"] for f in facts.values() for prog in EARLY for b in BUILDS))
    must(all(t in TYPES for f in facts.values() for prog in PROGRAMS for b in BUILDS for t in f["programs"][prog][b]["entries"]))
    must(not any("_vptr.Zvire" in zvire(facts, p, prog)["members"] for p in PLATFORMS for prog in EARLY))
    return ""


def zvire(facts, platform, program):
    return facts[platform]["programs"][program]["layout"]["Zvire"]


@reference
def vptr(facts):
    """The table pointer's name in the debug information: the one member of a late-bound Zvire
    that is not jmeno."""
    name = same(m for p in PLATFORMS for prog in LATE for m in zvire(facts, p, prog)["members"] if m != "jmeno")
    return f"`{name}`"


@reference
def vptr_first(facts):
    must(all(zvire(facts, p, prog)["members"].get("_vptr.Zvire") == 0 for p in PLATFORMS for prog in LATE))
    must(all("_vptr.Zvire" not in zvire(facts, p, prog)["members"] for p in PLATFORMS for prog in EARLY))
    return ""


@reference
def no_data(facts):
    must(all(len({f["programs"][prog]["layout"][t]["size"] for t in TYPES}) == 1 for f in facts.values() for prog in PROGRAMS))
    return ""


@reference
def late_objects(facts):
    must(all("_vptr.Zvire" in zvire(facts, p, prog)["members"] for p in PLATFORMS for prog in LATE))
    return ""


@reference
def xfauna1x_unoptimized(facts):
    """The -O0 xfauna1x: Tisk's call through the table, the run's three calls of Tisk and the cat's own Zvuky."""
    for f in facts.values():
        calls = f["programs"]["xfauna1x"]["unoptimized"]["calls"]
        must(calls[TISK]["table"] == {"0": 1} and calls["beh()"]["direct"] == {TISK: 3, "Kocka::Zvuky() const": 1})
    return {"animals": SPELLED[3], "line": cat_line(facts)}


def cat_line(facts):
    """xfauna1x's line that its run prints with the cat's own call: naming Zvire's in it changes it."""
    line = 2
    ablation(facts, "xfauna1x_base_zvuky", line, "changes")
    return PLACES[line + 1]


@reference
def early_calls(facts):
    """fauna and fauna_b: at -O0 Tisk calls Zvire::Zvuky directly; optimized, as the lesson says
    too, nothing is left to call."""
    for f in facts.values():
        for program in EARLY:
            tisk = f["programs"][program]["unoptimized"]["calls"][TISK]
            must(not tisk["table"] and tisk["direct"] == {"Zvire::Zvuky() const": 1})
    return early_inlined(facts)


@reference
def cleanup_marked(facts):
    """Some line of a listing is exception clean-up alone, and clean-up hands the exception on."""
    native = [facts[NATIVE]["programs"][prog] for prog in PROGRAMS]
    details = [d for prog in native for d in prog["listing_details"].values()]
    must(any(clean_up(d, offsets) for d in details for offsets in d["offsets"]))
    resume = {re.sub(r"@plt$", "", m) for prog in PROGRAMS for f, d in facts[NATIVE]["programs"][prog]["listing_details"].items()
              for code in [listing_code(facts, NATIVE, prog, f)] for at in d["cleanup"]
              for m in re.findall(r"^call <(_Unwind_Resume\S*)>$", code[at])}
    return f"`{same(resume)}`"


@reference
def shared_cat_table(facts):
    """xfauna1x's cats: the lines that it prints of a Kocka."""
    return SPELLED[len([line for line in program_lines(facts, "xfauna1x") if line.startswith("Kocka")])]


@reference
def one_table(facts):
    """Every table of a late-bound program is one symbol in each build."""
    return SPELLED[same(e["copies"] for f in facts.values() for _, e in table_entries(f))]


@reference
def between(facts):
    """No call between the store of the heap Zvire's table pointer and the call through it."""
    native = facts[NATIVE]["between"]
    must(native is not None and native["table"] == "vtable for Zvire")
    must(all(f["between"] is not None and not f["between"]["calls"] for f in facts.values()))
    compare = [text.split()[0] for text, _ in native["lines"] if text.startswith("cmp")]
    must(compare)
    return {"branches": str(native["branches"]), "compare": f"`{compare[0]}`"}


@reference
@refutes((r"on that path it copies a length that is not a constant", VARIABLE_LENGTH))
def heap_copy_seen(facts):
    heap_copy(facts[NATIVE]["dump"])
    return ""


@reference
@inline
def direct_in_dump(facts):
    """The dump's direct call of the dog's Zvuky, its arguments left out."""
    must(any(re.search(r"= Pes::Zvuky \(", line) for line in facts[NATIVE]["dump"]))
    return "`Pes::Zvuky (...)`"


def call_shapes(facts):
    must({p: {first_table_call(facts, p, b) for b in BUILDS} for p in PLATFORMS}
         == {NATIVE: {"call *(%rax)", "call *%rdx"}, WINDOWS: {"call *(%eax)", "call *%edx"}, A64: {"blr x1"}})
    return ""


@reference
@refutes((r"\(the `-O0` `Tisk` begins", "each program's -O0 Tisk makes its own frame: the instruction is fauna1's"))
def arm_return(facts):
    """ARM's -O0 Tisk saves the return address first: fauna1's, whose instruction the page
    shows, and every other program's, each with its own frame's size."""
    firsts = {prog: next(iter(listing_code(facts, A64, prog, TISK).values()), "") for prog in PROGRAMS}
    must(all(first.startswith("stp x29, x30,") for first in firsts.values()))
    must(any(first != firsts["fauna1"] for first in firsts.values()))
    return {"program": "fauna1", "first": firsts["fauna1"]}


@reference
def same_everywhere(facts):
    """Every platform has the same tables and binds every call alike."""
    def binding(p, prog, b, f):
        calls = facts[p]["programs"][prog][b]["calls"].get(f, {})
        return [calls.get(k) for k in ("table", "direct", "devirtualized")], {t: e["slots"] for t, e in facts[p]["programs"][prog][b]["entries"].items()}
    must(all(binding(p, prog, b, f) == binding(NATIVE, prog, b, f)
             for p in PLATFORMS for prog in PROGRAMS for b in BUILDS for f in [TISK] + RUNS[prog]))
    return {"platforms": SPELLED[len(PLATFORMS)], "wide": {2: BOTH}[len(WIDE)]}


def walk(facts):
    return "\n".join(facts[NATIVE]["walkthrough"]["lines"])


@reference
@inline
def quoted(facts):
    """What the reference quotes of gdb's run and of GCC's dumps, each where the page says it is:
    the dog's stop, the heap cat's, the dog's table and class, the heap calls through the table."""
    stops = walk(facts).split("\nBreakpoint 1, ")[1:]
    blocks = {block.split("\n")[0]: block for block in "\n".join(facts[NATIVE]["class_dump"]).split("\n\n")}
    found = {"tagged": (stops[0], r"\[0\]: 0x… <(Pes::Zvuky\[abi:\w+\]\(\) const)>"), "tag": (stops[0], r"<Pes::Zvuky(\[abi:\w+\])\(\) const>"),
             "pointer": (stops[0], r"_vptr.Zvire = 0x… (<vtable for Pes\+\d+>)"), "pes_table": (stops[0], r"<(vtable for Pes)\+"),
             "says": (stops[0], r"\n(vtable for '\w+') @"), "object": (stops[0], r"\$\d+ = (\(Pes\)) "),
             "kocka_table": (stops[-1], r"<(vtable for Kocka)\+"), "elf": (blocks.get("Vtable for Pes", ""), r"^Pes::(_ZTV3Pes): "),
             "identity": (blocks.get("Vtable for Pes", ""), r"\(& (_ZTI3Pes)\)$"), "vptr": (blocks.get("Class Pes", ""), r"^\s+(vptr)="),
             "primary": (blocks.get("Class Pes", ""), r"^\s+(primary-for Pes) "),
             "through": ("\n".join(heap_copy(facts[NATIVE]["dump"])[2]), r"= (OBJ_TYPE_REF)\(")}
    found = {part: re.search(pattern, text, re.M) for part, (text, pattern) in found.items()}
    must(all(found.values()))
    return {part: f"`{m.group(1)}`" for part, m in found.items()}


@reference
def own_tables(facts):
    must(all(f"<vtable for {t}+16>" in walk(facts) for t in ("Pes", "Zvire", "Kocka")))
    return ""


@reference
def info_vtbl(facts):
    text = walk(facts)
    must(text.count("vtable for 'Zvire'") == 3 and "[0]: 0x… <Pes::Zvuky() const>" in text.replace("[abi:cxx11]", "")
         and "(Pes) {<Zvire> = {_vptr.Zvire = 0x… <vtable for Pes+16>" in text)
    return ""


@reference
def stops(facts):
    """The order of the walkthrough's stops in Tisk: the global dog, the heap Zvire, the heap cat."""
    shown = re.findall(r"\nBreakpoint 1, Zvire::Tisk \(this=0x…( <\(anonymous namespace\)::misto_pro_psa>)?\).*?<vtable for (\w+)\+", walk(facts), re.S)
    must(shown == [(" <(anonymous namespace)::misto_pro_psa>", "Pes"), ("", "Zvire"), ("", "Kocka")])
    return {"zvire": PLACES[2], "kocka": PLACES[3]}


@reference
def three_stops(facts):
    """xfauna1x prints four lines, three of them through Tisk."""
    beh = facts[NATIVE]["programs"]["xfauna1x"]["unoptimized"]["calls"]["beh()"]["direct"]
    stopped = walk(facts).count("\nBreakpoint 1, Zvire::Tisk")
    lines = len(program_lines(facts, "xfauna1x"))
    must(stopped == beh.get(TISK) == lines - 1)
    return {"lines": SPELLED[lines], "stops": SPELLED[stopped], "calls": SPELLED[beh[TISK]], "line": cat_line(facts)}


# The reference's values: each number, register and instruction that its sentences state.
SHORT = {NATIVE: "x86", WINDOWS: "win", A64: "arm"}


def same(values):
    """The one value that every item of values has."""
    found = set(values)
    must(len(found) == 1)
    return found.pop()


@reference
def sizes(facts):
    """A pointer, where slot [0] starts, a std::string and fauna1's name, on the 64-bit builds and
    on 32-bit Windows."""
    pointer, slot_at = table_sizes(facts)
    string = {p: zvire(facts, p, "fauna")["size"] for p in PLATFORMS}
    array = {zvire(facts, p, "fauna1")["size"] - zvire(facts, p, "fauna1")["members"]["jmeno"] for p in PLATFORMS}
    offsets = {e["offset"] for f in facts.values() for _, e in table_entries(f)}
    return {"pointer64": str(same(pointer[p] for p in WIDE)), "pointer32": str(pointer[NARROW]),
            "slot64": str(same(slot_at[p] for p in WIDE)), "slot32": str(slot_at[NARROW]),
            "entries": SPELLED[same(slot_at[p] // pointer[p] for p in PLATFORMS)],
            "string64": str(same(string[p] for p in WIDE)), "string32": str(string[NARROW]),
            "array": str(same(array)), "offset": str(same(offsets))}


@reference
def class_dump_values(facts):
    """GCC's class dump: a table and a class for each animal, the same count of entries in each
    table, where the slot starts, each class's size, and one table pointer in each object."""
    text = "\n".join(facts[NATIVE]["class_dump"])
    entries = same(re.findall(r": (\d+) entries", text))
    plus = same(re.findall(r"\) \+ (\d+)\)", text))
    size = same(re.findall(r"^Class \w+\n\s+size=(\d+) align=\d+", text, re.M))
    must(int(plus) == native(facts, "xfauna1x")["unoptimized"]["entries"]["Pes"]["pointer_at"])
    classes = re.findall(r"^Class (\w+)$", text, re.M)
    pes = native(facts, "xfauna1x")
    pointers = [m for m in pes["layout"]["Zvire"]["members"] if m != "jmeno"]
    must(sorted(classes) == sorted(TYPES) == sorted(re.findall(r"^Vtable for (\w+)$", text, re.M)) and "(& _ZTI3Pes)" in text)
    return {"entries": entries, "slot": plus, "size": size, "offset": sizes(facts)["offset"], "animals": SPELLED[len(classes)],
            "typeinfo": f"`{pes['unoptimized']['entries']['Pes']['identity']}`", "pointers": SPELLED[len(pointers)]}


@reference
def exe_names(facts):
    """The .exe's symbols: the ELF's mangled names with the underscore that 32-bit Windows puts in
    front of every C name, by which the reader finds the .exe's tables as on the ELF builds."""
    elf = re.search(r"Pes::(_ZTV3Pes):", "\n".join(facts[NATIVE]["class_dump"]))
    must(elf and facts[WINDOWS]["programs"]["xfauna1x"]["optimized"]["entries"]["Pes"]["identity"] == "typeinfo for Pes")
    return {"more": SPELLED[1], "exe": f"`_{elf.group(1)}`"}


# An x86 instruction that writes memory: a push, or one whose last operand is a place in memory
# (a compare or test only reads it).
WRITES_MEMORY = re.compile(r"^push\b|^(?!cmp|test)\w+ .*\)$")
CALL = re.compile(r"^call\b")


def before_reread(tisk, at):
    """The instructions on each path that reaches the instruction at index at of a listing, back
    to the call before it on that path: None where a path reaches the function's start first."""
    offsets = {line[0]: i for i, line in enumerate(tisk)}
    paths, seen, todo = [], set(), [(at, [])]
    while todo:
        i, path = todo.pop()
        jumps = [j for j, line in enumerate(tisk) if re.fullmatch(r"j\w+ <Zvire::Tisk\(\) const\+(0x[0-9a-f]+)>", line[1])
                 and offsets.get("0x" + line[1].rsplit("+0x", 1)[1][:-1]) == i]
        falls = [i - 1] if i > 0 and not re.match(r"^(jmp|ret)\b", tisk[i - 1][1]) else []
        if i == 0:
            return None
        for j in falls + jumps:
            if (j, i) in seen:
                continue
            seen.add((j, i))
            if CALL.match(tisk[j][1]):
                paths.append(path)
            else:
                todo.append((j, path + [tisk[j][1]]))
    return paths


@reference
@refutes((r"the write before it might", "no write stands between the call before a call through the table and its"
          " read of the table pointer: the call before it is the reason"))
def fauna1_counts(facts):
    """fauna1's Tisk: its calls through the table at -O0, as many as the source's, and optimized;
    at most the source's on one call of Tisk; main's calls of it."""
    fauna1_calls(facts)
    fauna1 = facts[NATIVE]["programs"]["fauna1"]
    source, optimized = fauna1["unoptimized"]["calls"][TISK]["table"]["0"], fauna1["optimized"]["calls"][TISK]["table"]["0"]
    tisk = facts[NATIVE]["optimized_tisk"]
    calls = [line[1] for line in tisk if line[2] is not None]
    must(len(calls) == optimized)
    reread = [tisk[i - 2][1] for i, line in enumerate(tisk) if line[2] is not None]
    # Each read of the table pointer again follows a call on every path, with no write between:
    # the call before it is what might have changed the object, as far as the optimizer knows.
    for i, line in enumerate(tisk):
        if line[2] is not None:
            paths = before_reread(tisk, i - 2)
            must(paths and all(not any(WRITES_MEMORY.match(text) for text in path) for path in paths))
    jump = next((text for _, text, _, _ in tisk if re.fullmatch(r"je <Zvire::Tisk\(\) const\+0x[0-9a-f]+>", text)), None)
    must(jump and any(offset == jump.split("+")[1][:-1] for offset, _, _, _ in tisk))
    # The source's calls of Zvuky, one on each line that tests its answer.
    tests = [text for _, text in fauna1["listings"][TISK] if "Zvuky()" in text]
    must(len(tests) == source and all(t.startswith("if (") and t.count("Zvuky()") == 1 for t in tests))
    # The first call stays in one path; each of the others is copied into two.
    paths = (optimized - 1) // (source - 1)
    must(optimized == 1 + (source - 1) * paths)
    main = fauna1["optimized"]["calls"]["main"]["direct"]
    must(len(program_lines(facts, "fauna1")) == main[TISK])
    return {"source": SPELLED[source], "optimized": SPELLED[optimized], "Optimized": SPELLED[optimized].capitalize(),
            "copied": SPELLED[optimized - source], "call": f"`{same(calls)}`", "reread": f"`{same(reread)}`",
            "jump": f"`{jump}`", "target": f"`+{jump.split('+')[1][:-1]}`", "each": TIMES[1], "paths": SPELLED[paths],
            "animal": SPELLED[len(program_lines(facts, "fauna1")) // main[TISK]], "function": SPELLED[len([t for t in main if t == TISK])],
            "main": TIMES[main[TISK]]}


@reference
def mnemonics(facts):
    """The instructions that call on x86 and on ARM: a call by name, and one through a register."""
    arm = excerpt(facts, "fauna", "unoptimized", kind="direct", platform=A64)
    must(arm)
    return {"call": f"`{first_table_call(facts, NATIVE, 'optimized').split()[0]}`", "bl": f"`{arm['lines'][-1][0].split()[0]}`",
            "blr": f"`{first_table_call(facts, A64, 'optimized').split()[0]}`"}


@reference
def call_values(facts):
    """The calls through the table of fauna1's Tisk on each platform, and the registers of a call."""
    this, slot, moved = registers(facts)

    role = functools.partial(fauna1_role, facts)
    call_shapes(facts)
    must(role("optimized", A64, "call") == role("unoptimized", A64, "call"))
    link = re.search(r"stp x29, (x\d+),", arm_return(facts)["first"])
    must(link)
    return {
        **{f"{short}_{build}": f"`{role(build, p, 'call')}`" for p, short in SHORT.items()
           if p != A64 for build in BUILDS},
        **{f"arm_load_{build}": f"`{role(build, A64, 'slot')}`" for build in BUILDS},
        "arm_call": f"`{role('optimized', A64, 'call')}`",
        **{f"this_{short}": f"`{this[p]}`" for p, short in SHORT.items()},
        **{f"slot_{short}": f"`{slot[p]}`" for p, short in SHORT.items()},
        **{f"beside_{short}": f"`{moved[p]}`" for p, short in SHORT.items()},
        "link": f"`{link.group(1)}`",
    }


# The explorer's reasons: why the optimized build still calls through the table, calls the
# dog's function by its name, copies a body into its caller, or names Zvuky. Each sentence is
# written here once, with the anchor of the lesson's section that shows its evidence, and the
# claims by which the lesson states that evidence: the explorer says a reason only while they
# hold. Which reason a call gets is the explorer's choice (explorer.js, renderOptimizer).


def direct_not_virtual(facts):
    """Wherever an optimized build calls Zvuky by its name, Zvuky is not virtual there: the
    program's Zvire carries no table pointer."""
    for f in facts.values():
        for name, program in f["programs"].items():
            for calls in program["optimized"]["calls"].values():
                if any("::Zvuky(" in what for what in calls.get("direct", {})):
                    must("_vptr.Zvire" not in program["layout"]["Zvire"]["members"])


REASONS = {
    "table_tisk": ("two-calls", (fauna1_calls,)),
    "table_run": ("proof", (xfauna1x_devirtualized, heap_dump)),
    "devirtualized": ("proof", (xfauna1x_devirtualized, dog_dump)),
    "inlined": ("inlined", (cat_inlined, early_inlined)),
    "direct": ("two-calls", (early_call, fauna_dog, direct_not_virtual)),
}


# What became of a call of the program in an experiment, as the explorer's calls panel says it
# (words.json): each call of a build beside the same call of the same build of the edited one
# (explorer.paired_calls). same: the same call as in the program; function: the same kind of call,
# to another function; direct: the edited program names the function in the call; late: it reads
# the object's table to find the function; inlined: no call is left, the function's body stands
# in the caller; gone: no call is left, and no code of it.
CHANGES = SAY["changes"]


def change(was, now, code_left):
    """What became of a call: was and now are (kind, function) or None, code_left whether the
    edited program has code at the call's place."""
    if was is not None and now is not None:
        if was == now or (was[0] == now[0] == "direct" and was[1] == now[1]):
            found = "same"
        elif was[0] == now[0]:
            found = "function"
        else:
            found = "late" if now[0] == "table" else "direct"
    elif now is not None:
        found = "late" if now[0] == "table" else "direct"
    else:
        found = "inlined" if code_left else "gone"
    return CHANGES[found]


def reasons(facts):
    """The explorer's reasons by name, each its sentence and its anchor in the lesson. A claim
    that no longer holds stops the page, naming the reason and its sentence."""
    for name, (_, backed) in REASONS.items():
        for claim in backed:
            try:
                claim(facts)
            except Unmet:
                raise SystemExit(f"explorer: this no longer holds: the claim {claim.__name__} of the reason {name},"
                                 f" mend tools/binding/claims.py:\n{SAY['reasons'][name]}")
    return {name: dict(text=SAY["reasons"][name], anchor=anchor) for name, (anchor, _) in REASONS.items()}
