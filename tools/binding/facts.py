"""facts.py: the committed facts, each kept once, in one file that both of their readers take as it
is: docs/explorer/facts.js, a fixed head, then JSON, then a semicolon. The pages' tools strip the
head and the tail and read the rest with the json module; the explorer's page, opened from the
file where nothing can be fetched, loads it as a script, and explorer.js draws from the same
objects. Each platform's facts are in the shape that the pages' claims read; under "explorer",
what only the explorer shows: its view of each build's functions, the recorded runs, the
experiments' edits. The file is written so that a change reads as a change of the lines that hold
it: one instruction, one step of a walk, one reason to a line, each named by its place (platform,
program and build, function, offset), none by a number that another program's change could move.
"""

import json
import os

from names import NAMES

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, "..", "..", "docs")
# A line of the data holds a value whole when it is this short, or when it is one instruction or
# one step of a walk.
WIDTH = 100
# Around the JSON: what makes the file a script that hands it to explorer.js.
HEAD = """// facts.js: the facts that the lesson, its reference and the explorer show; written by tools/binding/page.py
// (facts: a platform's part, read from its build; render: the reasons of claims.py). Do not edit.
window.FACTS = """
TAIL = ";\n"


def offset(n):
    return f"{n:+#x}"


def store_functions(functions):
    """A view's functions by their symbol's name, in the order of their addresses, and each one's
    instructions under their source place, by offset: an instruction that has nothing but its
    text, as that text. explorer.js lays them out again as it draws them."""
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


def kept_code(kept):
    """A function as store_functions keeps it, instruction by instruction, in the order of their
    addresses: (offset, text, source places)."""
    return [(at, row if isinstance(row, str) else row["t"], group.get("at", [])) for group in kept["code"] for at, row in group["code"].items()]


def layout(value, rule, path=()):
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
        return "{" + head + json.dumps(last, ensure_ascii=False) + ":" + layout(value[last], rule, path + (last,)) + "}"
    if not isinstance(value, (dict, list)) or not value or how == "line" or (how != "split" and len(one) <= WIDTH):
        return one
    if isinstance(value, dict):
        keys = list(value) if how == "split" else sorted(value)
        return "{\n" + ",\n".join(json.dumps(k, ensure_ascii=False) + ":" + layout(value[k], rule, path + (k,)) for k in keys) + "}"
    return "[\n" + ",\n".join(layout(x, rule, path + (i,)) for i, x in enumerate(value)) + "]"


def rule(path):
    """In a platform's facts: the explorer's view of a build, its functions and each function's
    instructions in the order of their addresses, each instruction and each step of a walk on a
    line of its own, and the source place of a group of instructions on the line that opens it."""
    n = len(path)
    if n >= 5 and path[1:3] == ("explorer", "views") and path[4] == "functions":
        # (platform, "explorer", "views", view, "functions", function, "code", group, "code", offset)
        if n == 8:
            return "head"
        if n in (5, 7) or (n == 9 and path[8] == "code"):
            return "split"
        if n == 10:
            return "line"
    if n == 6 and path[1:3] == ("explorer", "steppers") and path[4] == "steps":
        return "line"
    return None


def platform_text(platform, found):
    """One platform's facts as they stand in facts.js."""
    return json.dumps(platform) + ":" + layout(found, rule, (platform,))


def text(platforms, reasons):
    """facts.js: the names of tools/names.json, the reasons, and each platform's facts."""
    lines = ["{\"names\":" + json.dumps(NAMES, ensure_ascii=False, separators=(",", ":")) + ",",
             "\"reasons\":{\n" + ",\n".join(json.dumps(k) + ":" + json.dumps(v, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
                                        for k, v in sorted(reasons.items())) + "},",
             "\"platforms\":{\n" + ",\n".join(platform_text(p, platforms[p]) for p in sorted(platforms)) + "}}"]
    return HEAD + "\n".join(lines) + TAIL


def path(docs=DOCS):
    """facts.js in a folder of pages such as docs/."""
    return os.path.join(docs, "explorer", "facts.js")


def read(file):
    """A facts.js as it is: {names, reasons, platforms}, none where there is none."""
    if not os.path.exists(file):
        return dict(names=NAMES, reasons={}, platforms={})
    with open(file) as f:
        written = f.read()
    if not written.startswith(HEAD) or not written.endswith(TAIL):
        raise SystemExit(f"facts: {file} does not begin and end as tools/binding/facts.py writes it: read the builds into it again")
    return json.loads(written[len(HEAD) : -len(TAIL)])


def write(found, file, alone=False):
    """One platform's facts into a facts.js, the other platforms' and the reasons left as they
    were; alone, into a facts.js of this platform's facts alone."""
    data = dict(platforms={}, reasons={}) if alone else read(file)
    data["platforms"][found["platform"]] = found
    os.makedirs(os.path.dirname(os.path.abspath(file)), exist_ok=True)
    with open(file, "w") as f:
        f.write(text(data["platforms"], data["reasons"]))
