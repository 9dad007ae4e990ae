"""writing.py: what every page of the binding shares: how a page is wrapped, and the check that
each sentence stating a fact of the code holds: a template's slots filled by their claims and by
the blocks of its renderer, or a sentence of the picture written in Python. (How the facts
themselves are written is facts.py's.)
"""

import json
import os
import re
import sys
import textwrap

from experiments import EXPERIMENTS
from names import FOLDER, PRINTS, PROGRAMS, TYPES


class Unmet(Exception):
    """A claim that the facts no longer bear out."""


# Stands for a blank that the wrapping may not break at.
UNBROKEN = "\x01"


def wrap(text, mark=None):
    """The page, a paragraph or list item with a line longer than 100 columns, or with the mark
    in it, wrapped again as the rest of docs/ is; code, tables, headings, pictures and HTML as
    they are. The mark itself is left out."""
    out, block, fenced = [], [], False
    marked = False

    def flush():
        nonlocal marked
        if marked or any(len(line) > 100 for line in block):
            item = re.match(r"^(\s*)(- |\d+\. )?", block[0])
            indent = item.group(1) + " " * len(item.group(2) or "")
            words = " ".join(line.strip() for line in block)[len(indent) - len(item.group(1)) :]
            # A line's end in code reads as one blank: code with a run of blanks, such as a line that a
            # program prints, is kept on one line.
            words = re.sub(r"`[^`]*  [^`]*`", lambda code: code.group(0).replace(" ", UNBROKEN), words)
            lines = textwrap.wrap(words, 100, initial_indent=block[0][: len(indent)], subsequent_indent=indent,
                                  break_long_words=False, break_on_hyphens=False)
            out.extend(line.replace(UNBROKEN, " ") for line in lines)
        else:
            out.extend(block)
        block.clear()
        marked = False

    for line in text.rstrip().split("\n"):
        filled = bool(mark) and mark in line
        line = line.replace(mark, "") if filled else line
        if line.startswith("```"):
            flush()
            fenced = not fenced
            out.append(line)
        elif fenced or not line.strip() or line.lstrip().startswith(("|", "<", "#", "!")):
            flush()
            out.append(line)
        else:
            if re.match(r"^\s*(- |\d+\. )", line):
                flush()
            block.append(line)
            marked = marked or filled
    flush()
    return "\n".join(out) + "\n"


# Marks a filled slot until its paragraph is wrapped again around the value.
FILLED = "\x00"
SLOT = re.compile(r"\{\{(\w+)(?:\.(\w+))?\}\}")


# The templates whose typed facts stop the page; another template's are listed on stderr, and the
# page is made, until its facts are slots.
STRICT = {"lesson.md.in", "reference.md.in"}
HERE = os.path.dirname(os.path.abspath(__file__))
# The words that the pages show beside the facts, by the module that writes them: the labels of
# the tables, the notes of the instructions, the picture's captions.
with open(os.path.join(HERE, "words.json")) as _f:
    PAGE_WORDS = json.load(_f)


def untyped():
    """The number words by kind, and the words that a template may type because they are no fact
    of the programs, the longest first: tools/binding/untyped.md."""
    with open(os.path.join(HERE, "untyped.md")) as f:
        text = f.read()
    numbers = dict(re.findall(r"^(counts|times|places|others): (.*)$", text, re.M))
    kept = [row.split(" | ")[0][2:] for row in text[text.index("|---") :].split("\n") if row.startswith("| ")]
    return {kind: words.split() for kind, words in numbers.items()}, sorted(kept, key=len, reverse=True)


# The number words, by kind: the claims spell their counts with them.
NUMBERS, KEPT = untyped()


