"""programs.py: what each program prints, line by line and without the line end, and how it reads
at the end. The end-to-end rules and the performance measurement both start from it.
"""

OUTPUT = {
    "fauna1": dict(lines=[b"pes steka", b"kocka mnouka"], reads="char"),
    "xfauna1x": dict(lines=[b"Pes    steka", b"Zvire  nezname", b"Kocka  mnouka", b"Kocka  mnouka"], reads="line"),
    "fauna": dict(lines=[b"Pes   nezname", b"Zvire  nezname", b"Kocka   mnouka"], reads="line"),
    "fauna_b": dict(lines=[b"Pes   nezname", b"Zvire  nezname", b"Kocka   mnouka", b"Zvire  nezname"], reads="line"),
}
