"""reference.py: the tables and listings of docs/binding/reference.md, everything that the builds
show of the binding, in full: every table, size, call and excerpt, the listings, the compiler's
dump, the debugger's walkthrough and the experiments. The page's prose is its template,
tools/binding/reference.md.in; each function marked @block here fills a slot of it with a block
that the facts make (rows of a table, a listing, a section for each experiment), and the claims of
claims.py fill and check its sentences. The lesson, docs/binding.md, links here.
"""

import re

import claims
from experiments import EXPERIMENTS
from names import FOLDER, LINK, NATIVE, PLATFORM, PLATFORMS, PROGRAMS, RUNS, TISK, TYPES
from notes import annotate
from writing import fill

BUILDS = {"optimized": "optimized", "unoptimized": "`-O0`"}


def code(name):
    return f"`{name.replace(' const', '').replace('()', '')}`"


def run_label(function):
    return "the lambda in `main`" if "lambda" in function else code(function)


def merged(cell):
    """Table rows, one for each distinct cell, naming the builds that show it: a row where every
    build agrees says so."""
    rows = []
    for column in columns():
        value = cell(column)
        for names, seen in rows:
            if seen == value:
                names.append(column_label(column))
                break
        else:
            rows.append(([column_label(column)], value))
    return [(builds_label(names, len(columns())), value) for names, value in rows]


def builds_label(names, every):
    """The builds that show a cell, shortest first: "the same in all 6 builds", "optimized, on all
    three platforms", or the builds one by one."""
    if len(names) == every:
        return f"the same in all {every} builds"
    parts = []
    for build, label in BUILDS.items():
        mine = [n for n in names if n.startswith(label + ", ")]
        if len(mine) == len(PLATFORMS):
            parts.append(f"{label}, on all three platforms")
        elif mine:
            parts.append(f"{label}: " + ", ".join(n[len(label) + 2 :] for n in mine))
    return "; ".join(parts)


def columns():
    return [(b, p) for b in BUILDS for p in PLATFORMS]


def column_label(column):
    return f"{BUILDS[column[0]]}, {PLATFORMS[column[1]]}"


# The template's blocks by slot name: each function marked @block below.
BLOCKS = {}


def block(function):
    BLOCKS[function.__name__] = function
    return function


def render(facts):
    both = BLOCKS.keys() & claims.REFERENCE.keys()
    if both:
        raise SystemExit(f"page: {', '.join(sorted(both))} both a claim and a block of the reference: rename one")
    return fill("reference.md.in", {**claims.REFERENCE, **BLOCKS}, facts)


def of(facts, platform, program):
    return facts[platform]["programs"][program]


def linking(facts, platform):
    """How the build links each program, as the imports of its two builds show it."""
    imports = facts[platform]["programs"]["xfauna1x"]["imports"]
    return {kind: ", ".join(f"`{name}`" for name in found) or "nothing: linked statically" for kind, found in imports.items()}


@block
def toolchains(facts):
    rows = []
    for platform, label in PLATFORMS.items():
        f = facts[platform]
        tools = f["toolchain"]
        library = "LLVM's libc++" if f["fauna1_on_libcxx"] else "the compiler's own (libstdc++)"
        # The flags that a static program is linked with beyond the build's own, as CMake links
        # it (tools/names.json): the sections that nothing reaches are dropped on Linux only.
        link = "`" + " ".join(LINK["static"] + (LINK["sections"] if PLATFORM[platform]["system"] != "Windows" else [])) + "`"
        flags = " ".join(x for x in f["flags"] if x)
        imports = linking(facts, platform)
        rows.append(f"| {label} | `{tools['compiler']}` ({tools['target']}) | `{flags}`, linked {link} | {library} "
                    f"| {imports['optimized']} | {imports['unoptimized']} |")
    return "\n".join(rows)


@block
def binutils(facts):
    return facts[NATIVE]["toolchain"]["binutils"]


def table_text(table):
    parts = [f"offset to the whole object: {table['offset']}", code(table["identity"])]
    parts += [f"**[{i}]** {code(s)}" for i, s in enumerate(table["slots"])]
    return "; ".join(parts)


@block
def table_rows(facts):
    rows = []
    for program in PROGRAMS:
        def cell(column):
            entries = of(facts, column[1], program)[column[0]]["entries"]
            return " | ".join(table_text(entries[t]) if t in entries else "no table" for t in TYPES)

        rows += [f"| `{program}` | {names} | {value} |" for names, value in merged(cell)]
    return "\n".join(rows)


@block
def class_dump(facts):
    return "\n".join(facts[NATIVE]["class_dump"])


