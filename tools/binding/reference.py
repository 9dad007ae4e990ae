"""reference.py: the tables and listings of docs/binding/reference.md, everything that the builds
show of the binding, in full: every table, size, call and excerpt, the listings, the compiler's
dump, the debugger's walkthrough and the experiments. The page's prose is its template,
tools/binding/reference.md.in; each function marked @block here fills a slot of it with a block
that the facts make (rows of a table, a listing, a section for each experiment), in the words of
tools/binding/words.json, and the claims of claims.py fill and check its sentences. The lesson,
docs/binding.md, links here.
"""

import re

import claims
from experiments import BUILD_WORDS, EXPERIMENTS
from names import FOLDER, LINK, NATIVE, PLATFORM, PLATFORMS, PROGRAMS, RUNS, TISK, TYPES
from notes import annotate
from writing import NUMBERS, PAGE_WORDS, fill

SAY = PAGE_WORDS["reference"]
# The builds in the order of the reference's columns, each by its words.
BUILDS = {build: BUILD_WORDS[build] for build in SAY["builds"]}


def bare(name):
    return name.replace(" const", "").replace("()", "")


def code(name):
    return f"`{bare(name)}`"


def run_label(function):
    return SAY["lambda"] if "lambda" in function else code(function)


def grouped(cells):
    """One row for each distinct cell of the (column, cell) pairs, in the order first seen, naming
    the builds that show it."""
    rows = {}
    for column, value in cells:
        rows.setdefault(value, []).append(column)
    return [(builds_label(found), value) for value, found in rows.items()]


def built(facts, column, program):
    """What one build, a (build, platform) column, makes of a program."""
    build, platform = column
    return facts[platform]["programs"][program][build]


def merged(facts, program, cell):
    """The rows of a table whose cell is given what each build makes of the program."""
    return grouped((column, cell(built(facts, column, program))) for column in columns())


def builds_label(found):
    """The builds, as (build, platform) columns, that show a cell, shortest first: every build,
    one build on every platform, or the builds one by one."""
    if len(found) == len(columns()):
        return SAY["every_build"].format(count=len(found))
    parts = []
    for build, label in BUILDS.items():
        mine = [PLATFORMS[p] for b, p in found if b == build]
        if len(mine) == len(PLATFORMS):
            parts.append(SAY["every_platform"].format(build=label, count=NUMBERS["counts"][len(PLATFORMS)]))
        elif mine:
            parts.append(f"{label}: " + ", ".join(mine))
    return "; ".join(parts)


def columns():
    return [(b, p) for b in BUILDS for p in PLATFORMS]


# The template's blocks by slot name: each function marked @block below.
BLOCKS = {}


def block(function):
    BLOCKS[function.__name__] = function
    return function


def render(facts):
    both = BLOCKS.keys() & claims.REFERENCE.keys()
    if both:
        raise SystemExit(f"page: {', '.join(sorted(both))} both a claim and a block of the reference: rename one")
    return fill("reference.md.in", {**claims.REFERENCE, **BLOCKS}, facts, claims.REFUTING)


def of(facts, platform, program):
    return facts[platform]["programs"][program]


@block
def toolchains(facts):
    """Each platform's compiler and flags, and how it links: the imports of xfauna1x's builds."""
    rows = []
    for platform, label in PLATFORMS.items():
        f = facts[platform]
        # The flags that a static program is linked with beyond the build's own, as CMake links
        # it (tools/names.json): the sections that nothing reaches are dropped on Linux only.
        link = LINK["static"] + (LINK["sections"] if PLATFORM[platform]["system"] != "Windows" else [])
        imports = f["programs"]["xfauna1x"]["imports"]
        linked = {kind: ", ".join(f"`{name}`" for name in found) or SAY["not_linked"]
                  for kind, found in imports.items()}
        library = SAY["libcxx" if f["fauna1_on_libcxx"] else "libstdcxx"]
        rows.append(SAY["toolchain"].format(label=label, **f["toolchain"], flags=" ".join(x for x in f["flags"] if x),
                                            link=" ".join(link), library=library, **linked))
    return "\n".join(rows)


@block
def binutils(facts):
    return facts[NATIVE]["toolchain"]["binutils"]


