"""explore_page.py: the performance page's section on the explorer's watch, from the figures that
bench/explore --write records in bench/explore.json, by number of cores. bench/run writes it into
the whole page; bench/explore --write writes it into the page as it stands, the rest left alone.
"""

import json
import string
from pathlib import Path

BENCH = Path(__file__).resolve().parent
FIGURES = BENCH / "explore.json"
HEADING = "## The explorer, from a save to the screen"
# The target for the new instruction, by number of cores.
TARGETS = {15: 3.0, 2: 10.0}


def section(figures=None):
    if figures is None:
        figures = json.loads(FIGURES.read_text()) if FIGURES.exists() else {}
    rows = ["| cores | the new instruction on the screen | target | the experiments and the recorded run | machine's load | measured |",
            "|---:|---:|---:|---:|---:|---|"]
    for cores in sorted(figures, key=int, reverse=True):
        f = figures[cores]
        shown = ", ".join(f"{s:.1f}" for s in f["shown"])
        target = TARGETS.get(int(cores))
        rows.append(f"| {cores} | {shown} s | {f'{target:g} s' if target else '—'} | "
                    f"{', '.join(f'{s:.1f}' for s in f['whole'])} s | {f['load']} | {f['date']}, {f['commit']} |")
    table = "\n".join(rows) if figures else "Not measured yet: run `bench/explore --write`."
    return string.Template((BENCH / "explore.md.in").read_text()).substitute(table=table)


def record(cores, figures):
    """Keeps one number of cores' figures, beside the others', and writes the section anew into
    the page that bench/run wrote."""
    kept = json.loads(FIGURES.read_text()) if FIGURES.exists() else {}
    kept[str(cores)] = figures
    FIGURES.write_text(json.dumps(kept, indent=1, sort_keys=True) + "\n")
    doc = BENCH.parent / "docs" / "performance.md"
    text = doc.read_text()
    start = text.find(HEADING)
    if start < 0:
        start = end = text.index("## Verdict")
    else:
        end = text.find("\n## ", start + len(HEADING))
        end = len(text) if end < 0 else end + 1
    doc.write_text(text[:start] + section(kept) + "\n" + text[end:])
