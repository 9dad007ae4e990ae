"""writing.py: what every page of the binding shares: the platforms that it shows and their
names, the sound words, how facts are written, and the check that each sentence stating a fact
of the code holds.
"""

import json
import re
import textwrap

PLATFORMS = {"x86-64": "x86-64 Linux", "i686-windows": "32-bit Windows", "aarch64-linux": "64-bit ARM Linux"}
WORDS = ("nezname", "steka", "mnouka")
COMMAND = "scripts/binding-page.sh"


def dumps(value):
    return json.dumps(value, indent=1, sort_keys=True, ensure_ascii=False) + "\n"


class Page:
    def __init__(self, facts):
        self.facts = facts
        self.lines = []

    def claim(self, holds, text):
        """A sentence of the page that states a fact of the code: it must hold."""
        if not holds:
            raise SystemExit(f"page: this no longer holds, mend tools/binding/: {text}")
        return text

    def add(self, *lines):
        self.lines.extend(lines)

    def text(self):
        """The page, a paragraph or list item with a line longer than 100 columns wrapped again as
        the rest of docs/ is; code, tables, headings, pictures and HTML as they are."""
        out, block, fenced = [], [], False

        def flush():
            if any(len(line) > 100 for line in block):
                item = re.match(r"^(\s*)(- |\d+\. )?", block[0])
                indent = item.group(1) + " " * len(item.group(2) or "")
                words = " ".join(line.strip() for line in block)[len(indent) - len(item.group(1)) :]
                out.extend(textwrap.wrap(words, 100, initial_indent=block[0][: len(indent)], subsequent_indent=indent,
                                         break_long_words=False, break_on_hyphens=False))
            else:
                out.extend(block)
            block.clear()

        for line in "\n".join(self.lines).rstrip().split("\n"):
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
        flush()
        return "\n".join(out) + "\n"

    def of(self, platform, program):
        return self.facts[platform]["programs"][program]