def code():
    """The programs' and the run-time layer's sources, each as one line, and the names of their
    code (their comments and texts left out), the programs' and the experiments' among them."""
    texts, names = [], {*PROGRAMS, *EXPERIMENTS}
    for folder in {*FOLDER.values(), "rtl"}:
        for top, _, files in os.walk(os.path.join(HERE, "..", "..", folder)):
            for name in (n for n in files if n.endswith((".h", ".cpp"))):
                with open(os.path.join(top, name)) as f:
                    texts.append(f.read())
                names.update(re.findall(r"\w+", re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"', " ", texts[-1], flags=re.S)))
                texts[-1] = " ".join(texts[-1].split())
    return texts, names


def blank(text, pattern, flags=0):
    """text with each match of pattern blanked, its line ends kept, so that an offset still finds
    its line."""
    return re.sub(pattern, lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=flags)


# A name of the code as the code writes it: a variable, a member, a class's or a function's.
NAME = re.compile(r"[A-Za-z_]\w*(?:(?:::|\.|->)[A-Za-z_]\w*)*(?:\(\))?(?: const)?")
# The words that the programs print, but the animals' names.
PRINTED = {w for lines in PRINTS.values() for line in lines for w in line.decode().lower().split()} - {t.lower() for t in TYPES}
DIGITS = r"(?<![\w.])(?:0x[0-9a-f]+|\d+)(?!\w)|%[a-z]\w*|\b[xw]\d+\b"


def typed(text):
    """What a template types of the programs where a slot and its claim belong, each with its line
    and its kind: a count or size, in digits or in words; a register, an instruction, a symbol or
    a line that a tool prints, in code; a word that a program prints. A fenced block holds slots
    alone, or the commands that a reader types (```sh); a name in code is the code's own, or the
    template says in untyped.md why it is no fact."""
    found = []
    fenced = re.compile(r"^```(\w*)\n(.*?)^```$", re.M | re.S)
    for block in fenced.finditer(text):
        for at, line in ((m.start(), m.group(0)) for m in re.finditer(r"^.+$", block.group(2), re.M)):
            if block.group(1) != "sh" and not SLOT.fullmatch(line.strip()):
                found.append((block.start(2) + at, line.strip(), "a line that a tool prints"))
    prose = blank(text, fenced.pattern, re.M | re.S)
    prose = blank(prose, r"<!--.*?-->|\]\([^)\s]+\)|\*\*|" + SLOT.pattern, re.S)
    for words in KEPT:
        pattern = r"\s+".join(map(re.escape, words.split()))
        prose = blank(prose, pattern if words.startswith("`") else rf"(?<![\w`]){pattern}(?![\w`])", re.I)
    sources, names = code()
    for quoted in re.finditer(r"`([^`]+)`", prose):
        span = " ".join(quoted.group(1).split())
        if span and not (NAME.fullmatch(span) and set(re.findall(r"\w+", span)) <= names) and not any(span in s for s in sources):
            found.append((quoted.start(), quoted.group(0), "not in the sources: a register, an instruction, a symbol or a tool's output"))
    prose = blank(prose, r"`[^`]+`")
    for kind, pattern in (("a count", DIGITS), ("a count", rf"\b(?:{'|'.join(sum(NUMBERS.values(), []))})\b"),
                          ("what a program prints", rf"\b(?:{'|'.join(PRINTED)})\b")):
        found += [(m.start(), m.group(0), kind) for m in re.finditer(pattern, prose, re.I)]
    return sorted(found)


def fill(template, fillers, facts, refuting={}):
    """The page of template (a file under tools/binding/), each slot {{name}} or {{name.part}}
    filled by its filler in fillers, which gets every platform's facts: a claim of claims.py, or a
    block (a table's rows, a listing) of the page's renderer; every filler has its slot. An unmet
    claim, a slot without a filler or a filler without its slot stops the page, naming the slot
    and the template's paragraph around it; so does a sentence that a claim of fillers or of
    refuting shows false."""
    path = os.path.join(HERE, template)
    with open(path) as f:
        text = f.read()
    where = os.path.relpath(path, os.path.join(HERE, "..", ".."))
    found = typed(text)
    values, used = {}, set()
    # The experiments whose question the page has asked so far: a claim that states what one
    # shows (its gives) may fill a slot only after it, or the page gives the answer away.
    asked = set()

    def mend(name):
        filler = fillers.get(name)
        return f"tools/binding/{filler.__module__}.py" if filler else "tools/binding/claims.py"

    def stop(message, at, name):
        start = text.rfind("\n\n", 0, at)
        if text.startswith("```", start + 2):
            start = text.rfind("\n\n", 0, start)
        paragraph = text[start + 2 : text.find("\n\n", start + 2)]
        raise SystemExit(f"page: {message}, mend {mend(name)} or {where}:\n{' '.join(paragraph.split())}")

    def slot(match):
        name, part = match.groups()
        if name not in fillers:
            stop(f"{where} has a slot {match.group(0)} that nothing fills", match.start(), name)
        if name not in values:
            try:
                values[name] = fillers[name](facts)
            except Unmet as unmet:
                stop(f"this no longer holds: the claim {name}" + (f" ({unmet})" if str(unmet) else ""), match.start(), name)
        value = values[name]
        if isinstance(value, dict) != bool(part) or (part and part not in value):
            stop(f"the claim {name} has no value {match.group(0)}", match.start(), name)
        if getattr(fillers[name], "asks", False):
            asked.add(part)
        early = sorted(set(getattr(fillers[name], "gives", ())) - asked)
        if early:
            stop(f"{where} gives away what the experiment {early[0]} shows, in {match.group(0)}, before it asks its"
                 f" question: move the sentence after the question", match.start(), name)
        used.add((name, part))
        filled = value[part] if part else value
        # A program's output that a sentence states is explained by its cause: the slot's claim
        # names the experiment that removes it (claims.cause). A block (a paragraph or a fenced
        # listing that is the slot alone) shows output without giving a cause.
        around = text[text.rfind("\n\n", 0, match.start()) + 2 : text.find("\n\n", match.end()) % (len(text) + 1)]
        if (re.sub(r"^```\w*$", "", around, flags=re.M).strip() != match.group(0) and not getattr(fillers[name], "cause", False)
                and set(re.findall(r"\w+", filled.lower())) & PRINTED):
            found.append((match.start(), match.group(0), "what a program prints, stated by a claim that is no cause claim (claims.cause)"))
        # A value as long as the words around it were laid out for (claims.inline) keeps the
        # template's lines; any other is wrapped again with its paragraph.
        return ("" if getattr(fillers[name], "inline", False) else FILLED) + filled

    # A sentence that a check found false, said again: the claim that refutes it (its refutes, a
    # pattern and why) stops the page while the facts still bear the refutation out.
    for name, filler in {**refuting, **fillers}.items():
        for pattern, why in getattr(filler, "refutes", ()):
            said = re.search(r"\s+".join(pattern.split(" ")), text)
            if said:
                try:
                    filler(facts)
                except Unmet:
                    continue
                stop(f"{where} says {' '.join(said.group(0).split())!r}, which the claim {name} shows false ({why})",
                     said.start(), name)
    page = SLOT.sub(slot, text)
    lost = []
    for name in fillers:
        value = values.get(name, "")
        lost += [(0, f"{{{{{name}.{part}}}}}" if part else f"{{{{{name}}}}}", "a slot lost: a value written where it was?")
                  for part in (value if isinstance(value, dict) else [None]) if (name, part) not in used]
    found += lost
    if found:
        said = [f"{where}:{text.count(chr(10), 0, at) + 1}: {what} ({kind})" if at else f"{where}: {what} ({kind})" for at, what, kind in sorted(found)]
        listed = "\n".join(said)
        if template not in STRICT and not lost:
            print(f"page: {where} is not yet checked strictly; these {len(said)} want a slot:\n{listed}", file=sys.stderr)
        else:
            raise SystemExit(f"page: {where} types {len(said)} facts of the programs where a slot belongs, mend"
                             f" tools/binding/claims.py or {where} (a word that is no fact of the programs goes in"
                             f" tools/binding/untyped.md, with why):\n{listed}")
    return wrap(page, FILLED)


class Page:
    def __init__(self, facts):
        self.facts = facts

    def claim(self, holds, text):
        """A sentence of the page that states a fact of the code: it must hold. holds is a truth,
        or a claim of claims.py, which gets the facts."""
        if callable(holds):
            try:
                holds(self.facts)
            except Unmet:
                holds = False
        if not holds:
            raise SystemExit(f"page: this no longer holds, mend tools/binding/: {text}")
        return text
