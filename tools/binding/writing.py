"""writing.py: what every page of the binding shares: the platforms that it shows and their
names, the sound words, how facts are written, and the check that each sentence stating a fact
of the code holds.
"""

import json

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

    def of(self, platform, program):
        return self.facts[platform]["programs"][program]
