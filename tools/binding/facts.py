"""facts.py: the committed facts, each kept once. What the explorer reads lives in its own data,
docs/explorer/facts.js, which the page opens from the file; the rest, which only the lesson and
its reference read, in docs/binding/<platform>.json. Both are written so that a change reads as
a change of the lines that hold it: one instruction, one step of a walk, one reason to a line,
each named by its place (platform, program and build, function, offset), none by a number that
another program's change could move. store() splits the facts of one platform between the two,
load() puts them together again, and the two are held to each other each time facts are written.
"""

import copy
import json
import os
import re

from names import BUILDS, NAMES, PLATFORMS

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, "..", "..", "docs")
# A line of the data holds a value whole when it is this short, or when it is one instruction or
# one step of a walk.
WIDTH = 100
# The page facts that are the explorer's too, and so kept in its data only, or that follow from
# others: the pages' sizes of the two global animals are those among all the globals.
SIZED = ("pes", "kocka")

# facts.js around its data: the loader gives explorer.js the facts in the shape that it reads.
HEAD = """// facts.js: what the explorer shows, one instruction to a line; written by tools/binding/page.py (facts: a platform's
// part, read from its build; render: the names of tools/names.json and the reasons of claims.py). Do not edit.
window.EXPLORER = (function (stored) {
  const names = stored.names;
  const hex = (n) => n.toString(16);
  // A function's instructions are kept under the source place that they came from, each named
  // by its offset into the function; a jump names its target by its offset too. An instruction
  // with nothing to say but its text is that text alone.
  const functions = (kept) => Object.entries(kept).map(([key, f]) => {
    const start = parseInt(f.a, 16);
    const code = [];
    for (const group of f.code) {
      for (const [offset, kept] of Object.entries(group.code)) {
        const row = typeof kept === "string" ? { t: kept } : kept;
        const shown = { a: hex(start + parseInt(offset, 16)), ...row };
        if (row.j !== undefined) shown.j = hex(start + parseInt(row.j, 16));
        if (group.at) shown.at = group.at.map((place) => [place.slice(0, place.lastIndexOf(":")), Number(place.slice(place.lastIndexOf(":") + 1))]);
        if ("in" in group) shown.in = group.in;
        code.push(shown);
      }
    }
    const name = key.replace(/ \\[clone [^\\]]*\\]/g, "");
    return { name, part: name !== key, a: f.a, code };
  });
  const view = (v) => ({ ...v, functions: functions(v.functions) });
  const facts = { names, tisk: names.tisk, reasons: stored.reasons, sources: {}, platforms: {} };
  for (const [platform, kept] of Object.entries(stored.platforms)) {
    if (kept.sources) facts.sources = kept.sources;
    const { label, word, table_pointer_at } = names.platforms[platform];
    // A view of each program's and each experiment's two builds; an experiment's own entry says
    // what its edit is and what it prints.
    const views = Object.fromEntries(Object.entries(kept.views).map(([key, v]) => [key, view(v)]));
    facts.platforms[platform] = { label, word, table_pointer_at, views, steppers: kept.steppers, experiments: kept.experiments };
  }
  // An experiment holds only the files that its edit changed; the others are its program's.
  for (const platform of Object.values(facts.platforms)) {
    for (const e of Object.values(platform.experiments)) e.sources = { ...facts.sources[e.program], ...e.sources };
  }
  return facts;
})(
"""
TAIL = ");\n"


def offset(n):
    return f"{n:+#x}"


def store_functions(functions):
    """A view's functions by their symbol's name, in the order of their addresses, and each one's
    instructions under their source place, by offset: an instruction that has nothing but its
    text, as that text."""
    kept = {}
    for f in functions:
        key = f["symbol"]
        if key in kept:
            raise SystemExit(f"facts: two functions named {key} in one view")
        start = int(f["a"], 16)
        groups = []
        for row in f["code"]:
            place = dict(at=[f"{file}:{line}" for file, line in row["at"]]) if "at" in row else {}
            if "in" in row:
                place["in"] = row["in"]
            if not groups or {k: v for k, v in groups[-1].items() if k != "code"} != place:
                groups.append(dict(place, code={}))
            shown = {k: v for k, v in row.items() if k not in ("a", "at", "in")}
            if "j" in shown:
                shown["j"] = offset(int(shown["j"], 16) - start)
            groups[-1]["code"][offset(int(row["a"], 16) - start)] = shown["t"] if list(shown) == ["t"] else shown
        kept[key] = dict(a=f["a"], code=groups)
    return kept


