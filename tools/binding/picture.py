"""picture.py: docs/binding/picture.svg, the lesson's first picture, drawn from the x86-64 `-O0`
facts: xfauna1x's global dog with its table pointer and its name at their offsets, the dog's table
entry by entry with the pointer's target marked, and the function that slot [0] names; beside it
fauna's dog, which has no table. Every number and name in it is read from the build, its words
are tools/binding/words.json's. Drawn wide, and again narrow (picture-narrow.svg), for a phone.
"""

import re
from xml.sax.saxutils import escape

import claims
from names import NATIVE
from writing import PAGE_WORDS, Page

SAY = PAGE_WORDS["picture"]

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


def arrow(x1, y1, x2, y2, out=40, into=-40):
    """A curved arrow that leaves (x1, y1) sideways by out and comes into (x2, y2) from into."""
    return (f'<path d="M {x1} {y1} C {x1 + out} {y1}, {x2 + into} {y2}, {x2} {y2}" fill="none" stroke="#222"'
            ' stroke-width="2" marker-end="url(#head)"/>')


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
    else:
        width, height = 1000, 420
        left = {"dog": 20, "table": 400, "function": 790, "fauna": 20}
        top = {"dog": 30, "table": 30, "function": 30, "fauna": 270}
    desc = SAY["desc"].format(size=layout["Pes"]["size"], jmeno=members["jmeno"], target=target, plus=plus,
                              word=word, early_size=early["layout"]["Pes"]["size"])
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
        ' role="img" aria-labelledby="title desc">',
        f'<title id="title">{escape(SAY["title"])}</title>',
        f'<desc id="desc">{escape(desc)}</desc>',
        '<defs><marker id="head" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="8" markerHeight="8" orient="auto-start-reverse">'
        '<path d="M 0 0 L 10 5 L 0 10 z" fill="#222"/></marker></defs>',
        f'<rect x="0" y="0" width="{width}" height="{height}" fill="#ffffff"/>',
        text(left["dog"], top["dog"], SAY["dog"], weight="bold"),
        text(left["dog"], top["dog"] + 20, SAY["a_dog"].format(size=layout["Pes"]["size"])),
    ]
    dog, pointer = top["dog"] + 34, left["dog"] + 320
    parts += box(left["dog"], dog, 320, [row.format(vptr=members["_vptr.Zvire"], jmeno=members["jmeno"], name=name)
                                         for row in SAY["dog_rows"]])
    parts.append(text(left["dog"] + 10, dog + 2 * ROW + 20, SAY["string"].format(size=string)))
    parts.append(text(left["table"], top["table"], target, weight="bold"))
    parts.append(text(left["table"], top["table"] + 20, SAY["table"]))
    rows = [row.format(offset=table["offset"], step=step, identity=table["identity"]) for row in SAY["table_rows"]]
    rows += [SAY["slot_row"].format(at=table["pointer_at"] + i * step, i=i, function=slot.replace(" const", ""))
             for i, slot in enumerate(table["slots"])]
    entries = top["table"] + 34
    slot = entries + 2 * ROW + ROW // 2
    parts += box(left["table"], entries, 330, rows, marked=2)
    parts.append(text(left["table"], entries + 3 * ROW + 20, SAY["points_here"].format(target=target, plus=plus)))
    right = left["table"] + 330
    # Narrow, round the right of the text to the table's slot, and then round the left to the
    # function.
    parts.append(arrow(pointer, dog + ROW // 2, right, slot, 90, 90) if narrow
                 else arrow(pointer, dog + ROW // 2, left["table"], slot))
    parts.append(text(left["function"], top["function"], SAY["function"], weight="bold"))
    # Wide, the function stands level with the slot that names it; narrow, under its heading.
    function = top["function"] + 14 if narrow else top["function"] + 34 + 2 * ROW
    parts += box(left["function"], function, 190, ["Pes::Zvuky() const", SAY["returns"].format(word=word)])
    parts.append(arrow(left["table"], slot, left["table"], function + ROW // 2, -35, -35) if narrow
                 else arrow(right, slot, left["function"], function + ROW // 2))
    fauna = top["fauna"]
    parts.append(text(left["fauna"], fauna, SAY["early_dog"], weight="bold"))
    parts.append(text(left["fauna"], fauna + 20, SAY["early_a_dog"].format(size=early["layout"]["Pes"]["size"])))
    parts += box(left["fauna"], fauna + 34, 320, [SAY["early_row"].format(jmeno=early_zvire["members"]["jmeno"],
                                                                          name=early_name)])
    beside, below = (left["fauna"], fauna + 34 + ROW + 24) if narrow else (400, fauna + 34 + 22)
    # Only the question: the reasons are the puzzle's answer, which the lesson gives after its experiments.
    page.claim(claims.early_dog, "the picture: fauna's dog says nezname")
    why = SAY["why_narrow" if narrow else "why_wide"]
    parts += [text(beside, below + 20 * i, words) for i, words in enumerate(why)]
    parts.append("</svg>")
    return "\n".join(parts) + "\n"
