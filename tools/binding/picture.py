"""picture.py: docs/binding/picture.svg, the lesson's first picture, drawn from the x86-64 `-O0`
facts: xfauna1x's global dog with its table pointer and its name at their offsets, the dog's table
entry by entry with the pointer's target marked, and the function that slot [0] names; beside it
fauna's dog, which has no table. Every number and name in it is read from the build. Drawn wide,
and again narrow (picture-narrow.svg), for a phone.
"""

import re
from xml.sax.saxutils import escape

import claims
from names import NATIVE
from writing import Page

ROW = 34  # the height of one row of a box
FONT = 'font-family="DejaVu Sans Mono, Consolas, monospace" font-size="14" xml:space="preserve" style="white-space: pre"'


def dog_of_xfauna1x(page):
    """The global dog as gdb prints it at the first stop in Tisk: its name and where its table
    pointer points."""
    lines = page.facts[NATIVE]["walkthrough"]["lines"]
    first = next((line for line in lines if "_vptr.Zvire = " in line), "")
    m = re.search(r'_vptr\.Zvire = 0x… <(vtable for \w+)\+(\d+)>, jmeno = "([^"]*)"', first)
    page.claim(m is not None and m.group(1) == "vtable for Pes", "gdb's first p *this shows the global dog's table pointer")
    return m.group(1), int(m.group(2)), m.group(3)


def text(x, y, words, anchor="start", weight="normal"):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-weight="{weight}" {FONT}>{escape(words)}</text>'


def box(x, y, width, rows, marked=None):
    """A box of rows, one text each; the marked row has a thicker frame and a shaded fill."""
    parts = []
    for i, row in enumerate(rows):
        top = y + i * ROW
        fill = "#fde9a9" if i == marked else "#ffffff"
        stroke = 3 if i == marked else 1.5
        parts.append(f'<rect x="{x}" y="{top}" width="{width}" height="{ROW}" fill="{fill}" stroke="#222" stroke-width="{stroke}"/>')
        parts.append(text(x + 10, top + 22, row))
    return parts


def arrow(x1, y1, x2, y2):
    return f'<path d="M {x1} {y1} C {x1 + 40} {y1}, {x2 - 40} {y2}, {x2} {y2}" fill="none" stroke="#222" stroke-width="2" marker-end="url(#head)"/>'