def load_functions(kept):
    functions = []
    for key, f in kept.items():
        start = int(f["a"], 16)
        code = []
        for group in f["code"]:
            for at, row in group["code"].items():
                if isinstance(row, str):
                    row = dict(t=row)
                shown = dict(a=f"{start + int(at, 16):x}", **row)
                if "j" in row:
                    shown["j"] = f"{start + int(row['j'], 16):x}"
                if "at" in group:
                    shown["at"] = [[place[: place.rindex(":")], int(place[place.rindex(":") + 1 :])] for place in group["at"]]
                if "in" in group:
                    shown["in"] = group["in"]
                code.append(shown)
        name = re.sub(r" \[clone [^]]*\]", "", key)
        functions.append(dict(name=name, part=name != key, a=f["a"], code=code, symbol=key))
    return functions


def store(facts):
    """The facts of one platform as (the pages' part, the explorer's part)."""
    pages = copy.deepcopy({k: v for k, v in facts.items() if k not in ("explorer", "sources")})
    explorer = copy.deepcopy(facts["explorer"])
    if explorer.pop("label") != PLATFORMS[facts["platform"]]:
        raise SystemExit(f"facts: the explorer's label of {facts['platform']} is not that of tools/names.json")
    # The explorer's view of a build has its calls, its tables entry by entry and the objects'
    # layout; the pages take them from there.
    for program in pages["programs"].values():
        del program["layout"]
        for build in ("optimized", "unoptimized"):
            del program[build]["calls"], program[build]["tables"], program[build]["entries"]
    # An experiment's builds are views too, which hold their calls, tables and objects.
    for e in pages.get("experiments", {}).values():
        for key in ("program", "edited", "sizes", "edited_sizes", "layout", *BUILDS):
            del e[key]
    for v in explorer["views"].values():
        v["functions"] = store_functions(v["functions"])
    if "sources" in facts:
        explorer["sources"] = facts["sources"]
    return pages, explorer


def entries(types):
    """Each type's table, entry by entry, as the pages read it: the explorer's table without its
    address and its words as drawn."""
    return {t: {k: v for k, v in typ["table"].items() if k not in ("address", "words")} for t, typ in types.items() if typ.get("table")}


def load(pages, explorer):
    """The facts of one platform, from its two parts."""
    facts = copy.deepcopy(pages)
    shown = copy.deepcopy(explorer)
    if "sources" in shown:
        facts["sources"] = shown.pop("sources")
    shown["label"] = PLATFORMS[facts["platform"]]
    for v in shown["views"].values():
        v["functions"] = load_functions(v["functions"])
    # A program's builds and an experiment's, each from its view.
    for name, program in list(facts["programs"].items()) + list(facts.get("experiments", {}).items()):
        for build in BUILDS:
            view = shown["views"][f"{name}/{build}"]
            program.setdefault(build, {})["calls"] = copy.deepcopy(view["calls"])
            program[build]["entries"] = entries(view["types"])
            program[build]["tables"] = {t: e["slots"] for t, e in program[build]["entries"].items()}
        # The layout that the debug information of the -O0 build gives, which both views draw.
        program["layout"] = {t: {k: v for k, v in typ.items() if k != "table"}
                             for t, typ in shown["views"][f"{name}/unoptimized"]["types"].items() if len(typ) > 1}
    for name, e in facts.get("experiments", {}).items():
        x = shown["experiments"][name]
        e.update(program=x["original_prints"], edited=x["prints"],
                 sizes={k: n for k, n in x["original_sizes"].items() if k in SIZED},
                 edited_sizes={k: n for k, n in x["sizes"].items() if k in SIZED})
    facts["explorer"] = shown
    return facts