def layout_cell(layout, typ):
    found = layout.get(typ)
    if found is None:
        return "not in the debug information"
    if typ != "Zvire":
        same = found["size"] == layout["Zvire"]["size"]
        return f"{found['size']} bytes" + (", as `Zvire`: it adds nothing" if same else "")
    members = found["members"]
    parts = [f"{found['size']} bytes"]
    if "_vptr.Zvire" in members:
        parts.append(f"`_vptr.Zvire` at {members['_vptr.Zvire']}")
    parts.append(f"`jmeno` at {members.get('jmeno')}")
    return ", ".join(parts)


@block
def layout(facts):
    return "\n".join(f"| `{program}` | `{typ}` | " + " | ".join(layout_cell(of(facts, p, program)["layout"], typ) for p in PLATFORMS) + " |"
                     for program in PROGRAMS for typ in TYPES)


def calls_cell(calls, function):
    if function not in calls:
        return "no code of its own: inlined where it is called"
    found = calls[function]
    parts = [f"{n}× through the table, slot [{slot}]" for slot, n in sorted(found["table"].items())]
    parts += [f"{n}× devirtualized: {code(target)}" for target, n in sorted(found["devirtualized"].items())]
    parts += [f"{n}× direct: {code(target)}" for target, n in sorted(found["direct"].items())]
    return ", ".join(parts) if parts else "no call left: inlined"


@block
def calls(facts):
    """For each program, the rows of its table of calls."""
    return {program: "\n".join(f"| {run_label(function)} | {names} | {value} |"
                               for function in [TISK] + RUNS[program]
                               for names, value in merged(lambda c: calls_cell(of(facts, c[1], program)[c[0]]["calls"], function)))
            for program in PROGRAMS}


def excerpt_block(excerpt):
    notes = annotate(excerpt)
    width = max(len(text) for text, _ in notes)
    return ["```", *[f"{text.ljust(width)}   # {note}" for text, note in notes], "```"]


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
            found = of(facts, column[1], program)[column[0]]["calls"].get(function)
            if not found:
                continue
            for excerpt in found["excerpts"]:
                listing = excerpt_block(excerpt)
                kind = {"table": "through the table", "direct": "direct", "devirtualized": "devirtualized"}[excerpt["kind"]]
                what = f"slot [{excerpt['what']}]" if excerpt["kind"] == "table" else code(excerpt["what"])
                key = (kind, what, tuple(listing))
                for entry in shown:
                    if entry[0] == key:
                        entry[1].append(column_label(column))
                        break
                else:
                    shown.append((key, [column_label(column)]))
        for (kind, what, listing), names in shown:
            lines += [f"In {run_label(function)}, {kind}, {what} — {builds_label(names, len(columns()))}:", "", *listing, ""]
    inlined = []
    for column in columns():
        for function in RUNS[program]:
            found = of(facts, column[1], program)[column[0]]["calls"].get(function)
            if found is not None and not found["table"] and not found["direct"] and not found["devirtualized"]:
                if column_label(column) not in inlined:
                    inlined.append(column_label(column))
    if inlined:
        lines += [f"Inlined, {builds_label(inlined, len(columns()))}: there is no call instruction left to show.", ""]
    for platform in PLATFORMS:
        words = []
        for w in [w for ws in of(facts, platform, program)["words"].values() for w in ws]:
            if w not in words:
                words.append(w)
        if words:
            width = max(len(text) for text, _, _ in words)
            lines += [
                f"What is left of the inlined `Zvuky` in the run, optimized, {PLATFORMS[platform]}: the word itself,"
                " written as numbers, four letters at a time:",
                "",
                "```",
                *[f"{text.ljust(width)}   # \"{part}\" of \"{word}\", written in place" for text, part, word in words],
                "```",
                "",
            ]
    return lines


@block
def optimized_tisk(facts):
    """fauna1's optimized Tisk on x86-64, each instruction after its offset, the calls through the
    table and the texts noted."""
    lines = facts[NATIVE]["optimized_tisk"]
    width = max(len(text) for _, text, slot, named in lines if slot is not None or named)
    out = []
    for offset, text, slot, named in lines:
        note = f"# through the table, slot [{slot}]" if slot is not None else f'# the text "{named}"' if named else ""
        out.append(f"{'+' + offset:>6}  {text.ljust(width)}   {note}".rstrip())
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
        head = f"// {file}: {text}" if text else "// (no source line)"
        out.append(head + ("   (exception clean-up)" if rest else ""))
        binding = re.search(ABOUT_BINDING, text) or any(re.search(MAKES_AN_OBJECT, i) for i in instructions)
        if rest or not binding:
            named = [f'"{s}"' for k, s in detail["strings"].items() if any(k in i for i in instructions)]
            what = "exception clean-up" if rest else "not about the binding"
            count = f"{len(instructions)} instruction" + ("s" if len(instructions) > 1 else "")
            out.append(f"    {'+' + offsets[0]:>6}  … {count}: {what}" + (f", with the text {', '.join(named)}" if named else ""))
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
                out.append("    // exception clean-up from here:")
            named = [s for k, s in detail["strings"].items() if k in ins]
            out.append(f"    {'+' + offset:>6}  {ins}" + (f'   # the text "{named[0]}"' if named else ""))
        if tail:
            out.append(f"    {'+' + rest_at:>6}  … {tail} instructions: the rest of the line, not about the binding")
    return out