def render(facts, narrow=False):
    page = Page(facts)
    native = facts[NATIVE]
    late = native["programs"]["xfauna1x"]
    early = native["programs"]["fauna"]
    layout, table = late["layout"], late["unoptimized"]["entries"]["Pes"]
    members = layout["Zvire"]["members"]
    target, plus, name = dog_of_xfauna1x(page)
    step = table["pointer_at"] // 2
    page.claim(
        plus == table["pointer_at"] and table["slots"] == ["Pes::Zvuky() const"] and members["_vptr.Zvire"] == 0,
        "the picture: the dog's table pointer points at slot [0] of its table, which holds Pes::Zvuky",
    )
    word = native["experiments"]["xfauna1x_base_zvuky"]["program"][0][len(name) :]
    string = layout["Zvire"]["size"] - members["jmeno"]
    early_zvire = early["layout"]["Zvire"]
    page.claim("_vptr.Zvire" not in early_zvire["members"] and early_zvire["members"]["jmeno"] == 0, "fauna's dog has no table pointer")
    early_name = native["experiments"]["fauna_virtual_zvuky"]["program"][0][: -len("nezname")]

    # Wide, the object, its table and the function stand side by side; narrow, one under the
    # other, so that a phone shows the text at a readable size.
    if narrow:
        width, height = 480, 650
        left = {"dog": 40, "table": 40, "function": 40, "fauna": 40}
        top = {"dog": 30, "table": 190, "function": 390, "fauna": 500}
        why = ["Tisk calls Zvire::Zvuky by its name,", "and Pes has no Zvuky of its own:", 'the dog says "nezname".']
    else:
        width, height = 1000, 420
        left = {"dog": 20, "table": 400, "function": 790, "fauna": 20}
        top = {"dog": 30, "table": 30, "function": 30, "fauna": 270}
        why = ["Tisk calls Zvire::Zvuky by its name, and Pes has no", 'Zvuky of its own: the dog says "nezname".']
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" role="img" aria-labelledby="title desc">',
        "<title id=\"title\">A dog object, its table and the function that the table names; beside it a dog with no table</title>",
        f"<desc id=\"desc\">xfauna1x's global dog, misto_pro_psa, a Pes of {layout['Pes']['size']} bytes: at +0 its table pointer"
        f" _vptr.Zvire, at +{members['jmeno']} its name jmeno. The table pointer holds {target}+{plus}: slot [0] of the dog's table,"
        f" which holds the address of Pes::Zvuky, which returns {escape(word)}. fauna's global dog, a Pes of"
        f" {early['layout']['Pes']['size']} bytes, holds only its name, at +0, and has no table.</desc>",
        '<defs><marker id="head" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="8" markerHeight="8" orient="auto-start-reverse">'
        '<path d="M 0 0 L 10 5 L 0 10 z" fill="#222"/></marker></defs>',
        f'<rect x="0" y="0" width="{width}" height="{height}" fill="#ffffff"/>',
        text(left["dog"], top["dog"], "xfauna1x: the global dog, misto_pro_psa", weight="bold"),
        text(left["dog"], top["dog"] + 20, f"a Pes, {layout['Pes']['size']} bytes"),
    ]
    dog, pointer = top["dog"] + 34, left["dog"] + 320
    parts += box(left["dog"], dog, 320, [f"+{members['_vptr.Zvire']}   _vptr.Zvire (table pointer)", f'+{members["jmeno"]}   jmeno = "{name}"'])
    parts.append(text(left["dog"] + 10, dog + 2 * ROW + 20, f"(jmeno is a std::string, {string} bytes)"))
    parts.append(text(left["table"], top["table"], target, weight="bold"))
    parts.append(text(left["table"], top["table"] + 20, "one table for the class, made by the compiler"))
    rows = [f"+0    offset to the whole object: {table['offset']}", f"+{step}    {table['identity']}"]
    rows += [f"+{table['pointer_at'] + i * step}   [{i}] {slot.replace(' const', '')}" for i, slot in enumerate(table["slots"])]
    entries = top["table"] + 34
    slot = entries + 2 * ROW + ROW // 2
    parts += box(left["table"], entries, 330, rows, marked=2)
    parts.append(text(left["table"], entries + 3 * ROW + 20, f"_vptr.Zvire points here: {target}+{plus}"))
    right = left["table"] + 330
    if narrow:
        # Round the right of the text to the table's slot, and then round the left to the function.
        parts.append(f'<path d="M {pointer} {dog + ROW // 2} C {pointer + 90} {dog + ROW // 2}, {right + 90} {slot}, {right} {slot}" fill="none" stroke="#222" stroke-width="2" marker-end="url(#head)"/>')
    else:
        parts.append(arrow(pointer, dog + ROW // 2, left["table"], slot))
    parts.append(text(left["function"], top["function"], "the function", weight="bold"))
    # Wide, the function stands level with the slot that names it; narrow, under its heading.
    function = top["function"] + 14 if narrow else top["function"] + 34 + 2 * ROW
    parts += box(left["function"], function, 190, ["Pes::Zvuky() const", f'returns "{word}"'])
    if narrow:
        x = left["table"]
        parts.append(f'<path d="M {x} {slot} C {x - 35} {slot}, {x - 35} {function + ROW // 2}, {x} {function + ROW // 2}" fill="none" stroke="#222" stroke-width="2" marker-end="url(#head)"/>')
    else:
        parts.append(arrow(right, slot, left["function"], function + ROW // 2))
    fauna = top["fauna"]
    parts.append(text(left["fauna"], fauna, "fauna: the global dog, pes", weight="bold"))
    parts.append(text(left["fauna"], fauna + 20, f"a Pes, {early['layout']['Pes']['size']} bytes: no table pointer, no table"))
    parts += box(left["fauna"], fauna + 34, 320, [f'+{early_zvire["members"]["jmeno"]}   jmeno = "{early_name}"'])
    beside, below = (left["fauna"], fauna + 34 + ROW + 24) if narrow else (400, fauna + 34 + 22)
    # Both reasons, each shown by the experiment that removes it (claims.early_dog).
    page.claim(claims.early_dog, "the picture: fauna's dog says nezname while Zvuky is early-bound or Pes has no Zvuky of its own")
    parts += [text(beside, below + 20 * i, words) for i, words in enumerate(why)]
    parts.append("</svg>")
    return "\n".join(parts) + "\n"