def table_text(table):
    parts = [SAY["offset"].format(offset=table["offset"]), code(table["identity"])]
    parts += [SAY["slot"].format(i=i, function=code(s)) for i, s in enumerate(table["slots"])]
    return "; ".join(parts)


@block
def table_rows(facts):
    def cell(found):
        return " | ".join(table_text(found["entries"][t]) if t in found["entries"] else SAY["no_table"] for t in TYPES)

    return "\n".join(f"| `{program}` | {names} | {value} |"
                     for program in PROGRAMS for names, value in merged(facts, program, cell))


@block
def class_dump(facts):
    return "\n".join(facts[NATIVE]["class_dump"])


def layout_cell(layout, typ):
    found = layout.get(typ)
    if found is None:
        return SAY["no_layout"]
    if typ != "Zvire":
        return SAY["same_size" if found["size"] == layout["Zvire"]["size"] else "size"].format(size=found["size"])
    members = found["members"]
    parts = [SAY["size"].format(size=found["size"])]
    if "_vptr.Zvire" in members:
        parts.append(SAY["member"].format(member="_vptr.Zvire", at=members["_vptr.Zvire"]))
    parts.append(SAY["member"].format(member="jmeno", at=members.get("jmeno")))
    return ", ".join(parts)


@block
def layout(facts):
    return "\n".join(f"| `{program}` | `{typ}` | "
                     + " | ".join(layout_cell(of(facts, p, program)["layout"], typ) for p in PLATFORMS) + " |"
                     for program in PROGRAMS for typ in TYPES)


def calls_cell(calls, function):
    """The calls that a function makes in one build, of each kind, each target with its count."""
    if function not in calls:
        return SAY["no_code"]
    found = calls[function]
    parts = [said.format(n=n, what=bare(what))
             for kind, said in SAY["calls"].items() for what, n in sorted(found[kind].items())]
    return ", ".join(parts) if parts else SAY["no_call"]


@block
def calls(facts):
    """For each program, the rows of its table of calls."""
    def rows(program):
        for function in [TISK] + RUNS[program]:
            cells = merged(facts, program, lambda found: calls_cell(found["calls"], function))
            yield from (f"| {run_label(function)} | {names} | {value} |" for names, value in cells)

    return {program: "\n".join(rows(program)) for program in PROGRAMS}


def noted(lines):
    """Lines of code, each with its note after the pages' mark, the notes in one column."""
    width = max(len(text) for text, _ in lines)
    return [f"{text.ljust(width)}   # {note}" for text, note in lines]


@block
def excerpts(facts):
    """For each program, the first call of each kind in each function, in each build that has it,
    the builds that make the same instructions named together; then where nothing is left to show,
    and the words that the optimizer writes in place."""
    return {program: "\n".join(program_excerpts(facts, program)).rstrip("\n") for program in PROGRAMS}


def program_excerpts(facts, program):
    lines = []
    for function in [TISK] + RUNS[program]:
        shown = []
        for column in columns():
            found = built(facts, column, program)["calls"].get(function)
            for excerpt in found["excerpts"] if found else []:
                call = SAY["call"][excerpt["kind"]].format(what=bare(excerpt["what"]))
                shown.append((column, (call, ("```", *noted(annotate(excerpt)), "```"))))
        for names, (call, listing) in grouped(shown):
            lines += [SAY["excerpt"].format(function=run_label(function), call=call, builds=names), "", *listing, ""]

    def inlined(column):
        found = [built(facts, column, program)["calls"].get(function) for function in RUNS[program]]
        return any(f is not None and not f["table"] and not f["direct"] and not f["devirtualized"] for f in found)

    if any(inlined(column) for column in columns()):
        lines += [SAY["inlined"].format(builds=builds_label([c for c in columns() if inlined(c)])), ""]
    for platform in PLATFORMS:
        words = dict.fromkeys(tuple(w) for ws in of(facts, platform, program)["words"].values() for w in ws)
        if words:
            notes = [(text, SAY["word_in_place"].format(part=part, word=word)) for text, part, word in words]
            lines += [SAY["words_in_place"].format(platform=PLATFORMS[platform]), "", "```", *noted(notes), "```", ""]
    return lines


