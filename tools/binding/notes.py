"""notes.py: what each instruction of a call of Zvuky does, in a learner's words: the note that
every page and view of the binding gives it, so that they all say the same of the same line. The
words are tools/binding/words.json's.
"""

from writing import PAGE_WORDS

SAY = PAGE_WORDS["notes"]


def annotate(excerpt):
    lines = excerpt["lines"]
    if excerpt["kind"] != "table":
        return [(lines[0][0], SAY[excerpt["kind"]])]
    # Where no instruction loads the slot, the call reads it itself.
    fused = lines[-1][1] == "call" and not any(role == "slot" for _, role, _ in lines)
    said = dict(SAY["roles"], call=SAY["fused" if fused else "call"])
    return [(text, said[role].format(slot=excerpt["what"], where=where.lstrip("*"))) for text, role, where in lines]