def layout(value, rule, path=(), indent=""):
    """JSON with each value that fits in WIDTH on a line of its own, and every other object or
    list one member to a line; objects sorted by their keys. rule(path) may say otherwise of a
    value: "line", on one line whatever its length; "split", one member to a line whatever its
    length, an object in the order of its members; "head", an object in the order of its members,
    all but the last on its opening line."""
    how = rule(path)
    one = json.dumps(value, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    if how == "head" and isinstance(value, dict) and value:
        # The members before the last on the opening line, and the last laid out by its rule.
        *first, last = list(value)
        head = "".join(json.dumps(k, ensure_ascii=False) + ":" + json.dumps(value[k], ensure_ascii=False, sort_keys=True, separators=(",", ":")) + "," for k in first)
        return "{" + head + json.dumps(last, ensure_ascii=False) + ":" + layout(value[last], rule, path + (last,), indent) + "}"
    if not isinstance(value, (dict, list)) or not value or how == "line" or (how != "split" and len(one) + len(indent) <= WIDTH):
        return one
    inner = indent + " " if indent else ""
    if isinstance(value, dict):
        keys = list(value) if how == "split" else sorted(value)
        items = [json.dumps(k, ensure_ascii=False) + ":" + layout(value[k], rule, path + (k,), inner) for k in keys]
        return "{\n" + ",\n".join(inner + item for item in items) + "}"
    items = [layout(x, rule, path + (i,), inner) for i, x in enumerate(value)]
    return "[\n" + ",\n".join(inner + item for item in items) + "]"


def pages_text(pages):
    return layout(pages, lambda path: None, indent=" ") + "\n"


def explorer_rule(path):
    """In a platform's part of facts.js: a view's functions and a function's instructions in the
    order of their addresses, each instruction and each step of a walk on a line of its own, and
    the source place of a group of instructions on the line that opens the group."""
    n = len(path)
    if n >= 4 and path[1] == "views" and path[3] == "functions":
        # (platform, "views", view, "functions", function, "code", group, "code", offset)
        if n == 7:
            return "head"
        if n in (4, 6) or (n == 8 and path[7] == "code"):
            return "split"
        if n == 9:
            return "line"
    if n == 5 and path[1] == "steppers" and path[3] == "steps":
        return "line"
    return None


def platform_lines(platform, explorer):
    """The explorer's part of one platform as it stands in facts.js."""
    return json.dumps(platform) + ":" + layout(explorer, explorer_rule, (platform,))


def js_text(platforms, reasons):
    """facts.js: the names, the reasons, and the explorer's part of each platform."""
    lines = [HEAD + "{\"names\":" + json.dumps(NAMES, ensure_ascii=False, separators=(",", ":")) + ",",
             "\"reasons\":{\n" + ",\n".join(json.dumps(k) + ":" + json.dumps(v, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
                                        for k, v in sorted(reasons.items())) + "},",
             "\"platforms\":{\n" + ",\n".join(platform_lines(p, platforms[p]) for p in sorted(platforms)) + "}}"]
    return "\n".join(lines) + "\n" + TAIL


def read_js(text):
    """The names, the reasons and the platforms' parts of a facts.js."""
    # The data stands between the loader's last line and the end, whatever the loader is now.
    start = text.find("\n})(\n")
    if start < 0 or not text.endswith(TAIL):
        raise SystemExit("facts: facts.js is not as tools/binding/facts.py writes it")
    return json.loads(text[start + len("\n})(\n") : -len(TAIL)])


def paths(docs, platform):
    return os.path.join(docs, "binding", f"{platform}.json"), os.path.join(docs, "explorer", "facts.js")


def read_stored(docs):
    """The explorer's data under docs/ as it is committed: (platforms' parts, reasons), or none."""
    path = paths(docs, "")[1]
    if not os.path.exists(path):
        return {}, {}
    with open(path) as f:
        data = read_js(f.read())
    return data["platforms"], data["reasons"]


def committed(docs=DOCS):
    """The facts of every platform as they are committed under docs/."""
    platforms, _ = read_stored(docs)
    found = {}
    for platform in PLATFORMS:
        with open(paths(docs, platform)[0]) as f:
            found[platform] = load(json.load(f), platforms[platform])
    return found


def write(facts, docs=DOCS):
    """Writes one platform's facts into its two homes under docs/: its pages' part whole, and its
    part of the explorer's data, the other platforms' parts and the reasons left as they were.
    The two parts are held to the facts first: load(store(facts)) gives the facts again."""
    pages, explorer = store(facts)
    if load(pages, explorer) != facts:
        raise SystemExit("facts: the facts written would not read back as they were read: mend tools/binding/facts.py")
    platforms, reasons = read_stored(docs)
    platforms[facts["platform"]] = explorer
    page_path, js_path = paths(docs, facts["platform"])
    for path, text in ((page_path, pages_text(pages)), (js_path, js_text(platforms, reasons))):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def texts(facts):
    """What one platform's facts are written as: its page facts' text, and its lines of facts.js."""
    pages, explorer = store(facts)
    return pages_text(pages), platform_lines(facts["platform"], explorer)