@block
def optimized_tisk(facts):
    """fauna1's optimized Tisk on x86-64, each instruction after its offset, the calls through the
    table and the texts noted."""
    lines = facts[NATIVE]["optimized_tisk"]
    width = max(len(text) for _, text, slot, named in lines if slot is not None or named)
    out = []
    for offset, text, slot, named in lines:
        note = (SAY["call"]["table"].format(what=slot) if slot is not None
                else SAY["the_text"].format(text=named) if named else "")
        out.append(f"{'+' + offset:>6}  {text.ljust(width)}   {'# ' + note if note else ''}".rstrip())
    return "\n".join(out)


# A source line whose instructions are about the binding: a call of Zvuky or Tisk, the making
# of an object and its name, and the function's own start.
ABOUT_BINDING = r"Zvuky|Tisk|Inicializuj|postav|new |allocate|^\{$|^void |^int main|^\}$"
# An instruction that makes an object: its constructor, or the store of its table pointer.
MAKES_AN_OBJECT = r"vtable for|<(Zvire|Pes|Kocka)::\1\(\)>"
# An instruction that is a step of the binding: a call of an animal's operation, the making of
# its storage, a use of a table.
BINDING_STEP = r"Zvuky|Tisk|Inicializuj|allocate|postav|vtable for|<(Zvire|Pes|Kocka)::\1\(\)>|call \*|blr"


@block
def listings(facts):
    """Each program's Tisk and runs at -O0 on x86-64, each source line above its instructions, in a
    block that opens on a click."""
    out = []
    for program in PROGRAMS:
        native = of(facts, NATIVE, program)
        for function in [TISK] + RUNS[program]:
            if function in native["listings"]:
                out += [f"<details><summary>{program}: {run_label(function)}</summary>", "", "```"]
                out += listing(native["listings"][function], native["listing_details"][function],
                               claims.listing_code(facts, NATIVE, program, function))
                out += ["```", "", "</details>", ""]
    return "\n".join(out).rstrip("\n")


def listing(lines, detail, code):
    out = []
    cleanup = set(detail["cleanup"])
    for (file, text), offsets in zip(lines, detail["offsets"]):
        instructions = [code[o] for o in offsets]
        rest = claims.clean_up(detail, offsets)
        head = f"// {file}: {text}" if text else f"// {SAY['no_source_line']}"
        out.append(head + (f"   {SAY['clean_up_line']}" if rest else ""))
        binding = re.search(ABOUT_BINDING, text) or any(re.search(MAKES_AN_OBJECT, i) for i in instructions)
        if rest or not binding:
            named = [f'"{s}"' for k, s in detail["strings"].items() if any(k in i for i in instructions)]
            what = SAY["clean_up" if rest else "not_binding"]
            count = SAY["instructions"][len(instructions) > 1].format(count=len(instructions))
            texts = SAY["with_texts"].format(texts=", ".join(named)) if named else ""
            out.append(f"    {'+' + offsets[0]:>6}  … {count}: {what}{texts}")
            continue
        # What follows the line's last step of the binding (writing the line, converting its
        # texts, destroying the temporary) is shown as a count.
        steps = [k for k, ins in enumerate(instructions) if re.search(BINDING_STEP, ins) and offsets[k] not in cleanup]
        tail = len(instructions) - steps[-1] - 1 if steps else 0
        if tail > 2 and not any(o in cleanup for o in offsets[steps[-1] + 1 :]):
            instructions, rest_at = instructions[: steps[-1] + 1], offsets[steps[-1] + 1]
        else:
            tail = 0
        for k, (offset, ins) in enumerate(zip(offsets, instructions)):
            if offset in cleanup and (k == 0 or offsets[k - 1] not in cleanup):
                out.append(f"    // {SAY['clean_up_from']}")
            named = [s for k, s in detail["strings"].items() if k in ins]
            note = f"   # {SAY['the_text'].format(text=named[0])}" if named else ""
            out.append(f"    {'+' + offset:>6}  {ins}{note}")
        if tail:
            out.append(f"    {'+' + rest_at:>6}  {SAY['rest_of_line'].format(count=tail)}")
    return out


