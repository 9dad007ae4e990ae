"""notes.py: what each instruction of a call of Zvuky does, in a learner's words: the note that
every page and view of the binding gives it, so that they all say the same of the same line.
"""

ROLES = {
    "object": "the object's address, the caller's own `this`, which `-O0` keeps in the frame",
    "pointer": "the table pointer, from the object (its first word)",
    "slot": "the slot [{slot}]: the address of the object's own `Zvuky`, from the table",
    "again": "the object's address again, on its way to where it is passed",
    "local": "the address of a string in the caller's frame, on its way to where it is passed",
    "this": "`this`, the object's address, passed in `{where}`",
    "return slot": "the hidden return slot, passed in `{where}`: the address where `Zvuky` builds the `std::string` it returns",
    "other": "not part of the call: other work that the compiler placed here",
}


def annotate(excerpt):
    lines = excerpt["lines"]
    if excerpt["kind"] == "table":
        fused = lines[-1][1] == "call" and not any(role == "slot" for _, role, _ in lines)
        notes = []
        for text, role, where in lines:
            if role == "call":
                note = (
                    f"the slot [{excerpt['what']}] read and called in one instruction: the call through the table"
                    if fused
                    else "the call through it: the function whose address the slot held"
                )
            else:
                note = ROLES[role].format(slot=excerpt["what"], where=where.lstrip("*"))
            notes.append((text, note.replace("`", "")))
        return notes
    if excerpt["kind"] == "devirtualized":
        return [(lines[0][0], "the call, naming the function that the object's table holds: devirtualized")]
    return [(lines[0][0], "the call, naming its function: bound when the caller was compiled")]
