"""writing.py: what every page of the binding shares: how a page is wrapped, and the check that
each sentence stating a fact of the code holds: a template's slots filled by their claims and by
the blocks of its renderer, or a sentence of the picture written in Python. (How the facts
themselves are written is facts.py's.)
"""

import os
import re
import textwrap


class Unmet(Exception):
    """A claim that the facts no longer bear out."""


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
            out.extend(textwrap.wrap(words, 100, initial_indent=block[0][: len(indent)], subsequent_indent=indent,
                                     break_long_words=False, break_on_hyphens=False))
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


# What a template may not type in its prose: a number, an offset, a register or a memory operand
# of the build. Each is a slot, filled and checked by its claim. Not facts of the build: the
# number of a section or of slot [0], a language's or format's version, an option (-O0), a
# platform's word (32-bit, x86-64), and a paragraph marked as examples of the notation.
TYPED = re.compile(r"(?<![\w.+#*%(-])(?:\+?\d+(?:\.\d+)?|0x[0-9a-f]+|%[a-z]\w*|\(%\w+\)|x\d+)(?![\w\]-])")
UNTYPED = re.compile(r"^#+ \d+\. |section \d+|\[\d+\]|C\+\+\d+|DWARF \d+|-O\d|\d+-bit|x86-64|x86|\d+ px")
EXAMPLES = "<!-- examples of the notation -->"


def typed(text, where):
    """Stops the page at the first fact that its template types where a slot belongs."""
    examples = False
    for paragraph in re.sub(r"^```.*?^```$", "", text, flags=re.S | re.M).split("\n\n"):
        if examples or paragraph.strip() == EXAMPLES:
            examples = paragraph.strip() == EXAMPLES
            continue
        prose = SLOT.sub(" ", re.sub(r"\]\([^)]*\)|<[^>]*>", " ", paragraph))
        prose = UNTYPED.sub(" ", prose)
        found = TYPED.search(prose)
        if found:
            raise SystemExit(f"page: {where} types the fact {found.group(0)!r}: make it a slot that a claim fills,"
                             f" in tools/binding/claims.py:\n{' '.join(paragraph.split())}")


# A sentence that explains an output by a cause: its paragraph names the experiment that removes
# the cause, a slot whose claim is marked as one (claims.cause).
CAUSAL = re.compile(r"\bbecause\b|[Tt]hat is why|, so (?:the|its|every|fauna)|\bso the dog\b")
OUTPUT = re.compile(r"\b(nezname|steka|mnouka|barks|prints)\b|\bsays \"")


def caused(text, where, fillers):
    """Stops the page at a sentence that explains an output by a cause and names no experiment, in
    it or in the sentence after it."""
    for paragraph in re.sub(r"^```.*?^```$", "", text, flags=re.S | re.M).split("\n\n"):
        sentences = re.split(r"(?<=[.:;])\s+(?=[A-Z`])", " ".join(paragraph.split()))
        for i, sentence in enumerate(sentences):
            if CAUSAL.search(sentence) and OUTPUT.search(sentence):
                near = " ".join(sentences[i : i + 2])
                named = [m.group(1) for m in SLOT.finditer(near) if getattr(fillers.get(m.group(1)), "cause", False)]
                if not named:
                    raise SystemExit(f"page: {where} gives a cause that no experiment shows: name the experiment that"
                                     f" removes it, a slot of a claim that checks it (claims.cause):\n{sentence}")


# Sentences that a check of the pages found false, which no page may say again.
REFUTED = [
    (r"The programs print their animals' lines through `Tisk`", "two of the lines are not printed through Tisk"),
    (r"That is why\s+fauna's dog says", "fauna's dog says nezname for two reasons, not for its early binding alone"),
    (r"In fauna the dog's line says \"nezname\": `Zvuky` is not\s+virtual", "the same: two reasons, not one"),
    (r"nothing to read\s+from the object, so the dog says", "the same: two reasons, not one"),
    (r"copies the \S+ bytes of the name to \S+ bytes past the start", "the name goes into the string's own buffer, past the string's start"),
    (r"copy into that storage is done through pointers,\s+with a length that is not a constant", "the copy that runs has a fixed length"),
    (r"no table is left: `Tisk` calls `Zvire::Zvuky` by name", "the optimized Tisk calls no Zvuky at all"),
    (r"any one run still makes", "one run calls Tisk more than once: it is one call of Tisk that makes at most so many"),
]


def refuted(name, page):
    """Stops at a page that says again a sentence found false, naming it."""
    for sentence, why in REFUTED:
        # A page wraps its lines where it likes: a blank may be a line's end.
        found = re.search(sentence.replace(" ", r"\s+"), page)
        if found:
            raise SystemExit(f"page: {name} says again what was found false ({why}):\n{' '.join(found.group(0).split())}")
    return page


def fill(template, fillers, facts):
    """The page of template (a file under tools/binding/), each slot {{name}} or {{name.part}}
    filled by its filler in fillers, which gets every platform's facts: a claim of claims.py, or a
    block (a table's rows, a listing) of the page's renderer; every filler has its slot. An unmet
    claim, a slot without a filler or a filler without its slot stops the page, naming the slot
    and the template's paragraph around it."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), template)
    with open(path) as f:
        text = f.read()
    where = f"tools/binding/{template}"
    typed(text, where)
    caused(text, where, fillers)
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
        return FILLED + (value[part] if part else value)

    page = SLOT.sub(slot, text)
    for name in fillers:
        value = values.get(name, "")
        for part in value if isinstance(value, dict) else [None]:
            if (name, part) not in used:
                lost = name + (f".{part}" if part else "")
                raise SystemExit(f"page: {where} has lost the slot {{{{{lost}}}}} of {name}: a value written"
                                 f" where the slot was? mend {mend(name)} or the template")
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