@block
def objects(facts):
    """The objects that each late-bound program makes, each with its table entry by entry."""
    rows = []
    for program, made in SAY["objects"].items():
        native = of(facts, NATIVE, program)
        layout, entries = native["layout"], native["unoptimized"]["entries"]
        members = layout["Zvire"]["members"]
        for key, label, typ in made:
            table = entries[typ]
            step = table["pointer_at"] // 2
            cells = [f"+0: {SAY['object_offset'].format(offset=table['offset'])}", f"+{step}: `{table['identity']}`"]
            cells += [f"+{table['pointer_at'] + i * step}: " + SAY["slot"].format(i=i, function=code(f))
                      for i, f in enumerate(table["slots"])]
            rows.append(SAY["object"].format(program=program, label=label, key=key, type=typ,
                                             size=layout[typ]["size"], vptr=members["_vptr.Zvire"],
                                             jmeno=members["jmeno"], at=table["pointer_at"], entries="; ".join(cells)))
    return "\n".join(rows)


@block
def between_lines(facts):
    return "\n".join(line.rstrip(" #") for line in noted(facts[NATIVE]["between"]["lines"]))


@block
def fixed_dog(facts):
    dump = facts[NATIVE]["dump"]
    return "\n".join([line for line in dump if "misto_pro_psa" in line and "__builtin_memcpy" in line]
                     + [line for line in dump if re.search(r"= Pes::Zvuky \(", line)])


@block
def heap_lines(facts):
    return "\n".join(line for line in facts[NATIVE]["dump"]
                     if re.search(claims.VARIABLE_COPY, line) or line.endswith("_vptr.Zvire;") or "OBJ_TYPE_REF" in line)


@block
def gdb_trimmed(facts):
    return ", ".join(f"`{t}`" for t in facts[NATIVE]["walkthrough"]["trimmed"])


@block
def walkthrough(facts):
    return "\n".join(facts[NATIVE]["walkthrough"]["lines"])


def edit_lines(shown, program):
    """An experiment's edit line by line, as the explorer shows it, from the one comparison of the
    copy with its original (sources.changed_lines): each hunk inserted after a line, replaced,
    with its old text, or removed."""
    def numbers(ns):
        return SAY["lines"].format(first=ns[0], last=ns[-1]) if len(ns) > 1 else SAY["line"].format(first=ns[0])

    def quoted(lines):
        return " ".join(f"`{line.strip()}`" for line in lines)

    out = []
    for file, hunks in shown["changed"].items():
        path = f"`{FOLDER[program]}/{file}`"
        for h in hunks:
            now = quoted(shown["sources"][file][n - 1] for n in h.get("lines", []))
            if h["edit"] == "inserted":
                values = {"where": SAY["after_line"].format(line=h["after"]) if h["after"] else SAY["at_the_top"]}
            else:
                moved = h["edit"] == "replaced" and h["lines"][0] != h["old"][0]
                values = {"old": numbers(h["old"]), "was": quoted(h["was"]),
                          "moved": SAY["moved"].format(lines=numbers(h["lines"])) if moved else ""}
            out.append(SAY["edits"][h["edit"]].format(path=path, now=now, **values))
    # An edit that the tree read had already: the experiment was built from that tree as it is.
    out += [SAY["already"].format(path=f"`{FOLDER[program]}/{file}`", text=text)
            for file, text in shown.get("already", [])]
    return out


@block
def experiment_list(facts):
    """Each experiment of tools/experiments.json: its edit, the command that builds and runs it, what it
    prints beside what its program prints, and its sentence, checked by its claim."""
    out = []
    for name, experiment in EXPERIMENTS.items():
        result = facts[NATIVE]["experiments"][name]
        out += [f"### {experiment['title']}", "", experiment["edit"], ""]
        out += edit_lines(facts[NATIVE]["explorer"]["experiments"][name], experiment["program"]) + [""]
        out += ["```sh", SAY["run"].format(name=name), "```", ""]
        out += [SAY["edited"].format(program=experiment["program"]), "|---|---|"]
        for i in range(max(len(result["program"]), len(result["edited"]))):
            cells = [f"`{lines[i]}`" if i < len(lines) else "" for lines in (result["program"], result["edited"])]
            out.append(f"| {cells[0]} | {cells[1]} |")
        dump = "; ".join(f"`{line}`" for line in result.get("dump", []) if "Zvire::Zvuky (" in line)
        remarks = "; ".join(f"`{line}`" for line in result.get("remarks", []) if "Zvire::Zvuky" in line)
        out += ["", claims.experiment(facts, name, "says", dump=dump, remarks=remarks), ""]
    return "\n".join(out).rstrip("\n")