# The objects that each late-bound program makes, and their types.
OBJECTS = {
    "fauna1": [("pes", "the dog in main", "Pes"), ("kocka", "the cat in main", "Kocka")],
    "xfauna1x": [
        ("misto_pro_psa", "the global dog", "Pes"),
        ("rtl::allocate", "the heap Zvire", "Zvire"),
        ("misto_pro_kocku", "the global cat", "Kocka"),
        ("rtl::allocate", "the heap cat", "Kocka"),
    ],
}


@block
def objects(facts):
    rows = []
    for program, made in OBJECTS.items():
        native = of(facts, NATIVE, program)
        layout, entries = native["layout"], native["unoptimized"]["entries"]
        members = layout["Zvire"]["members"]
        for key, label, typ in made:
            table = entries[typ]
            step = table["pointer_at"] // 2
            cells = [f"+0: offset {table['offset']}", f"+{step}: `{table['identity']}`"]
            cells += [f"+{table['pointer_at'] + i * step}: **[{i}]** {code(f)}" for i, f in enumerate(table["slots"])]
            rows.append(f"| `{program}` | {label} (`{key}`) | `{typ}`, {layout[typ]['size']} bytes | +{members['_vptr.Zvire']} | +{members['jmeno']} "
                        f"| `vtable for {typ}+{table['pointer_at']}` | {'; '.join(cells)} |")
    return "\n".join(rows)


@block
def between_lines(facts):
    lines = facts[NATIVE]["between"]["lines"]
    width = max(len(text) for text, _ in lines)
    return "\n".join(f"{text.ljust(width)}   # {note}".rstrip(" #") for text, note in lines)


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
    numbers = lambda ns: f"lines {ns[0]} to {ns[-1]}" if len(ns) > 1 else f"line {ns[0]}"  # noqa: E731
    code = lambda lines: " ".join(f"`{line.strip()}`" for line in lines)  # noqa: E731
    out = []
    for file, hunks in shown["changed"].items():
        path = f"`{FOLDER[program]}/{file}`"
        for h in hunks:
            now = [shown["sources"][file][n - 1] for n in h.get("lines", [])]
            if h["edit"] == "inserted":
                where = f"after line {h['after']}" if h["after"] else "at the top"
                out.append(f"- {path}, {where}, inserted: {code(now)}")
            elif h["edit"] == "replaced":
                moved = f" ({numbers(h['lines'])} of the copy)" if h["lines"][0] != h["old"][0] else ""
                out.append(f"- {path}, {numbers(h['old'])}: {code(h['was'])} becomes {code(now)}{moved}")
            else:
                out.append(f"- {path}, {numbers(h['old'])} removed: {code(h['was'])}")
    # An edit that the tree read had already: the experiment was built from that tree as it is.
    out += [f"- `{FOLDER[program]}/{file}` has `{text}` already in the tree: built from the tree as it is" for file, text in shown.get("already", [])]
    return out


@block
def experiment_list(facts):
    """Each experiment of tools/experiments.json: its edit, the command that builds and runs it, what it
    prints beside what its program prints, and its sentence, checked by its claim."""
    out = []
    for name, experiment in EXPERIMENTS.items():
        result = facts[NATIVE]["experiments"][name]
        out += [f"### {experiment['title']}", "", experiment["edit"], ""]
        out += edit_lines(facts["x86-64"]["explorer"]["experiments"][name], experiment["program"]) + [""]
        out += ["```sh", f"cmake --build --preset default --target {name} && build/default/experiments/{name} < /dev/null", "```", ""]
        out += [f"| `{experiment['program']}` | with the edit |", "|---|---|"]
        for i in range(max(len(result["program"]), len(result["edited"]))):
            cells = [f"`{lines[i]}`" if i < len(lines) else "" for lines in (result["program"], result["edited"])]
            out.append(f"| {cells[0]} | {cells[1]} |")
        dump = "; ".join(f"`{line}`" for line in result.get("dump", []) if "Zvire::Zvuky (" in line)
        remarks = "; ".join(f"`{line}`" for line in result.get("remarks", []) if "Zvire::Zvuky" in line)
        out += ["", claims.experiment(facts, name, "says", dump=dump, remarks=remarks), ""]
    return "\n".join(out).rstrip("\n")
